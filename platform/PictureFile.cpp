#include "platform/PictureFile.h"

#include "platform/ExecutableFolder.h"
#include "platform/JpegPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The system's own descriptions of the causes a picture file can fail to open for,
// worded as the player knows them; anything rarer falls back to strerror.
QString SystemErrorText(int errorCode)
{
    switch (errorCode) {
    case ENOENT:
        return QCoreApplication::translate("PictureFile", "Le fichier spécifié est introuvable.");
    case ENOTDIR:
        return QCoreApplication::translate("PictureFile", "Le chemin d'accès spécifié est introuvable.");
    case EACCES:
    case EPERM:
    case EISDIR:  // a folder where a file was expected cannot be opened as one
        return QCoreApplication::translate("PictureFile", "Accès refusé.");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("PictureFile", "Le système ne peut pas ouvrir le fichier.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("PictureFile", "Le nom de fichier ou l'extension est trop long.");
    case ELOOP:
        return QCoreApplication::translate("PictureFile",
                                           "Le nom du fichier ne peut pas être résolu par le système.");
    case EIO:
        return QCoreApplication::translate(
            "PictureFile",
            "La demande n'a pas pu être exécutée en raison d'une erreur d'E/S de périphérique.");
    case ENOMEM:
        return QCoreApplication::translate("PictureFile",
                                           "Mémoire insuffisante pour traiter cette commande.");
    default:
        return QString::fromLocal8Bit(std::strerror(errorCode));
    }
}

QString WithoutTrailingStops(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1].isSpace() || text[end - 1] == QLatin1Char('.')))
        --end;
    text.truncate(end);
    return text;
}

constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

// The parts of a bitmap's headers that say how long its pixel data is.
constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kCoreHeaderSize = 12;  // the oldest header, with 16-bit dimensions
constexpr qsizetype kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;
constexpr qsizetype kBitFieldsMasks = 12;
constexpr qsizetype kAlphaBitFieldsMasks = 16;
constexpr int kMaxPaletteBits = 8;

template <typename T>
T LittleEndianAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// False when the file ends before the pixel data its headers announce. The image
// reader would take such a file and leave the missing rows as it found them.
// Headers the reader refuses anyway are left to it.
bool HoldsAllItsPixels(const QByteArray& bytes)
{
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize)
        return true;
    const auto offBits = LittleEndianAt<std::uint32_t>(bytes, 10);
    const auto headerSize = LittleEndianAt<std::uint32_t>(bytes, kFileHeaderSize);
    std::int64_t width = 0, height = 0, bitCount = 0, paletteEntry = 4, colours = 0, imageSize = 0, masks = 0;
    std::uint32_t compression = kUncompressed;
    if (headerSize == kCoreHeaderSize) {
        width = LittleEndianAt<std::uint16_t>(bytes, 18);     // bcWidth
        height = LittleEndianAt<std::uint16_t>(bytes, 20);    // bcHeight
        bitCount = LittleEndianAt<std::uint16_t>(bytes, 24);  // bcBitCount
        paletteEntry = 3;
    } else if (headerSize >= kInfoHeaderSize && bytes.size() >= kFileHeaderSize + kInfoHeaderSize) {
        width = LittleEndianAt<std::int32_t>(bytes, 18);                           // biWidth
        height = std::abs(std::int64_t{LittleEndianAt<std::int32_t>(bytes, 22)});  // biHeight, < 0: top down
        bitCount = LittleEndianAt<std::uint16_t>(bytes, 28);                       // biBitCount
        compression = LittleEndianAt<std::uint32_t>(bytes, 30);                    // biCompression
        imageSize = LittleEndianAt<std::uint32_t>(bytes, 34);                      // biSizeImage
        colours = LittleEndianAt<std::uint32_t>(bytes, 46);                        // biClrUsed
        if (headerSize == kInfoHeaderSize && compression == kBitFields)
            masks = kBitFieldsMasks;
        if (headerSize == kInfoHeaderSize && compression == kAlphaBitFields)
            masks = kAlphaBitFieldsMasks;
    } else {
        return true;
    }
    // Only bitmaps of 8 bits or fewer per pixel have a palette.
    if (bitCount > kMaxPaletteBits)
        colours = 0;
    else if (colours == 0)
        colours = std::int64_t{1} << bitCount;
    // The pixels start where the file header says, and never inside the palette.
    const std::int64_t start =
        std::max<std::int64_t>(offBits, kFileHeaderSize + headerSize + masks + colours * paletteEntry);
    const std::int64_t available = bytes.size() - start;
    if (available < 0)
        return false;
    if (compression == kRle8 || compression == kRle4)
        return available >= imageSize;
    if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields)
        return true;
    // Rows are padded to whole 32-bit words.
    const std::int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
    return rowBytes <= 0 || available / rowBytes >= height;
}

// Decodes into an image cleared beforehand: the reader fills an image of the right
// size and format that it is given, and run-length data may skip pixels or stop
// early, which would otherwise show whatever the memory held.
QImage ReadBitmap(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    // A bitmap stored top down gives its height as a negative number.
    const QSize size(reader.size().width(), std::abs(reader.size().height()));
    // Within the reader's own allocation limit, as it would allocate the image itself.
    QImage image;
    if (!QImageIOHandler::allocateImage(size, reader.imageFormat(), &image))
        return {};
    image.fill(0);
    if (!reader.read(&image))
        return {};
    return image;
}

}  // namespace

std::filesystem::path GamePicturePath(const char* relativeName)
{
    return ExecutableFolder() / relativeName;
}

std::filesystem::path DoubleSizePicturePath(const std::filesystem::path& path)
{
    std::filesystem::path larger = path;
    larger.replace_filename(path.stem().native() + "@2x" + path.extension().native());
    return larger;
}

QImage PixelRepeated(const QImage& image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString DisplayPath(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
}

QString OpenFailureMessage(const QString& path, int errorCode)
{
    return QCoreApplication::translate("PictureFile", "Impossible d'ouvrir le fichier \"%1\". %2")
        .arg(path, WithoutTrailingStops(SystemErrorText(errorCode)));
}

FileBytes ReadPictureFile(const std::filesystem::path& path)
{
    // Plain stdio rather than QFile: the message needs the system's errno.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rbe"),
                                                                  &std::fclose);
    if (!file)
        return {{}, OpenFailureMessage(DisplayPath(path), errno)};

    FileBytes result;
    std::array<char, kReadChunk> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
        result.bytes.append(chunk.data(), static_cast<qsizetype>(count));
    // A folder opens like a file here and only fails on the first read (EISDIR).
    if (std::ferror(file.get()))
        return {{}, OpenFailureMessage(DisplayPath(path), errno)};
    return result;
}

PictureFile LoadBitmapPicture(const std::filesystem::path& path)
{
    FileBytes file = ReadPictureFile(path);
    if (!file.error.isEmpty())
        return {{}, file.error};

    // The format is named, never guessed: a bitmap file holding anything else is damaged.
    const QString damaged = QCoreApplication::translate("PictureFile", "Image bitmap incorrecte");
    if (!HoldsAllItsPixels(file.bytes))
        return {{}, damaged};
    const QImage image = ReadBitmap(std::move(file.bytes));
    if (image.isNull())
        return {{}, damaged};
    return {image.convertedTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32), {}};
}

Picture::Picture() = default;
Picture::~Picture() = default;

QString Picture::load(const std::filesystem::path& path)
{
    pending_.reset();
    image_ = QImage();

    const QString extension = QFileInfo(DisplayPath(path)).suffix();
    const QString lowered = extension.toLower();
    if (lowered == QLatin1String("bmp")) {
        PictureFile bitmap = LoadBitmapPicture(path);
        image_ = std::move(bitmap.image);
        return bitmap.error;
    }
    if (lowered == QLatin1String("jpg") || lowered == QLatin1String("jpeg")) {
        auto jpeg = std::make_unique<JpegPicture>();
        QString error = jpeg->load(path);
        if (error.isEmpty())
            pending_ = std::move(jpeg);
        return error;
    }
    return QCoreApplication::translate("PictureFile", "Extension de fichier image inconnue (.%1)")
        .arg(extension);
}

QSize Picture::size() const
{
    return pending_ ? pending_->size() : image_.size();
}

QString Picture::decodePending()
{
    if (!pending_)
        return {};
    PictureFile decoded = pending_->decode();
    pending_.reset();
    image_ = std::move(decoded.image);
    return decoded.error;
}
