#include "tests/platform/PictureFixtures.h"

#include "platform/ErrorBox.h"
#include "platform/JpegPicture.h"
#include "platform/PictureFile.h"
#include "startup/TSplashScreen.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <cerrno>

#include <jerror.h>

namespace {

// Records the errors as their box would show them.
class RecordedBoxes final : public GameMessages {
public:
    QStringList shown;
    std::function<void()> whileShown;  // runs while an error box is "open"
    void ShowError(const QString& message) override
    {
        shown << ErrorBoxText(message);
        if (whileShown) {
            whileShown();
        }
    }
    void Announce(const QString& text, std::function<void()> closed) override
    {
        shown << text;
        closed();
    }
};

const QSize kStandardPictureSize(447, 581);
const QSize kStandardWindowSize(491, 625);
const QColor kPictureColour(0, 96, 96);

// Where a panel child sits in the panel's client area, inside its soft edge.
QPoint ClientPosition(const QWidget* panel, const QWidget* child)
{
    return child->pos() - panel->contentsRect().topLeft();
}

bool IsRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool IsYellow(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 60;
}

}  // namespace

class TestSplashScreen : public QObject {
    Q_OBJECT

private slots:
    void init();

    void laysOutAroundTheStandardPicture_data();
    void laysOutAroundTheStandardPicture();
    void drawsPictureTitleAndCredit();
    void paintNowShowsItCentredAndDrawnWithoutEventLoop();
    void unloadablePictureShowsOneBoxAndTheSplashGoesOn_data();
    void unloadablePictureShowsOneBoxAndTheSplashGoesOn();
    void damagedImageDataShowsOneBoxOverThePaintedSplash();
    void standardPictureIsLookedUpBesideTheExecutable();

private:
    QString writePicture(const QString& name, const QByteArray& bytes) const;
    QString standardPicture() const;

    std::unique_ptr<QTemporaryDir> dir_;
    RecordedBoxes boxes_;
};

void TestSplashScreen::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    boxes_.shown.clear();
}

QString TestSplashScreen::writePicture(const QString& name, const QByteArray& bytes) const
{
    const QString path = dir_->filePath(name);
    if (!WriteFile(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString TestSplashScreen::standardPicture() const
{
    return writePicture(QStringLiteral("Noxe_talvor4.JPG"),
                        Encode(SolidImage(kStandardPictureSize, kPictureColour), "JPG"));
}

void TestSplashScreen::laysOutAroundTheStandardPicture_data()
{
    QTest::addColumn<bool>("committed");
    QTest::newRow("generated here") << false;
    QTest::newRow("the game's own") << true;
}

void TestSplashScreen::laysOutAroundTheStandardPicture()
{
    QFETCH(bool, committed);
    TSplashScreen splash(LocalPath(committed ? QStringLiteral(TALVOR4_SPLASH_PICTURE) : standardPicture()),
                         boxes_);
    const auto* panel = splash.findChild<QWidget*>(QStringLiteral("Panel1"));
    const auto* image = splash.findChild<QWidget*>(QStringLiteral("Image1"));
    const auto* title = splash.findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* yellowTitle = splash.findChild<QLabel*>(QStringLiteral("Label2"));
    const auto* credit = splash.findChild<QLabel*>(QStringLiteral("Label3"));
    QVERIFY(panel && image && title && yellowTitle && credit);

    QCOMPARE(boxes_.shown, QStringList());
    QCOMPARE(splash.size(), kStandardWindowSize);
    QCOMPARE(panel->geometry(), QRect(QPoint(0, 0), kStandardWindowSize));
    QCOMPARE(ClientPosition(panel, image), QPoint(20, 20));
    QCOMPARE(image->size(), kStandardPictureSize);

    QCOMPARE(ClientPosition(panel, title), QPoint(124, 269));
    QCOMPARE(ClientPosition(panel, yellowTitle), QPoint(124, 269));
    QCOMPARE(title->size(), title->sizeHint());
    QVERIFY2(title->width() > 119, "the title is wider than its yellow part");
    QCOMPARE(yellowTitle->size(), QSize(119, title->height()));
    QCOMPARE(yellowTitle->text(), title->text());
    QCOMPARE(title->text(), QStringLiteral("Talvor 4"));
    QCOMPARE(title->font().pixelSize(), 60);

    QCOMPARE(credit->size(), credit->sizeHint());
    QVERIFY2(credit->width() <= 157 && credit->height() <= 16,
             qPrintable(QStringLiteral("credit %1 x %2").arg(credit->width()).arg(credit->height())));
    QCOMPARE(credit->geometry().bottomRight(), image->geometry().bottomRight());

    // Drawn in this order, each over the ones before.
    const QObjectList stack = panel->children();
    QVERIFY(stack.indexOf(image) < stack.indexOf(title));
    QVERIFY(stack.indexOf(title) < stack.indexOf(yellowTitle));
    QVERIFY(stack.indexOf(yellowTitle) < stack.indexOf(credit));

    splash.grab();
    QCOMPARE(boxes_.shown, QStringList());
}

void TestSplashScreen::drawsPictureTitleAndCredit()
{
    TSplashScreen splash(LocalPath(standardPicture()), boxes_);
    splash.PaintNow();
    const QImage shot = splash.grab().toImage();
    const QRect picture = splash.findChild<QWidget*>(QStringLiteral("Image1"))->geometry();
    const QRect title = splash.findChild<QWidget*>(QStringLiteral("Label1"))->geometry();
    const QRect yellowPart = splash.findChild<QWidget*>(QStringLiteral("Label2"))->geometry();
    const QRect credit = splash.findChild<QWidget*>(QStringLiteral("Label3"))->geometry();

    QVERIFY(NearColour(shot.pixelColor(picture.topLeft() + QPoint(5, 5)), kPictureColour));
    QVERIFY(NearColour(shot.pixelColor(picture.bottomLeft() + QPoint(5, -5)), kPictureColour));

    // The title: yellow up to the end of Label2, red after it, the picture around the letters.
    int yellowLeft = 0, yellowRight = 0, redRight = 0, pictureAround = 0;
    for (int y = title.top(); y <= title.bottom(); ++y) {
        for (int x = title.left(); x <= title.right(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            const bool left = x <= yellowPart.right();
            yellowLeft += IsYellow(colour) && left;
            yellowRight += IsYellow(colour) && !left;
            redRight += IsRed(colour) && !left;
            pictureAround += NearColour(colour, kPictureColour);
        }
    }
    QVERIFY(yellowLeft > 0);
    QCOMPARE(yellowRight, 0);
    QVERIFY(redRight > 0);
    QVERIFY2(pictureAround > title.width() * title.height() / 2, "the title's background is transparent");

    // The credit: blue letters on opaque white.
    int white = 0, blue = 0;
    for (int y = credit.top(); y <= credit.bottom(); ++y) {
        for (int x = credit.left(); x <= credit.right(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            white += colour == Qt::white;
            blue += colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
            QVERIFY(!NearColour(colour, kPictureColour));
        }
    }
    QVERIFY(white > 0);
    QVERIFY(blue > 0);
}

void TestSplashScreen::paintNowShowsItCentredAndDrawnWithoutEventLoop()
{
    TSplashScreen splash(LocalPath(standardPicture()), boxes_);
    splash.PaintNow();

    QVERIFY(splash.isVisible());
    QScreen* screen = splash.screen();
    QVERIFY((splash.geometry().center() - screen->geometry().center()).manhattanLength() <= 1);

    // What the window system holds now, with no event processed since PaintNow.
    const QRect picture = splash.findChild<QWidget*>(QStringLiteral("Image1"))->geometry();
    const QPoint probe = splash.mapToGlobal(picture.topLeft() + QPoint(10, 10));
    const QImage shown = screen->grabWindow(0, probe.x(), probe.y(), 1, 1).toImage();
    QVERIFY(!shown.isNull());
    QVERIFY2(NearColour(shown.pixelColor(0, 0), kPictureColour), qPrintable(shown.pixelColor(0, 0).name()));
    QCOMPARE(boxes_.shown, QStringList());
}

void TestSplashScreen::unloadablePictureShowsOneBoxAndTheSplashGoesOn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // null: no file
    QTest::addColumn<QString>("message");   // "%1" stands for the full path

    QTest::newRow("missing") << "Noxe_talvor4.JPG" << QByteArray()
                             << ErrorBoxText(OpenFailureMessage(QStringLiteral("%1"), ENOENT));
    QTest::newRow("unknown extension")
        << "Noxe_talvor4.png" << Encode(SolidImage(kStandardPictureSize, Qt::red), "PNG")
        << "Extension de fichier image inconnue (.png)";  // no stop after ")"
    QTest::newRow("empty") << "Noxe_talvor4.JPG" << QByteArray("")
                           << ErrorBoxText(JpegErrorMessage(JERR_INPUT_EMPTY));
    QTest::newRow("not a JPEG") << "Noxe_talvor4.JPG" << QByteArray("BM")
                                << ErrorBoxText(JpegErrorMessage(JERR_NO_SOI));
}

void TestSplashScreen::unloadablePictureShowsOneBoxAndTheSplashGoesOn()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const QString path = bytes.isNull() ? dir_->filePath(name) : writePicture(name, bytes);
    TSplashScreen splash(LocalPath(path), boxes_);
    QCOMPARE(boxes_.shown, QStringList{message.replace(QLatin1String("%1"), path)});

    // The panel keeps the place of the standard picture; the labels stay where they were.
    QCOMPARE(splash.size(), kStandardWindowSize);
    const auto* panel = splash.findChild<QWidget*>(QStringLiteral("Panel1"));
    const auto* image = splash.findChild<QWidget*>(QStringLiteral("Image1"));
    QCOMPARE(ClientPosition(panel, image), QPoint(20, 20));
    QCOMPARE(image->size(), kStandardPictureSize);
    const auto* credit = splash.findChild<QWidget*>(QStringLiteral("Label3"));
    QCOMPARE(credit->geometry().bottomRight(), image->geometry().bottomRight());

    splash.grab();
    QCOMPARE(boxes_.shown.size(), 1);
}

void TestSplashScreen::damagedImageDataShowsOneBoxOverThePaintedSplash()
{
    const QByteArray jpeg = Encode(SolidImage(kStandardPictureSize, kPictureColour), "JPG");
    TSplashScreen splash(LocalPath(writePicture(QStringLiteral("Noxe_talvor4.JPG"), CutInImageData(jpeg))),
                         boxes_);
    QCOMPARE(boxes_.shown, QStringList());
    QCOMPARE(splash.size(), kStandardWindowSize);

    // What the window system shows of the title while the box is open. The box once
    // opened from inside the picture's paint event, before the title was drawn.
    int titlePixelsShown = 0;
    {
        boxes_.whileShown = [&] {
            const QRect title = splash.findChild<QWidget*>(QStringLiteral("Label1"))->geometry();
            const QPoint corner = splash.mapToGlobal(title.topLeft());
            const QImage shown = splash.screen()
                                     ->grabWindow(0, corner.x(), corner.y(), title.width(), title.height())
                                     .toImage();
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    titlePixelsShown += IsRed(shown.pixelColor(x, y)) || IsYellow(shown.pixelColor(x, y));
            }
        };
        splash.PaintNow();
        boxes_.whileShown = nullptr;
    }
    QCOMPARE(boxes_.shown, QStringList{ErrorBoxText(JpegErrorMessage(JWRN_JPEG_EOF))});
    QVERIFY(titlePixelsShown > 0);

    const QRect picture = splash.findChild<QWidget*>(QStringLiteral("Image1"))->geometry();
    for (int draw = 0; draw < 2; ++draw) {
        const QImage shot = splash.grab().toImage();
        QVERIFY(!NearColour(shot.pixelColor(picture.center()), kPictureColour));
    }
    QCOMPARE(boxes_.shown, QStringList{ErrorBoxText(JpegErrorMessage(JWRN_JPEG_EOF))});
}

void TestSplashScreen::standardPictureIsLookedUpBesideTheExecutable()
{
    // No images folder lies beside the test program.
    const QString expected =
        QCoreApplication::applicationDirPath() + QStringLiteral("/images/Noxe_talvor4.JPG");
    QVERIFY(!QFile::exists(expected));
    TSplashScreen splash(boxes_);
    QCOMPARE(boxes_.shown, QStringList{ErrorBoxText(OpenFailureMessage(expected, ENOENT))});
}

QTEST_MAIN(TestSplashScreen)
#include "SplashScreenTest.moc"
