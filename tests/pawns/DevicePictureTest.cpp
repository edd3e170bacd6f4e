// Pictures on a screen of more than one device pixel to a pixel. CTest runs
// this program with QT_SCALE_FACTOR=2, so its widgets are drawn at ratio 2.
#include "pawns/DevicePicture.h"
#include "pawns/PictureControl.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each constant has alpha 0xFF, as pixel() returns for a Format_RGB32 image, so the == comparisons
// below match whole 32-bit values.
constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kTeal = 0xFF008080;  // the bottom-left colour: the picture's transparent colour
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;

// 4 x 3, read from the top: keyed corners, a transparent bottom row's ends.
QImage SmallPicture()
{
    const QRgb rows[3][4] = {
        {kMagenta, kRed, kRed, kMagenta},
        {kRed, kGreen, kBlue, kRed},
        {kTeal, kGreen, kBlue, kTeal},
    };
    QImage image(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, rows[y][x]);
        }
    }
    return image;
}

// Covers both kinds of hole, the magenta key and the teal transparent colour; only the control
// test tells them apart.
bool SeeThrough(QRgb colour)
{
    return colour == kMagenta || colour == kTeal;
}

// Twice the size, see-through where SmallPicture is; elsewhere a shade for
// every pixel, which repeating the small picture's pixels could not give.
QImage LargerPicture()
{
    const QImage small = SmallPicture();
    QImage image(small.size() * 2, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Halving x and y maps each 2 x 2 block to its small pixel: (7, 1) falls on (3, 0) and
            // stays magenta. The shade for (3, 3) is (65, 95, 90); a blue of 90 can equal neither
            // see-through colour, whose blue is 255 or 128.
            const QRgb under = small.pixel(x / 2, y / 2);
            image.setPixel(x, y, SeeThrough(under) ? under : qRgb(20 * x + 5, 30 * y + 5, 90));
        }
    }
    return image;
}

QImage Repeated(const QImage& image, int factor)
{
    // Each pixel becomes a block of factor x factor, with no blending. A factor of 1 gives the
    // same pixels back, which choice() relies on at ratio 2.
    QImage result(image.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            result.setPixel(x, y, image.pixel(x / factor, y / factor));
        }
    }
    return result;
}

QImage WithPixel(QImage image, QPoint at, QRgb colour)
{
    image.setPixel(at, colour);
    return image;
}

}  // namespace

class DevicePictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void choice_data();
    void choice();
    void controlDrawsTheLargerPictureInThePictureShape();

private:
    std::filesystem::path Fixture(const QString& name) const
    {
        return std::filesystem::path(
            QFile::encodeName(folder_.filePath(name + QStringLiteral(".bmp"))).data());
    }

    QTemporaryDir folder_;
};

void DevicePictureTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    const auto save = [this](const QString& name, const QImage& image) {
        QVERIFY(image.save(folder_.filePath(name), "BMP"));
    };
    // A picture of each name, and beside it its double-size file as named.
    const std::pair<QString, QImage> larger[] = {
        {QStringLiteral("Pion fits"), LargerPicture()},
        {QStringLiteral("wider"), LargerPicture().copy(0, 0, 9, 6)},
        {QStringLiteral("key inside"), WithPixel(LargerPicture(), {3, 3}, kMagenta)},
        {QStringLiteral("transparent inside"), WithPixel(LargerPicture(), {4, 2}, kTeal)},
        {QStringLiteral("key shows"), WithPixel(LargerPicture(), {7, 1}, kRed)},
        {QStringLiteral("transparent shows"), WithPixel(LargerPicture(), {1, 5}, kRed)},
    };
    for (const auto& [name, image] : larger) {
        save(name + QStringLiteral(".bmp"), SmallPicture());
        save(name + QStringLiteral("@2x.bmp"), image);
    }
    save(QStringLiteral("alone.bmp"), SmallPicture());
    save(QStringLiteral("damaged.bmp"), SmallPicture());
    // Begins with the BMP signature but has no header after it. The QFile flushes and closes when
    // this function ends, before a test reads the file.
    QFile damaged(folder_.filePath(QStringLiteral("damaged@2x.bmp")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM not a bitmap");
}

void DevicePictureTest::choice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("fromLarger");  // else the picture's own pixels
    QTest::newRow("ratio 1: the picture itself") << "Pion fits" << 1 << false;
    QTest::newRow("ratio 2: the @2x file") << "Pion fits" << 2 << true;
    QTest::newRow("ratio 4: the @2x file, repeated") << "Pion fits" << 4 << true;
    // 3 is no multiple of 2, so the larger pixels can't be repeated a whole number of times; the
    // small ones can.
    QTest::newRow("ratio 3: the picture, repeated") << "Pion fits" << 3 << false;
    QTest::newRow("no @2x file") << "alone" << 2 << false;
    QTest::newRow("@2x not a bitmap") << "damaged" << 2 << false;
    QTest::newRow("@2x of another size") << "wider" << 2 << false;
    QTest::newRow("@2x keyed inside") << "key inside" << 2 << false;
    QTest::newRow("@2x transparent inside") << "transparent inside" << 2 << false;
    QTest::newRow("@2x drawn where keyed") << "key shows" << 2 << false;
    QTest::newRow("@2x drawn where transparent") << "transparent shows" << 2 << false;
}

void DevicePictureTest::choice()
{
    QFETCH(QString, name);
    QFETCH(int, ratio);
    QFETCH(bool, fromLarger);
    // Ratio 4 from the larger picture repeats it 4 / 2 = 2 times, giving 16 x 12 pixels; ratio 3
    // from the small one gives 12 x 9.
    const QImage expected =
        fromLarger ? Repeated(LargerPicture(), ratio / 2) : Repeated(SmallPicture(), ratio);
    const QImage drawn = DevicePicture(SmallPicture(), Fixture(name), ratio);
    // QImage equality counts the format as well as the pixels, hence the conversion.
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32), expected);
}

// The look comes from the @2x file, the mask from the picture at its size.
void DevicePictureTest::controlDrawsTheLargerPictureInThePictureShape()
{
    QWidget surface;
    surface.resize(20, 20);
    auto* control = new PictureControl(&surface, PictureControl::Drawing::OwnSize);
    control->resize(6, 4);
    control->SetTransparent(true);
    QCOMPARE(control->DeviceRatio(), 2);
    QVERIFY(control->Load(Fixture(QStringLiteral("Pion fits"))).isEmpty());
    QCOMPARE(control->Picture().convertToFormat(QImage::Format_RGB32), SmallPicture());

    const QImage small = SmallPicture();
    // Both regions are in the small picture's pixels: the two magenta corners are keyed, the two
    // teal ones belong to neither region, and the other eight are shown.
    QRegion shown;
    QRegion keyed;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            if (small.pixel(x, y) == kMagenta) {
                keyed += QRect(x, y, 1, 1);
            } else if (small.pixel(x, y) != kTeal) {
                shown += QRect(x, y, 1, 1);
            }
        }
    }
    QCOMPARE(control->ShownRegion(), shown);
    QCOMPARE(control->KeyedRegion(), keyed);

    const QImage look = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The 6 x 4 control at ratio 2 gives 12 x 8; the picture fills the first 8 x 6 of them.
    QCOMPARE(look.size(), QSize(12, 8));
    const QImage larger = LargerPicture();
    for (int y = 0; y < larger.height(); ++y) {
        for (int x = 0; x < larger.width(); ++x) {
            // Teal pixels are left out, being transparent; magenta ones are compared, so keyed
            // pixels must be drawn in their own colour.
            if (small.pixel(x / 2, y / 2) != kTeal) {
                QCOMPARE(look.pixel(x, y), larger.pixel(x, y));
            }
        }
    }
}

QTEST_MAIN(DevicePictureTest)
#include "DevicePictureTest.moc"
