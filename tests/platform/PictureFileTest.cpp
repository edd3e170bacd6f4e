/*
 * Writes small picture files into a temporary folder, loads them back and compares pixels, formats
 * and error texts. The data functions build the file contents in memory; `prepare` then puts a
 * row's content, a folder or nothing at all on disk and gives the path to load. Bitmaps are read
 * directly through `LoadBitmapPicture`, or through `Picture`, which also takes JPEG files and
 * decodes their pixels in a second step, `decodePending`. Qt Test runs `init` before and `cleanup`
 * after each row, so no row sees the files of another.
 */
#include "PictureFixtures.h"

#include "platform/JpegPicture.h"
#include "platform/PictureFile.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <jerror.h>

namespace {

// How a table row prepares the file it then loads.
enum class Setup { Nothing, File, Folder };

// Width and height differ, so that exchanging them would show in the size checks.
const QSize kFixtureSize(6, 4);

// An 8-bit run-length bitmap, 16 x 16, whose palette is a grey ramp: index i shows
// as (i, i, i). Its runs paint the `rows` bottom rows in grey 200, then it ends.
constexpr int kRleSide = 16;
constexpr int kRleGrey = 200;

QByteArray RunLengthBitmap(int rows)
{
    // A run is a count byte and a palette index: 16 pixels of index 200 fill one whole row. The
    // side has to stay within 255 to fit the count.
    constexpr char kLine[] = {char(kRleSide), char(kRleGrey), 0, 0};  // a run, then the end of the line
    constexpr char kEnd[] = {0, 1};                                   // the end of the bitmap
    // The runs are built before the headers because two header fields, the file size and the image
    // size, depend on their length.
    QByteArray runs;
    for (int row = 0; row < rows; ++row)
        runs.append(kLine, sizeof kLine);
    runs.append(kEnd, sizeof kEnd);
    constexpr quint32 kHeaders = 14 + 40;
    constexpr quint32 kPaletteSize = 256 * 4;
    constexpr quint32 kRle8 = 1;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Bitmap fields are little-endian, whereas QDataStream writes big-endian unless told
    // otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The size of the file, a reserved field, then the offset of the runs: 54 bytes of headers and
    // 1024 of palette put them at 1078. With 16 rows the runs take 16 * 4 + 2 = 66 bytes, and the
    // file 1144.
    out << quint32(kHeaders + kPaletteSize + runs.size()) << quint32(0) << quint32(kHeaders + kPaletteSize);
    // The positive height means that rows are stored from the bottom up, which is why the first
    // runs paint the bottom of the picture.
    out << quint32(40) << qint32(kRleSide) << qint32(kRleSide) << quint16(1) << quint16(8) << kRle8
        << quint32(runs.size()) << qint32(2835) << qint32(2835) << quint32(256) << quint32(0);
    for (int i = 0; i < 256; ++i)
        out << quint8(i) << quint8(i) << quint8(i) << quint8(0);
    out.writeRawData(runs.constData(), int(runs.size()));
    return bytes;
}

// Leaves freed blocks of an image's size full of a colour, where the next image of
// that size is likely to be allocated.
void DirtyFreedImageMemory(QSize size, QImage::Format format)
{
    // The vector keeps all the images alive together, so each has a block of its own; they are
    // freed together on return. In an 8-bit indexed image the fill is index 171, which the grey
    // ramp would show as neither black nor grey 200.
    std::vector<QImage> images;
    for (int i = 0; i < 8; ++i) {
        images.emplace_back(size, format);
        images.back().fill(0xAB);
    }
}

}  // namespace

// The macro has to stand at global scope, hence its place after the unnamed namespace. It lets a
// table column hold a `Setup`.
Q_DECLARE_METATYPE(Setup)

class TestPictureFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openFailureMessage_data();
    void openFailureMessage();
    void bitmapFailures_data();
    void bitmapFailures();
    void bitmapKeepsPixelsAndAlpha_data();
    void bitmapKeepsPixelsAndAlpha();
    void runsThatStopEarlyLeaveBlackNotStaleMemory();
    void loaderChoosesByExtension_data();
    void loaderChoosesByExtension();
    void failedLoadEmptiesThePicture();
    void picturesLoadFromAFolderNamedInAnyBytes();

private:
    // Returns the full path of `name` in the temporary folder, whether or not anything was created
    // there: with `Setup::Nothing` it names a file that does not exist.
    QString prepare(const QString& name, Setup setup, const QByteArray& content) const;

    // Replaced by `init` for each row; valid only from there on, so the data functions, which run
    // before it, cannot use it.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestPictureFile::cleanup()
{
    // Qt cannot name a folder whose name is not text, and would leave it
    // behind: the bytes of the path remove it.
    std::filesystem::remove_all(LocalPath(dir_->path()));
}

void TestPictureFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString TestPictureFile::prepare(const QString& name, Setup setup, const QByteArray& content) const
{
    const QString path = dir_->filePath(name);
    // A failure here ends the program: the QVERIFY family leaves a function by a plain `return`,
    // which one that returns a path cannot use.
    if (setup == Setup::File && !WriteFile(path, content))
        qFatal("cannot write %s", qPrintable(path));
    if (setup == Setup::Folder && !QDir().mkpath(path))
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

void TestPictureFile::openFailureMessage_data()
{
    QTest::addColumn<int>("errorCode");
    // Only the end of the message; the test puts the fixed beginning, with the path, in front of
    // it.
    QTest::addColumn<QString>("cause");

    QTest::newRow("ENOENT") << ENOENT << "Le fichier spécifié est introuvable";
    QTest::newRow("ENOTDIR") << ENOTDIR << "Le chemin d'accès spécifié est introuvable";
    QTest::newRow("EACCES") << EACCES << "Accès refusé";
    QTest::newRow("EISDIR") << EISDIR << "Accès refusé";
    QTest::newRow("EMFILE") << EMFILE << "Le système ne peut pas ouvrir le fichier";
    // Causes without a wording of their own keep the system's.
    QTest::newRow("EROFS") << EROFS << QString::fromLocal8Bit(std::strerror(EROFS));
}

void TestPictureFile::openFailureMessage()
{
    QFETCH(int, errorCode);
    QFETCH(QString, cause);
    QCOMPARE(OpenFailureMessage(QStringLiteral("/jeu/images/Pion rouge.bmp"), errorCode),
             QStringLiteral("Impossible d'ouvrir le fichier \"/jeu/images/Pion rouge.bmp\". ") + cause);
}

void TestPictureFile::bitmapFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("errorCode");  // 0: opens, but is no bitmap

    const QByteArray bitmap = Encode(SolidImage(kFixtureSize, Qt::red), "BMP");
    QTest::newRow("missing") << "absent.bmp" << Setup::Nothing << QByteArray() << ENOENT;
    QTest::newRow("a folder") << "dossier.bmp" << Setup::Folder << QByteArray() << EISDIR;
    QTest::newRow("empty") << "vide.bmp" << Setup::File << QByteArray() << 0;
    QTest::newRow("text") << "texte.bmp" << Setup::File << QByteArray("pas une image") << 0;
    // 20 bytes hold the 14-byte file header and only the first 6 bytes of the header that gives
    // the dimensions.
    QTest::newRow("cut header") << "court.bmp" << Setup::File << bitmap.left(20) << 0;
    // The reader takes a file cut in its pixels and leaves the missing rows as
    // they were in memory.
    const QByteArray larger = Encode(SolidImage(QSize(64, 48), Qt::red), "BMP");
    QTest::newRow("pixels cut in half") << "moitie.bmp" << Setup::File << larger.left(larger.size() / 2) << 0;
    QTest::newRow("last byte missing") << "court.bmp" << Setup::File << larger.chopped(1) << 0;
    // A pixel takes 4 bytes here, so exactly one is missing: 92 of the 96 pixel bytes remain. The
    // headers are whole and still announce all of them.
    QTest::newRow("with alpha, last pixel missing")
        << "alpha.bmp" << Setup::File << BitmapWithAlpha(SolidImage(kFixtureSize, Qt::red)).chopped(4) << 0;
    // The 10 bytes cut are the end mark (2) and the runs of the last two rows (2 * 4). Fourteen
    // rows remain with no end mark, and the file is refused; fewer rows followed by an end mark
    // are accepted, as a later test checks.
    QTest::newRow("runs cut short") << "rle.bmp" << Setup::File << RunLengthBitmap(kRleSide).chopped(10) << 0;
    // The format is never guessed from the content.
    QTest::newRow("a PNG named .bmp")
        << "png.bmp" << Setup::File << Encode(SolidImage(kFixtureSize, Qt::red), "PNG") << 0;
}

void TestPictureFile::bitmapFailures()
{
    QFETCH(QString, name);
    QFETCH(Setup, setup);
    QFETCH(QByteArray, content);
    QFETCH(int, errorCode);

    const QString path = prepare(name, setup, content);
    const PictureFile picture = LoadBitmapPicture(LocalPath(path));

    QVERIFY(!picture.ok());
    QVERIFY(picture.image.isNull());
    // A file that cannot be opened is reported with its path and the system's cause; one that
    // opens but holds no usable bitmap gets a fixed text without the path.
    QCOMPARE(picture.error,
             errorCode ? OpenFailureMessage(path, errorCode) : QStringLiteral("Image bitmap incorrecte"));
}

void TestPictureFile::bitmapKeepsPixelsAndAlpha_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage::Format>("format");

    const QImage opaque = QuarteredImage(kFixtureSize);
    QTest::newRow("opaque") << opaque << Encode(opaque, "BMP") << QImage::Format_RGB32;
    QImage translucent(kFixtureSize, QImage::Format_ARGB32);
    translucent.fill(qRgba(255, 0, 255, 255));
    // A fully transparent pixel that still has a colour: premultiplying by alpha on the way would
    // turn it into 0, 0, 0. It lies in row 2 of 4, so a picture loaded upside down would have it
    // in row 1.
    translucent.setPixel(1, 2, qRgba(10, 20, 30, 0));
    QTest::newRow("with alpha") << translucent << BitmapWithAlpha(translucent) << QImage::Format_ARGB32;
}

void TestPictureFile::bitmapKeepsPixelsAndAlpha()
{
    QFETCH(QImage, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage::Format, format);

    const QString path = prepare(QStringLiteral("image.bmp"), Setup::File, bytes);
    const PictureFile picture = LoadBitmapPicture(LocalPath(path));

    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.image.format(), format);
    // Images of different formats compare unequal, so the source is brought to the expected format
    // first.
    QCOMPARE(picture.image, source.convertedTo(format));
}

void TestPictureFile::runsThatStopEarlyLeaveBlackNotStaleMemory()
{
    // Two painted rows out of 16: rows 14 and 15 are expected in grey 200, and rows 0 to 13 in
    // black, though the file says nothing about them.
    constexpr int kPaintedRows = 2;
    const QString path = prepare(QStringLiteral("rle.bmp"), Setup::File, RunLengthBitmap(kPaintedRows));
    // Comes after the file is written and directly before the load, so that little else can take
    // the freed blocks first. The size and the format are those of the picture about to be read.
    DirtyFreedImageMemory(QSize(kRleSide, kRleSide), QImage::Format_Indexed8);
    const PictureFile picture = LoadBitmapPicture(LocalPath(path));

    QVERIFY2(picture.ok(), qPrintable(picture.error));
    for (int y = 0; y < kRleSide; ++y) {
        const QRgb expected =
            y >= kRleSide - kPaintedRows ? qRgb(kRleGrey, kRleGrey, kRleGrey) : qRgb(0, 0, 0);
        for (int x = 0; x < kRleSide; ++x)
            QVERIFY2(picture.image.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    }
}

void TestPictureFile::loaderChoosesByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");  // "%1" stands for the full path
    // Whether `load` alone gives the pixels. A JPEG that loads has only its size until
    // `decodePending` is called.
    QTest::addColumn<bool>("pixelsAtOnce");

    const QByteArray jpeg = Encode(SolidImage(kFixtureSize, Qt::blue), "JPG");
    const QByteArray bitmap = Encode(SolidImage(kFixtureSize, Qt::blue), "BMP");

    // The content is a good bitmap, so the refusal can only come from the name. The message keeps
    // the capitals of the extension as written.
    QTest::newRow("unknown, as written")
        << "plateau.PNG" << Setup::File << bitmap << "Extension de fichier image inconnue (.PNG)" << false;
    QTest::newRow("no extension") << "Plateau" << Setup::File << bitmap
                                  << "Extension de fichier image inconnue (.)" << false;
    QTest::newRow("JPG") << "X.JPG" << Setup::File << jpeg << "" << false;
    QTest::newRow("jpeg") << "photo.Jpeg" << Setup::File << jpeg << "" << false;
    QTest::newRow("BMP") << "Pion.BMP" << Setup::File << bitmap << "" << true;
    QTest::newRow("JPEG content named .bmp")
        << "faux.bmp" << Setup::File << jpeg << "Image bitmap incorrecte" << false;
    // The extension alone picks the reader: the bitmap goes to the JPEG one, which fails with
    // libjpeg's error for a missing start marker.
    QTest::newRow("bitmap content named .jpg")
        << "faux.jpg" << Setup::File << bitmap << JpegErrorMessage(JERR_NO_SOI) << false;
    // The message is built around "%1" because the folder is not known yet: `init` makes a new one
    // for each row, after this table is filled. The test puts the real path in its place.
    QTest::newRow("missing JPEG") << "absent.jpeg" << Setup::Nothing << QByteArray()
                                  << OpenFailureMessage(QStringLiteral("%1"), ENOENT) << false;
}

void TestPictureFile::loaderChoosesByExtension()
{
    QFETCH(QString, name);
    QFETCH(Setup, setup);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(bool, pixelsAtOnce);

    const QString path = prepare(name, setup, content);
    Picture picture;
    // `replace` changes `error` itself, but an empty text has no "%1" and stays empty, so the test
    // below still tells success from failure.
    QCOMPARE(picture.load(LocalPath(path)), error.replace(QLatin1String("%1"), path));
    if (!error.isEmpty())
        return;

    // The size is checked before decoding: for a JPEG it has to be known while the image is still
    // null.
    QCOMPARE(picture.size(), kFixtureSize);
    QCOMPARE(picture.image().isNull(), !pixelsAtOnce);
    // Also called for the bitmap, whose pixels are already there: it must report no error and
    // leave the image in place.
    QCOMPARE(picture.decodePending(), QString());
    QCOMPARE(picture.image().size(), kFixtureSize);
    QVERIFY(NearColour(picture.image().pixelColor(2, 2), Qt::blue));
}

// Loads a good bitmap first, so that there is something to lose: after the failed load neither the
// old image nor its size may remain.
void TestPictureFile::failedLoadEmptiesThePicture()
{
    Picture picture;
    const QString good =
        prepare(QStringLiteral("bon.bmp"), Setup::File, Encode(SolidImage(kFixtureSize, Qt::red), "BMP"));
    QCOMPARE(picture.load(LocalPath(good)), QString());

    QVERIFY(!picture.load(LocalPath(dir_->filePath(QStringLiteral("absent.jpg")))).isEmpty());
    QVERIFY(picture.image().isNull());
    QVERIFY(picture.size().isEmpty());
}

void TestPictureFile::picturesLoadFromAFolderNamedInAnyBytes()
{
    // The byte 0xE9 alone is no UTF-8: as text it would become another letter.
    const std::filesystem::path folder = LocalPath(dir_->path()) / "caf\xe9";
    QVERIFY(std::filesystem::create_directory(folder));
    // Written with standard streams, as a QString cannot carry this folder's name unchanged. Each
    // stream is a temporary, closed at the end of its statement, so both files are complete before
    // they are loaded.
    std::ofstream(folder / "Plateau.bmp", std::ios::binary)
        << Encode(SolidImage(kFixtureSize, Qt::red), "BMP").toStdString();
    std::ofstream(folder / "Noxe_talvor4.JPG", std::ios::binary)
        << Encode(SolidImage(kFixtureSize, Qt::blue), "JPG").toStdString();

    // Both loaders take the `std::filesystem::path` itself; a detour through text on the way to
    // the file would make these loads fail.
    const PictureFile bitmap = LoadBitmapPicture(folder / "Plateau.bmp");
    QVERIFY2(bitmap.ok(), qPrintable(bitmap.error));
    Picture jpeg;
    QCOMPARE(jpeg.load(folder / "Noxe_talvor4.JPG"), QString());
    QCOMPARE(jpeg.decodePending(), QString());
    QVERIFY(NearColour(jpeg.image().pixelColor(2, 2), Qt::blue));
}

QTEST_MAIN(TestPictureFile)
#include "PictureFileTest.moc"
