#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <memory>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> kTranslated{"en", "de", "es", "it"};

// A LANGUAGE longer than this many entries is read no further: the desktop
// never lists more, and a hostile value costs no time.
constexpr int kMostListed = 32;

bool IsLowerAscii(char c)
{
    return c >= 'a' && c <= 'z';
}

// The shipped language of one locale name, "ll[_CC][.codeset][@modifier]";
// empty when the name is malformed or its language is not shipped.
QString ShippedLanguageOf(QByteArrayView name)
{
    qsizetype end = 0;
    while (end < name.size() && IsLowerAscii(name[end])) {
        ++end;
    }
    if (end < name.size() && name[end] != '_' && name[end] != '.' && name[end] != '@') {
        return {};
    }
    const std::string_view code(name.data(), std::size_t(end));
    if (code == kGameLanguage) {
        return QString::fromLatin1(kGameLanguage);
    }
    for (const std::string_view shipped : kTranslated) {
        if (code == shipped) {
            return QString::fromLatin1(shipped.data(), qsizetype(shipped.size()));
        }
    }
    return {};
}

QString FirstListedLanguage(const QByteArray& list)
{
    int listed = 0;
    for (qsizetype start = 0; start <= list.size() && listed < kMostListed; ++listed) {
        qsizetype end = list.indexOf(':', start);
        if (end < 0) {
            end = list.size();
        }
        QString language = ShippedLanguageOf(QByteArrayView(list).sliced(start, end - start));
        if (!language.isEmpty()) {
            return language;
        }
        start = end + 1;
    }
    return {};
}

// The translator lives as long as the application, its parent.
bool InstallCatalogue(QCoreApplication& application, const QString& file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator.release()->setParent(&application);
    return true;
}

}  // namespace

LocaleEnvironment LocaleEnvironment::OfProcess()
{
    return {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
}

QString ChooseLanguage(const LocaleEnvironment& environment)
{
    QString chosen = FirstListedLanguage(environment.language);
    if (!chosen.isEmpty()) {
        return chosen;
    }
    for (const QByteArray* locale : {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!locale->isEmpty()) {
            chosen = ShippedLanguageOf(*locale);
            break;
        }
    }
    return chosen.isEmpty() ? QString::fromLatin1(kGameLanguage) : chosen;
}

QStringList TranslatedLanguages()
{
    QStringList languages;
    for (const std::string_view language : kTranslated) {
        languages.append(QString::fromLatin1(language.data(), qsizetype(language.size())));
    }
    return languages;
}

QString GameCatalogue(const QString& language)
{
    return QStringLiteral(":/i18n/talvor4_%1.qm").arg(language);
}

bool InstallTranslations(QCoreApplication& application, const QString& language, const QString& catalogue)
{
    // Qt's catalogue first: the game's, installed last, is searched first.
    InstallCatalogue(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                      QStringLiteral("/qtbase_") + language + QStringLiteral(".qm"));
    return language != QLatin1String(kGameLanguage) && InstallCatalogue(application, catalogue);
}
