// The window in the player's language: the menu's captions under the locale
// variables, the announcement of an outcome, French when a catalogue does not
// load; the rules window (F1, Escape) and the about box.
#include "WindowFixture.h"
#include "platform/Language.h"

#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTranslator>

namespace {

// Every caption of the menu, submenus in brackets after their item.
QString Captions(const QMenu& menu)
{
    // Submenus are read by a recursive call, giving for example "Aide [Règles du jeu | À propos de
    // Talvor4]". Separators are left out, as they would add empty entries.
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        captions << action->text();
        if (action->menu() != nullptr) {
            captions.last() += QStringLiteral(" [") + Captions(*action->menu()) + QStringLiteral("]");
        }
    }
    return captions.join(QStringLiteral(" | "));
}

// Looks among the window's direct children so that a submenu, nested deeper, is not taken for the
// main menu. With no menu the result is empty, which fails the comparison with the expected
// captions.
QString MenuCaptions(const WindowFixture& f)
{
    const QMenu* menu = f.window->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    return menu != nullptr ? Captions(*menu) : QString();
}

// The game's own words, typos included.
const QString kFrenchMenu = QStringLiteral(
    "Annuler le coup | Adversaire [Deux joueurs | L'ordinateur joue les jaunes | L'ordinateur joue les "
    "rouges | "
    "Débutant | Moyen | Fort | Expert | Suggérer un coup | Afficher la valeur des coups | "
    "Héberger une partie en réseau… | Rejoindre une "
    "partie "
    "en réseau…] | Aide [Règles du jeu | À propos de Talvor4] | Statistiques… | Mode de jeu [4 pions alignés "
    "pour gagner | "
    "4 pions alignés pour perdre | Ajouter pion bi aléatoirement | Tornade | Signaler si 3 pions sont "
    "alignés | "
    "Son] | Aimanter en haut | Aimanter à gauche | Aimanter en bas | Aimanter à droite | Recommencer | "
    "Enregister la partie | Charger une partie | Fermer");

// Must keep the items and brackets of kFrenchMenu in the same order, since Captions() walks the
// same menu and just the words differ.
const QString kGermanMenu = QStringLiteral(
    "Zug zurücknehmen | Gegner [Zwei Spieler | Computer spielt Gelb | Computer spielt Rot | Anfänger | "
    "Fortgeschritten | Stark | Experte | Zug vorschlagen | Wert jedes Zuges anzeigen | "
    "Netzwerkspiel eröffnen… | Netzwerkspiel "
    "beitreten…] | "
    "Hilfe [Spielregeln | Über Talvor4] | Statistik… | Spielmodus [Vier in einer Reihe gewinnen | Vier in "
    "einer Reihe "
    "verlieren | Zufällig Bi-Steine einsetzen | Tornado | Bei drei in einer Reihe warnen | Ton] | Magnet "
    "oben | "
    "Magnet links | Magnet unten | Magnet rechts | Neues Spiel | Spiel speichern | Spiel laden | Beenden");

// Installs the language the variables choose, as the game does at start.
void SpeakAsIn(const LocaleEnvironment& environment)
{
    // The language comes from the variables alone, so the outcome does not depend on the locale of
    // the machine running the tests. Call this before building a WindowFixture, whose menu takes
    // its captions from the translators then installed.
    const QString language = ChooseLanguage(environment);
    InstallTranslations(*QCoreApplication::instance(), language, GameCatalogue(language));
}

// Red lines up four in column 1 while yellow plays column 2.
void RedWinsInColumnOne(WindowFixture& f)
{
    // Even moves are red's and odd ones yellow's: red drops on moves 0, 2, 4 and 6, yellow on 1, 3
    // and 5. The seventh drop completes the four, while yellow has three.
    for (int move = 0; move < 7; ++move) {
        f.DropInColumn(move % 2 == 0 ? 1 : 2);
    }
}

}  // namespace

// The translators belong to the application, not to a window, so they outlive each test's fixture
// and have to be cleared between tests.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this slot after each test function and after each data row. Otherwise a German
    // catalogue would still be installed when a later test expects French.
    void cleanup()
    {
        // findChildren returns its own list, so deleting a translator does not disturb the loop.
        // Each is removed from the application before it is deleted.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void menuAndOutcome_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("won");
        // The C locale names no language, and the game then speaks French.
        QTest::newRow("C") << QByteArray("C.UTF-8") << kFrenchMenu << "Joueur 1 à gagné";
        QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8") << kFrenchMenu << "Joueur 1 à gagné";
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << kGermanMenu << "Spieler 1 hat gewonnen";
    }

    void menuAndOutcome()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, menu);
        QFETCH(QString, won);
        // Only the fourth field is filled, so the value under test decides the language.
        SpeakAsIn({{}, {}, {}, lang});
        WindowFixture f;
        QCOMPARE(MenuCaptions(f), menu);
        RedWinsInColumnOne(f);
        // Comparing the whole list also checks that the win is announced once and that nothing
        // else is.
        QCOMPARE(f.messages.announced, QStringList{won});
    }

    // A catalogue that does not load: the French, never empty captions.
    void frenchWhenTheCatalogueFails()
    {
        // Skips ChooseLanguage() and GameCatalogue() to ask for German with a path that holds no
        // catalogue. The captions in the code are French, and Qt gives back the source text when
        // no translator has an entry.
        InstallTranslations(*QCoreApplication::instance(), "de", QStringLiteral(":/no/such/catalogue.qm"));
        WindowFixture f;
        QCOMPARE(MenuCaptions(f), kFrenchMenu);
    }

    void rulesOpenWithF1AndCloseWithEscape_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("title");
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << "Règles du jeu";
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << "Rules of the game";
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "Spielregeln";
        QTest::newRow("Spanish") << QByteArray("es_ES.UTF-8") << "Reglas del juego";
        QTest::newRow("Italian") << QByteArray("it_IT.UTF-8") << "Regole del gioco";
    }

    void rulesOpenWithF1AndCloseWithEscape()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, title);
        SpeakAsIn({{}, {}, {}, lang});
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keyClick(f.window.get(), Qt::Key_F1);
        // The QPointer turns null when the window is deleted, so the last check can tell closed
        // and deleted from merely hidden, without touching a dangling pointer.
        QPointer<QTextBrowser> rules = f.window->findChild<QTextBrowser*>(QStringLiteral("RulesWindow"));
        QVERIFY(rules != nullptr);
        QVERIFY(rules->isVisible());
        // The player can keep the rules open beside the game.
        QVERIFY(!rules->isModal());
        QCOMPARE(rules->windowTitle(), title);
        for (const char* picture : {"board", "magnets", "bi", "tornado"}) {
            // The rules text refers to its pictures by talvor4: addresses. A picture the document
            // cannot supply gives a null image, and the failure message then names it.
            const QVariant image = rules->document()->resource(
                QTextDocument::ImageResource, QUrl(QStringLiteral("talvor4:") + QLatin1StringView(picture)));
            QVERIFY2(!image.value<QImage>().isNull(), picture);
        }
        // A rough floor, far below exact wording, that still catches rules that came up empty or
        // as a bare title in one of the languages.
        QVERIFY(rules->toPlainText().size() > 2000);
        // Escape is meant for the rules window, so the test waits until that window, and not the
        // game's, is the active one.
        QVERIFY(QTest::qWaitForWindowActive(rules.data()));
        QTest::keyClick(rules.data(), Qt::Key_Escape);
        // Deletion may wait for the event loop, so this keeps processing events until the pointer
        // is null or the time runs out.
        QTRY_VERIFY(rules.isNull());
    }

    void aboutBoxIsNotModal()
    {
        WindowFixture f;
        f.window->show();
        f.Choose(QStringLiteral("À propos de Talvor4"));
        // Found as a child of the game window, so the box has to be created with that window as
        // its parent.
        QMessageBox* about = f.window->findChild<QMessageBox*>();
        QVERIFY(about != nullptr);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowModality(), Qt::NonModal);
        // The version macro is joined to the text by the preprocessor's literal concatenation, so
        // it must expand to a string literal.
        QVERIFY(about->text().contains(QStringLiteral("Talvor4 " TALVOR4_VERSION)));
        QVERIFY(about->detailedText().contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
        // The game goes on beside it.
        f.DropInColumn(4);
        // The drop went through while the box was still open, which a modal box would have blocked
        // for a player.
        QCOMPARE(PawnsOnBoard(f.state()), 1);
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
