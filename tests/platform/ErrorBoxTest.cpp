/*
 * Checks the texts and titles of message boxes, and the boxes themselves as shown. The text and
 * title functions are called directly on tables of cases. A real box may block in its own event
 * loop, so ReadBoxShownBy reads it from a timer, presses its first button and hands back a SeenBox
 * for the checks. The application display name is shared by the whole program, so each box test
 * sets it before showing a box.
 */
#include "platform/ApplicationTitle.h"
#include "platform/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void fullStopAddedAfterCharactersSortingAfterIt_data();
    void fullStopAddedAfterCharactersSortingAfterIt();
    void boxIsModalCriticalWithOneOkButtonAndTheTitle();
    void announcementIsAPlainBoxWithTheTextAsItStands();
    void titleFromFileName_data();
    void titleFromFileName();
    void defaultTitleComesFromTheRunningExecutable();
};

void TestErrorBox::fullStopAddedAfterCharactersSortingAfterIt_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // A full stop is added when the last character's code is above that of '.', 0x2E: '/' is 0x2F
    // and gets one, '-' is 0x2D and doesn't. A '.' isn't above itself, and an empty text has no
    // last character.
    QTest::newRow("letter") << "abc"
                            << "abc.";
    QTest::newRow("digit") << "Erreur JPEG #42"
                           << "Erreur JPEG #42.";
    QTest::newRow("slash, just after '.'") << "images/"
                                           << "images/.";
    QTest::newRow("accented letter") << "refusé"
                                     << "refusé.";
    QTest::newRow("full stop already") << "abc."
                                       << "abc.";
    QTest::newRow("hyphen, just before '.'") << "abc-"
                                             << "abc-";
    QTest::newRow("closing parenthesis") << "x)"
                                         << "x)";
    QTest::newRow("exclamation mark") << "fin !"
                                      << "fin !";
    QTest::newRow("empty") << ""
                           << "";
}

void TestErrorBox::fullStopAddedAfterCharactersSortingAfterIt()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

namespace {

// What a modal box showed, read from a timer while it ran.
struct SeenBox {
    // Stays false until a box has been read, so a box that never shows fails the modal check.
    bool modal = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QString title, text;
    QStringList buttons;
    QPoint centre, screenCentre;
};

// Runs `show`, which blocks in a box's own loop: the box is read and its
// first button pressed from a polling timer.
SeenBox ReadBoxShownBy(const std::function<void()>& show)
{
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click: one box gets one reading, and the stopped timer is also what
        // the final wait looks for.
        poll.stop();
        seen = {box->isModal(),
                box->icon(),
                box->textFormat(),
                box->windowTitle(),
                box->text(),
                {},
                box->frameGeometry().center(),
                box->screen()->geometry().center()};
        // The ampersand marks a shortcut letter: a button text of "&OK" is noted as "OK".
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text().remove(u'&');
        box->buttons().constFirst()->click();
    });
    poll.start(10);
    // After five seconds, closes the modal widget that is still up, so that a box the timer
    // couldn't read doesn't block the run for good.
    QTimer::singleShot(5000, [] {
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    show();
    // An announcement returns at once: its box is read once it shows (one
    // that never shows leaves `seen` empty, which the checks report).
    static_cast<void>(QTest::qWaitFor([&] { return !poll.isActive(); }));
    return seen;
}

}  // namespace

void TestErrorBox::boxIsModalCriticalWithOneOkButtonAndTheTitle()
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Titre d'essai"));
    MessageBoxes boxes;
    const SeenBox seen = ReadBoxShownBy([&] {
        // The message ends in é, which sorts after '.', so a full stop is expected. The <b> tags
        // would vanish if the box took the text as rich.
        boxes.ShowError(QStringLiteral("Impossible d'ouvrir le fichier \"/x/<b>y</b>.bmp\". Accès refusé"));
    });

    QVERIFY(seen.modal);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QStringLiteral("Titre d'essai"));
    QCOMPARE(seen.text, QStringLiteral("Impossible d'ouvrir le fichier \"/x/<b>y</b>.bmp\". Accès refusé."));
    QCOMPARE(seen.format, Qt::PlainText);  // the name's markup shows as it stands
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY2((seen.centre - seen.screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2, screen centre %3,%4")
                            .arg(seen.centre.x())
                            .arg(seen.centre.y())
                            .arg(seen.screenCentre.x())
                            .arg(seen.screenCentre.y())));
}

void TestErrorBox::announcementIsAPlainBoxWithTheTextAsItStands()
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Titre d'essai"));
    MessageBoxes boxes;
    bool closed = false;
    // The reading returns only after the click has been handled, so `closed` must be set by then.
    // The text ends in é, where ShowError would add a full stop.
    const SeenBox seen =
        ReadBoxShownBy([&] { boxes.Announce(QStringLiteral("Joueur 1 à gagné"), [&] { closed = true; }); });

    QVERIFY(closed);
    QVERIFY(seen.modal);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.title, QStringLiteral("Titre d'essai"));
    QCOMPARE(seen.text, QStringLiteral("Joueur 1 à gagné"));  // no full stop added
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
}

void TestErrorBox::titleFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");

    // The name is cut at its first dot, then what follows the first character is put in lower
    // case: "TALVOR4.EXE" becomes "TALVOR4", then "Talvor4". The first character is left alone,
    // and a leading dot leaves nothing.
    QTest::newRow("upper case with extension") << "TALVOR4.EXE"
                                               << "Talvor4";
    QTest::newRow("first letter keeps its case") << "tALVOR4"
                                                 << "talvor4";
    QTest::newRow("cut at the first dot") << "Jeu.de.test.bin"
                                          << "Jeu";
    QTest::newRow("no dot") << "Puissance"
                            << "Puissance";
    QTest::newRow("accented capitals") << "ÉTÉ.exe"
                                       << "Été";
    QTest::newRow("starts with a dot") << ".cache"
                                       << "";
}

void TestErrorBox::titleFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitleFromFileName(fileName), title);
}

void TestErrorBox::defaultTitleComesFromTheRunningExecutable()
{
    // This test program is built as "ErrorBox.Test".
    QCOMPARE(DefaultApplicationTitle(), QStringLiteral("Errorbox"));
}

QTEST_MAIN(TestErrorBox)
#include "ErrorBoxTest.moc"
