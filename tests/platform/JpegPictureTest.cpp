#include "PictureFixtures.h"

#include "platform/JpegPicture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <jerror.h>

namespace {

const QSize kFixtureSize(64, 48);

QByteArray ValidJpeg()
{
    return Encode(QuarteredImage(kFixtureSize), "JPG");
}

// The byte offset of the baseline frame header's first field after its length.
qsizetype FrameHeader(const QByteArray& jpeg)
{
    return jpeg.indexOf("\xFF\xC0") + 4;
}

QByteArray WithByte(QByteArray jpeg, qsizetype offset, char value)
{
    jpeg[offset] = value;
    return jpeg;
}

}  // namespace

class TestJpegPicture : public QObject {
    Q_OBJECT

private slots:
    void init();

    void headerReadAtLoad_data();
    void headerReadAtLoad();
    void missingFile();
    void decodesToRgb32WithTheColoursOfTheFile();
    void damagedImageDataFailsAtDecodeNotAtLoad_data();
    void damagedImageDataFailsAtDecodeNotAtLoad();

private:
    QString write(const QByteArray& bytes) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestJpegPicture::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString TestJpegPicture::write(const QByteArray& bytes) const
{
    const QString path = dir_->filePath(QStringLiteral("Noxe_talvor4.JPG"));
    if (!WriteFile(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestJpegPicture::headerReadAtLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray jpeg = ValidJpeg();
    const qsizetype frame = FrameHeader(jpeg);
    QTest::newRow("valid") << jpeg << QString();
    QTest::newRow("empty") << QByteArray() << JpegErrorMessage(JERR_INPUT_EMPTY);
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, or anything else") << JpegErrorMessage(JERR_NO_SOI);
    QTest::newRow("cut in the frame header") << jpeg.left(frame + 2) << JpegErrorMessage(JWRN_JPEG_EOF);
    QTest::newRow("12-bit precision") << WithByte(jpeg, frame, 12) << JpegErrorMessage(JERR_BAD_PRECISION);
    QTest::newRow("zero width") << WithByte(WithByte(jpeg, frame + 3, 0), frame + 4, 0)
                                << JpegErrorMessage(JERR_EMPTY_IMAGE);
}

void TestJpegPicture::headerReadAtLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    JpegPicture picture;
    QCOMPARE(picture.load(write(bytes)), error);
    if (error.isEmpty())
        QCOMPARE(picture.size(), kFixtureSize);
    else
        QVERIFY(!picture.size().isValid());
}

void TestJpegPicture::missingFile()
{
    const QString path = dir_->filePath(QStringLiteral("images/Noxe_talvor4.JPG"));
    JpegPicture picture;
    QCOMPARE(picture.load(path), OpenFailureMessage(path, ENOENT));
}

void TestJpegPicture::decodesToRgb32WithTheColoursOfTheFile()
{
    JpegPicture picture;
    QCOMPARE(picture.load(write(ValidJpeg())), QString());

    const PictureFile decoded = picture.decode();
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    const QImage& image = decoded.image;
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), kFixtureSize);

    const int quarterX = kFixtureSize.width() / 4;
    const int quarterY = kFixtureSize.height() / 4;
    QVERIFY(NearColour(image.pixelColor(quarterX, quarterY), Qt::red));
    QVERIFY(NearColour(image.pixelColor(3 * quarterX, quarterY), Qt::green));
    QVERIFY(NearColour(image.pixelColor(3 * quarterX, 3 * quarterY), Qt::blue));
    QVERIFY(NearColour(image.pixelColor(quarterX, 3 * quarterY), Qt::white));

    // RGB32 wants its unused top byte at 0xff: read the stored words, not pixel().
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(row[x]) == 0xff, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    }
}

void TestJpegPicture::damagedImageDataFailsAtDecodeNotAtLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    const QByteArray jpeg = ValidJpeg();
    const qsizetype middle = (jpeg.indexOf("\xFF\xDA") + jpeg.size()) / 2;
    QTest::newRow("cut in the image data") << CutInImageData(jpeg) << int(JWRN_JPEG_EOF);
    QTest::newRow("end marker in the image data")
        << WithByte(WithByte(jpeg, middle, '\xFF'), middle + 1, '\xD9') << int(JWRN_HIT_MARKER);
    QTest::newRow("no end marker") << jpeg.chopped(2) << int(JWRN_JPEG_EOF);
}

void TestJpegPicture::damagedImageDataFailsAtDecodeNotAtLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);

    JpegPicture picture;
    QCOMPARE(picture.load(write(bytes)), QString());
    QCOMPARE(picture.size(), kFixtureSize);

    const PictureFile decoded = picture.decode();
    QCOMPARE(decoded.error, JpegErrorMessage(code));
    QVERIFY(decoded.image.isNull());
}

QTEST_MAIN(TestJpegPicture)
#include "JpegPictureTest.moc"
