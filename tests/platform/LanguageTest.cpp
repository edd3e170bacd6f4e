// The language the game speaks, from the locale variables, and its catalogues.
#include "platform/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Any text of the game's, to see which language answers.
const char* const kContext = "GameMenu";
// The text is French and is its own key, so getting "Recommencer" back means that no installed
// catalogue answered.
const char* const kSource = "Recommencer";

QString Translated()
{
    return QCoreApplication::translate(kContext, kSource);
}

// Finds the translators through the application's object tree, so it reaches only those parented
// to the application. Each test that installs translations calls it last, as an installed
// translator would otherwise go on answering in the tests that follow.
void RemoveTranslations(QCoreApplication& application)
{
    // `findChildren` returns a list of its own, so deleting a child inside the loop does not
    // disturb the iteration.
    for (QTranslator* translator : application.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the order of precedence that the
    // later rows check, then the language expected. French is the answer whenever nothing shipped
    // is found.
    void choice_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("chosen");
        const QByteArray none;
        QTest::newRow("nothing set") << none << none << none << none << "fr";
        QTest::newRow("C") << none << none << none << QByteArray("C") << "fr";
        QTest::newRow("C.UTF-8") << none << none << none << QByteArray("C.UTF-8") << "fr";
        QTest::newRow("POSIX") << none << none << none << QByteArray("POSIX") << "fr";
        QTest::newRow("French") << none << none << none << QByteArray("fr_FR.UTF-8") << "fr";
        QTest::newRow("English") << none << none << none << QByteArray("en_US.UTF-8") << "en";
        QTest::newRow("German") << none << none << none << QByteArray("de_DE.UTF-8") << "de";
        QTest::newRow("Spanish, no country") << none << none << none << QByteArray("es") << "es";
        QTest::newRow("Italian with a modifier") << none << none << none << QByteArray("it_IT@euro") << "it";
        QTest::newRow("a language not shipped") << none << none << none << QByteArray("pt_BR.UTF-8") << "fr";
        QTest::newRow("LC_MESSAGES over LANG")
            << none << none << QByteArray("de_DE.UTF-8") << QByteArray("en_GB.UTF-8") << "de";
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << none << QByteArray("it_IT.UTF-8") << QByteArray("de_DE.UTF-8") << QByteArray("en_GB") << "it";
        // A variable that is set decides even when it names no shipped language: "C" gives French,
        // and the German of LANG is not reached.
        QTest::newRow("LC_ALL=C decides, though LANG is shipped")
            << none << QByteArray("C") << none << QByteArray("de_DE.UTF-8") << "fr";
        QTest::newRow("LANGUAGE over LC_ALL")
            << QByteArray("es_ES") << QByteArray("de_DE.UTF-8") << none << none << "es";
        // The list is read from the left: "pt_BR" and "nl" are passed over, "it" wins before "de",
        // and the English of LANG does not count.
        QTest::newRow("LANGUAGE: the first shipped one")
            << QByteArray("pt_BR:nl:it:de") << none << none << QByteArray("en_US.UTF-8") << "it";
        QTest::newRow("LANGUAGE: French listed first") << QByteArray("fr:en") << none << none << none << "fr";
        // Unlike LC_ALL, a LANGUAGE without any shipped entry does not settle the matter: the
        // locale variables are read next, and "de_AT" gives "de".
        QTest::newRow("LANGUAGE: nothing shipped, the locale then")
            << QByteArray("pt:nl") << none << none << QByteArray("de_AT.UTF-8") << "de";
        QTest::newRow("LANGUAGE: empty entries") << QByteArray("::en:") << none << none << none << "en";
        QTest::newRow("malformed: @@") << none << none << none << QByteArray("@@") << "fr";
        QTest::newRow("malformed: upper case") << none << none << none << QByteArray("DE_de") << "fr";
        // The whole language part has to match: "deu" is not cut down to "de".
        QTest::newRow("malformed: a prefix of a language")
            << none << none << none << QByteArray("deu_DE.UTF-8") << "fr";
        QTest::newRow("malformed: non-ASCII bytes")
            << QByteArray("\xc3\xa9n:\xff\xfe") << none << none << QByteArray("d\xc3\xa9_DE") << "fr";
        QTest::newRow("malformed: a path") << none << none << none << QByteArray("../../de") << "fr";
        QTest::newRow("10 kB of LANGUAGE") << QByteArray(10240, 'x') << none << none << none << "fr";
        // 5000 entries "xx" come before "de", which is thus the 5001st. French is expected because
        // the reading stops before that entry; an unbounded search would answer "de".
        QTest::newRow("a shipped language past the entries read")
            << QByteArray("xx:").repeated(5000) + "de" << none << none << none << "fr";
    }

    void choice()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, chosen);
        // The four values go in the order of the columns; swapping two of them would test another
        // precedence.
        QCOMPARE(ChooseLanguage({language, lcAll, lcMessages, lang}), chosen);
    }

    // Every shipped language has its catalogue embedded, and it answers;
    // Qt's own buttons follow, from Qt's catalogues.
    void shippedCatalogues()
    {
        const QStringList languages = TranslatedLanguages();
        // The order counts too, as lists compare element by element. French is absent because its
        // texts are the sources.
        QCOMPARE(languages, (QStringList{"en", "de", "es", "it"}));
        const QHash<QString, QString> cancel{{"en", "Cancel"}, {"de", "Abbrechen"}, {"es", "Cancelar"},
                                             {"it", "Annulla"}};
        for (const QString& language : languages) {
            QVERIFY2(InstallTranslations(*QCoreApplication::instance(), language, GameCatalogue(language)),
                     qPrintable(language));
            // Both conditions are needed: an empty translation also differs from the source, and
            // would pass the first one alone.
            QVERIFY2(Translated() != QLatin1String(kSource) && !Translated().isEmpty(), qPrintable(language));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel[language]);
            // Qt asks the latest translator first, then the earlier ones. Left installed, the
            // previous language would answer for a text the next catalogue lacks and hide the gap.
            RemoveTranslations(*QCoreApplication::instance());
        }
        // With the last translator gone the source text is back, which shows that the clean-up
        // above left none answering.
        QCOMPARE(Translated(), QLatin1String(kSource));
    }

    // French installs no catalogue of the game's: its texts are the sources.
    void frenchIsTheSource()
    {
        QVERIFY(!InstallTranslations(*QCoreApplication::instance(), "fr", GameCatalogue("fr")));
        QCOMPARE(Translated(), QLatin1String(kSource));
        RemoveTranslations(*QCoreApplication::instance());
    }

    // A catalogue that is missing, empty or damaged leaves the French texts.
    void unreadableCatalogues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("not a catalogue") << QByteArray("<TS>not compiled</TS>");
        QFile real(GameCatalogue("de"));
        QVERIFY(real.open(QIODevice::ReadOnly));
        const QByteArray catalogue = real.readAll();
        // The first half keeps the start of a real catalogue, so the damage shows only further on.
        QTest::newRow("cut short") << catalogue.left(catalogue.size() / 2);
        QByteArray scrambled = catalogue;
        // The first 16 bytes stay as they are; then bytes 16, 23, 30 and so on change, the XOR
        // with a value other than zero altering each one it touches.
        for (qsizetype i = 16; i < scrambled.size(); i += 7) {
            scrambled[i] = char(scrambled[i] ^ 0x5a);
        }
        QTest::newRow("scrambled") << scrambled;
    }

    void unreadableCatalogues()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("talvor4_de.qm"));
        // Null and empty differ here: the null content of "missing" creates no file, while the
        // empty one of "empty" creates a file of no bytes.
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The result is not compared, as the rule tested is about the text shown: it must remain
        // the French one whatever the call reports.
        InstallTranslations(*QCoreApplication::instance(), "de", path);
        QCOMPARE(Translated(), QLatin1String(kSource));
        RemoveTranslations(*QCoreApplication::instance());
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "LanguageTest.moc"
