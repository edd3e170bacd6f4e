/*
 * Checks the two steps of JpegPicture: load() reads the header and gives the size or an error, and
 * decode() then turns the image data into pixels. The fixtures are JPEGs made in memory, some with
 * bytes changed or cut, which write() puts in the test's temporary folder. Errors are compared
 * through JpegErrorMessage, by libjpeg's own codes. Damage in the header must show at load, damage
 * after it only at decode.
 */
#include "PictureFixtures.h"

#include "platform/JpegPicture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

const QSize kFixtureSize(64, 48);

QByteArray ValidJpeg()
{
    return Encode(QuarteredImage(kFixtureSize), "JPG");
}

// The byte offset of the baseline frame header's first field after its length.
qsizetype FrameHeader(const QByteArray& jpeg)
{
    // Two marker bytes and two length bytes come before the field. From this offset on stand the
    // precision in one byte, the height in two and the width in two, high byte first. A
    // progressive JPEG has another marker, so this needs a baseline one.
    return jpeg.indexOf("\xFF\xC0") + 4;
}

QByteArray WithByte(QByteArray jpeg, qsizetype offset, char value)
{
    jpeg[offset] = value;
    return jpeg;
}

// The frame header's height and width replaced, the image data left as it was.
QByteArray ClaimingSize(QByteArray jpeg, int width, int height)
{
    // A size of 8193 is 0x2001 and is written as 0x20, 0x01. Two bytes hold at most 65535.
    const qsizetype frame = FrameHeader(jpeg);
    jpeg[frame + 1] = char(height >> 8);
    jpeg[frame + 2] = char(height & 0xFF);
    jpeg[frame + 3] = char(width >> 8);
    jpeg[frame + 4] = char(width & 0xFF);
    return jpeg;
}

// Two colours that need all four inks: the top half and the bottom half.
const QColor kTopColour(64, 32, 96);
const QColor kBottomColour(200, 120, 40);

// The inks (0 none, 255 full) that print `colour`, black taking what the three share.
std::array<int, 4> Inks(QColor colour)
{
    // For (64, 32, 96) the brightest is 96: cyan is 255 - 170 = 85, magenta 255 - 85 = 170, yellow
    // 0 and black 255 - 96 = 159. The colour mustn't be black, as the brightest channel is a
    // divisor.
    const int brightest = std::max({colour.red(), colour.green(), colour.blue()});
    const auto ink = [brightest](int channel) { return 255 - channel * 255 / brightest; };
    return {ink(colour.red()), ink(colour.green()), ink(colour.blue()), 255 - brightest};
}

// A four-colour JPEG of the two halves, stored as `space` (CMYK or YCCK). With the
// Adobe marker the inks are stored inverted, as Adobe's programs do.
QByteArray CmykJpeg(J_COLOR_SPACE space, bool adobeMarker)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Set before jpeg_create_compress, which may already report errors through it. The standard
    // handler ends the program on a fatal error, so no call below is checked for failure.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one that the caller must free. The pointer and
    // size are final only after jpeg_finish_compress, so they are read after it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kFixtureSize.width();
    info.image_height = kFixtureSize.height();
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, space);
    // Must follow jpeg_set_colorspace, which itself turns the Adobe marker on for CMYK and YCCK.
    info.write_Adobe_marker = adobeMarker;
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(kFixtureSize.width()) * 4);
    while (info.next_scanline < info.image_height) {
        const bool top = int(info.next_scanline) < kFixtureSize.height() / 2;
        const std::array<int, 4> inks = Inks(top ? kTopColour : kBottomColour);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = JSAMPLE(adobeMarker ? 255 - inks[i % 4] : inks[i % 4]);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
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
    void decodesFourColourJpegs_data();
    void decodesFourColourJpegs();
    void largestScreenSizeIsTaken();
    void damagedImageDataFailsAtDecodeNotAtLoad_data();
    void damagedImageDataFailsAtDecodeNotAtLoad();

private:
    QString write(const QByteArray& bytes) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

// Qt Test calls init() before each test function and each data row; replacing dir_ deletes the
// previous folder with its file.
void TestJpegPicture::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString TestJpegPicture::write(const QByteArray& bytes) const
{
    const QString path = dir_->filePath(QStringLiteral("Noxe_talvor4.JPG"));
    // QVERIFY returns without a value, so it can't be used in this function; qFatal ends the
    // program instead.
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
    // Keeps the precision and half of the height. Running out of data is only a warning to
    // libjpeg, but load() must report it as an error.
    QTest::newRow("cut in the frame header") << jpeg.left(frame + 2) << JpegErrorMessage(JWRN_JPEG_EOF);
    QTest::newRow("12-bit precision") << WithByte(jpeg, frame, 12) << JpegErrorMessage(JERR_BAD_PRECISION);
    // Refused before a byte is allocated for pixels it does not even have.
    QTest::newRow("claims 20000 x 20000")
        << ClaimingSize(jpeg, 20000, 20000) << JpegErrorMessage(JERR_IMAGE_TOO_BIG);
    // One more than the 8192 that largestScreenSizeIsTaken accepts, on each side in turn.
    QTest::newRow("claims 8193 wide") << ClaimingSize(jpeg, 8193, 48) << JpegErrorMessage(JERR_IMAGE_TOO_BIG);
    QTest::newRow("claims 8193 high") << ClaimingSize(jpeg, 64, 8193) << JpegErrorMessage(JERR_IMAGE_TOO_BIG);
    QTest::newRow("zero width") << WithByte(WithByte(jpeg, frame + 3, 0), frame + 4, 0)
                                << JpegErrorMessage(JERR_EMPTY_IMAGE);
}

void TestJpegPicture::headerReadAtLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    JpegPicture picture;
    QCOMPARE(picture.load(LocalPath(write(bytes))), error);
    if (error.isEmpty())
        QCOMPARE(picture.size(), kFixtureSize);
    else
        QVERIFY(!picture.size().isValid());
}

void TestJpegPicture::missingFile()
{
    // The fresh temporary folder has no "images" folder in it, so opening fails with ENOENT.
    const QString path = dir_->filePath(QStringLiteral("images/Noxe_talvor4.JPG"));
    JpegPicture picture;
    QCOMPARE(picture.load(LocalPath(path)), OpenFailureMessage(path, ENOENT));
}

void TestJpegPicture::decodesToRgb32WithTheColoursOfTheFile()
{
    JpegPicture picture;
    QCOMPARE(picture.load(LocalPath(write(ValidJpeg()))), QString());

    const PictureFile decoded = picture.decode();
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    const QImage& image = decoded.image;
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), kFixtureSize);

    // These are 16 and 12, so samples such as (48, 36) lie in the middle of a quarter, away from
    // the edges that compression blurs.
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

void TestJpegPicture::decodesFourColourJpegs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CMYK, Adobe") << CmykJpeg(JCS_CMYK, true);
    QTest::newRow("YCCK, Adobe") << CmykJpeg(JCS_YCCK, true);
    // Without the marker the inks are stored as they are: 85 for the top half's cyan, not 255 - 85
    // = 170.
    QTest::newRow("CMYK, unmarked") << CmykJpeg(JCS_CMYK, false);
}

void TestJpegPicture::decodesFourColourJpegs()
{
    QFETCH(QByteArray, bytes);
    JpegPicture picture;
    QCOMPARE(picture.load(LocalPath(write(bytes))), QString());
    const PictureFile decoded = picture.decode();
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(decoded.image.format(), QImage::Format_RGB32);
    QCOMPARE(decoded.image.size(), kFixtureSize);
    const QColor top = decoded.image.pixelColor(kFixtureSize.width() / 2, kFixtureSize.height() / 4);
    const QColor bottom = decoded.image.pixelColor(kFixtureSize.width() / 2, 3 * kFixtureSize.height() / 4);
    QVERIFY2(NearColour(top, kTopColour), qPrintable(top.name()));
    QVERIFY2(NearColour(bottom, kBottomColour), qPrintable(bottom.name()));
}

void TestJpegPicture::largestScreenSizeIsTaken()
{
    JpegPicture picture;
    // Only the header claims this size; the data is still that of 64 x 48. load() doesn't need the
    // pixels, and nothing is decoded here.
    QCOMPARE(picture.load(LocalPath(write(ClaimingSize(ValidJpeg(), 8192, 8192)))), QString());
    QCOMPARE(picture.size(), QSize(8192, 8192));
}

void TestJpegPicture::damagedImageDataFailsAtDecodeNotAtLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    const QByteArray jpeg = ValidJpeg();
    // Halfway between the start-of-scan marker and the end of the file, so inside the compressed
    // data.
    const qsizetype middle = (jpeg.indexOf("\xFF\xDA") + jpeg.size()) / 2;
    QTest::newRow("cut in the image data") << CutInImageData(jpeg) << int(JWRN_JPEG_EOF);
    // 0xFF 0xD9 is the end-of-image marker. A data byte of 0xFF is followed by a zero, so the
    // decoder takes this pair as a real marker.
    QTest::newRow("end marker in the image data")
        << WithByte(WithByte(jpeg, middle, '\xFF'), middle + 1, '\xD9') << int(JWRN_HIT_MARKER);
    // The image data is whole and just the two-byte end marker is gone; that must fail too.
    QTest::newRow("no end marker") << jpeg.chopped(2) << int(JWRN_JPEG_EOF);
}

void TestJpegPicture::damagedImageDataFailsAtDecodeNotAtLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);

    JpegPicture picture;
    QCOMPARE(picture.load(LocalPath(write(bytes))), QString());
    QCOMPARE(picture.size(), kFixtureSize);

    const PictureFile decoded = picture.decode();
    QCOMPARE(decoded.error, JpegErrorMessage(code));
    QVERIFY(decoded.image.isNull());
}

QTEST_MAIN(TestJpegPicture)
#include "JpegPictureTest.moc"
