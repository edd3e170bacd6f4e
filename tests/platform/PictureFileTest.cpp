#include "PictureFixtures.h"

#include "platform/JpegPicture.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <jerror.h>

namespace {

// How a table row prepares the file it then loads.
enum class Setup { Nothing, File, Folder };

const QSize kFixtureSize(6, 4);

}  // namespace

Q_DECLARE_METATYPE(Setup)

class TestPictureFile : public QObject {
    Q_OBJECT

private slots:
    void init();

    void openFailureMessage_data();
    void openFailureMessage();
    void bitmapFailures_data();
    void bitmapFailures();
    void bitmapKeepsPixelsAndAlpha_data();
    void bitmapKeepsPixelsAndAlpha();
    void loaderChoosesByExtension_data();
    void loaderChoosesByExtension();
    void failedLoadEmptiesThePicture();

private:
    QString prepare(const QString& name, Setup setup, const QByteArray& content) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestPictureFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString TestPictureFile::prepare(const QString& name, Setup setup, const QByteArray& content) const
{
    const QString path = dir_->filePath(name);
    if (setup == Setup::File && !WriteFile(path, content))
        qFatal("cannot write %s", qPrintable(path));
    if (setup == Setup::Folder && !QDir().mkpath(path))
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

void TestPictureFile::openFailureMessage_data()
{
    QTest::addColumn<int>("errorCode");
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
    QTest::newRow("cut header") << "court.bmp" << Setup::File << bitmap.left(20) << 0;
    // The format is never guessed from the content.
    QTest::newRow("a PNG named .bmp") << "png.bmp" << Setup::File << Encode(SolidImage(kFixtureSize, Qt::red), "PNG")
                                      << 0;
}

void TestPictureFile::bitmapFailures()
{
    QFETCH(QString, name);
    QFETCH(Setup, setup);
    QFETCH(QByteArray, content);
    QFETCH(int, errorCode);

    const QString path = prepare(name, setup, content);
    const PictureFile picture = LoadBitmapPicture(path);

    QVERIFY(!picture.ok());
    QVERIFY(picture.image.isNull());
    QCOMPARE(picture.error, errorCode ? OpenFailureMessage(path, errorCode) : QStringLiteral("Image bitmap incorrecte"));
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
    translucent.setPixel(1, 2, qRgba(10, 20, 30, 0));
    QTest::newRow("with alpha") << translucent << BitmapWithAlpha(translucent) << QImage::Format_ARGB32;
}

void TestPictureFile::bitmapKeepsPixelsAndAlpha()
{
    QFETCH(QImage, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage::Format, format);

    const QString path = prepare(QStringLiteral("image.bmp"), Setup::File, bytes);
    const PictureFile picture = LoadBitmapPicture(path);

    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.image.format(), format);
    QCOMPARE(picture.image, source.convertedTo(format));
}

void TestPictureFile::loaderChoosesByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");  // "%1" stands for the full path
    QTest::addColumn<bool>("pixelsAtOnce");

    const QByteArray jpeg = Encode(SolidImage(kFixtureSize, Qt::blue), "JPG");
    const QByteArray bitmap = Encode(SolidImage(kFixtureSize, Qt::blue), "BMP");

    QTest::newRow("unknown, as written") << "plateau.PNG" << Setup::File << bitmap
                                         << "Extension de fichier image inconnue (.PNG)" << false;
    QTest::newRow("no extension") << "Plateau" << Setup::File << bitmap << "Extension de fichier image inconnue (.)"
                                  << false;
    QTest::newRow("JPG") << "X.JPG" << Setup::File << jpeg << "" << false;
    QTest::newRow("jpeg") << "photo.Jpeg" << Setup::File << jpeg << "" << false;
    QTest::newRow("BMP") << "Pion.BMP" << Setup::File << bitmap << "" << true;
    QTest::newRow("JPEG content named .bmp") << "faux.bmp" << Setup::File << jpeg << "Image bitmap incorrecte" << false;
    QTest::newRow("bitmap content named .jpg") << "faux.jpg" << Setup::File << bitmap << JpegErrorMessage(JERR_NO_SOI)
                                               << false;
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
    QCOMPARE(picture.load(path), error.replace(QLatin1String("%1"), path));
    if (!error.isEmpty())
        return;

    QCOMPARE(picture.size(), kFixtureSize);
    QCOMPARE(picture.image().isNull(), !pixelsAtOnce);
    QCOMPARE(picture.decodePending(), QString());
    QCOMPARE(picture.image().size(), kFixtureSize);
    QVERIFY(NearColour(picture.image().pixelColor(2, 2), Qt::blue));
}

void TestPictureFile::failedLoadEmptiesThePicture()
{
    Picture picture;
    const QString good = prepare(QStringLiteral("bon.bmp"), Setup::File, Encode(SolidImage(kFixtureSize, Qt::red), "BMP"));
    QCOMPARE(picture.load(good), QString());

    QVERIFY(!picture.load(dir_->filePath(QStringLiteral("absent.jpg"))).isEmpty());
    QVERIFY(picture.image().isNull());
    QVERIFY(picture.size().isEmpty());
}

QTEST_MAIN(TestPictureFile)
#include "PictureFileTest.moc"
