#include "platform/ApplicationTitle.h"
#include "platform/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void fullStopAddedAfterCharactersSortingAfterIt_data();
    void fullStopAddedAfterCharactersSortingAfterIt();
    void boxIsModalCriticalWithOneOkButtonAndTheTitle();
    void handlerReceivesTheTextAndIsRestoredAfterItsScope();
    void titleFromFileName_data();
    void titleFromFileName();
    void defaultTitleComesFromTheRunningExecutable();
};

void TestErrorBox::fullStopAddedAfterCharactersSortingAfterIt_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "abc" << "abc.";
    QTest::newRow("digit") << "Erreur JPEG #42" << "Erreur JPEG #42.";
    QTest::newRow("slash, just after '.'") << "images/" << "images/.";
    QTest::newRow("accented letter") << "refusé" << "refusé.";
    QTest::newRow("full stop already") << "abc." << "abc.";
    QTest::newRow("hyphen, just before '.'") << "abc-" << "abc-";
    QTest::newRow("closing parenthesis") << "x)" << "x)";
    QTest::newRow("exclamation mark") << "fin !" << "fin !";
    QTest::newRow("empty") << "" << "";
}

void TestErrorBox::fullStopAddedAfterCharactersSortingAfterIt()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void TestErrorBox::boxIsModalCriticalWithOneOkButtonAndTheTitle()
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Titre d'essai"));
    struct Seen {
        bool modal = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        QStringList buttons;
        QPoint centre, screenCentre;
    } seen;

    // The box blocks in its own loop: read it and press OK from a timer.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = {box->isModal(), box->icon(), box->windowTitle(), box->text(), {},
                box->frameGeometry().center(), box->screen()->geometry().center()};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        box->buttons().constFirst()->click();
    });
    poll.start(10);
    QTimer::singleShot(5000, [] {
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });

    ShowErrorBox(QStringLiteral("Impossible d'ouvrir le fichier \"/x/y.bmp\". Accès refusé"));

    QVERIFY(seen.modal);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QStringLiteral("Titre d'essai"));
    QCOMPARE(seen.text, QStringLiteral("Impossible d'ouvrir le fichier \"/x/y.bmp\". Accès refusé."));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY2((seen.centre - seen.screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2, screen centre %3,%4")
                            .arg(seen.centre.x()).arg(seen.centre.y())
                            .arg(seen.screenCentre.x()).arg(seen.screenCentre.y())));
}

void TestErrorBox::handlerReceivesTheTextAndIsRestoredAfterItsScope()
{
    QStringList outer, inner;
    {
        ScopedErrorBoxHandler outerScope([&](const QString& text) { outer << text; });
        {
            ScopedErrorBoxHandler innerScope([&](const QString& text) { inner << text; });
            ShowErrorBox(QStringLiteral("premier"));
        }
        ShowErrorBox(QStringLiteral("second"));
    }
    QCOMPARE(inner, QStringList{QStringLiteral("premier.")});
    QCOMPARE(outer, QStringList{QStringLiteral("second.")});
}

void TestErrorBox::titleFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");

    QTest::newRow("upper case with extension") << "TALVOR4.EXE" << "Talvor4";
    QTest::newRow("first letter keeps its case") << "tALVOR4" << "talvor4";
    QTest::newRow("cut at the first dot") << "Jeu.de.test.bin" << "Jeu";
    QTest::newRow("no dot") << "Puissance" << "Puissance";
    QTest::newRow("accented capitals") << "ÉTÉ.exe" << "Été";
    QTest::newRow("starts with a dot") << ".cache" << "";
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
