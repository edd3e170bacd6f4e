#pragma once

#include <QByteArray>
#include <QString>

class QCoreApplication;

// The locale variables the language is chosen from, as the desktop set them.
struct LocaleEnvironment {
    QByteArray language;  // LANGUAGE: a colon list, "de_DE:en"
    QByteArray lcAll;
    QByteArray lcMessages;
    QByteArray lang;

    static LocaleEnvironment OfProcess();
};

// The game's own language, its text in the sources; also the answer for C,
// POSIX, a language not shipped and any malformed value.
inline constexpr char kGameLanguage[] = "fr";

// The language the game speaks, as a two-letter code: the first shipped
// language of LANGUAGE, else that of LC_ALL, else LC_MESSAGES, else LANG (the
// first one set decides, as for the C library), else French.
QString ChooseLanguage(const LocaleEnvironment& environment);

// The languages shipped besides French, in the order of the translations folder.
QStringList TranslatedLanguages();

// The game's compiled catalogue for `language`, embedded in the executable.
QString GameCatalogue(const QString& language);

// Installs the game's catalogue (`catalogue`) and Qt's own (buttons, file
// dialogs) for `language` on the application. A catalogue that is missing or
// does not load is left out: its texts stay in French. Returns whether the
// game's catalogue was installed.
bool InstallTranslations(QCoreApplication& application, const QString& language, const QString& catalogue);
