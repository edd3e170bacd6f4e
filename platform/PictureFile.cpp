#include "platform/PictureFile.h"

#include "platform/ExecutableFolder.h"
#include "platform/JpegPicture.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// The system's own descriptions of the causes a picture file can fail to open for,
// worded as the player knows them; anything rarer falls back to strerror.
QString SystemErrorText(int errorCode)
{
    switch (errorCode) {
    case ENOENT:
        return QStringLiteral("Le fichier spécifié est introuvable.");
    case ENOTDIR:
        return QStringLiteral("Le chemin d'accès spécifié est introuvable.");
    case EACCES:
    case EPERM:
    case EISDIR:  // a folder where a file was expected cannot be opened as one
        return QStringLiteral("Accès refusé.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Le système ne peut pas ouvrir le fichier.");
    case ENAMETOOLONG:
        return QStringLiteral("Le nom de fichier ou l'extension est trop long.");
    case ELOOP:
        return QStringLiteral("Le nom du fichier ne peut pas être résolu par le système.");
    case EIO:
        return QStringLiteral("La demande n'a pas pu être exécutée en raison d'une erreur d'E/S de périphérique.");
    case ENOMEM:
        return QStringLiteral("Mémoire insuffisante pour traiter cette commande.");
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

constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

QString GamePicturePath(const char* relativeName)
{
    return QString::fromStdString((ExecutableFolder() / relativeName).string());
}

QString OpenFailureMessage(const QString& path, int errorCode)
{
    return QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2")
        .arg(path, WithoutTrailingStops(SystemErrorText(errorCode)));
}

FileBytes ReadPictureFile(const QString& path)
{
    // Plain stdio rather than QFile: the message needs the system's errno.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(
        std::fopen(QFile::encodeName(path).constData(), "rbe"), &std::fclose);
    if (!file)
        return {{}, OpenFailureMessage(path, errno)};

    FileBytes result;
    std::array<char, kReadChunk> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
        result.bytes.append(chunk.data(), static_cast<qsizetype>(count));
    // A folder opens like a file here and only fails on the first read (EISDIR).
    if (std::ferror(file.get()))
        return {{}, OpenFailureMessage(path, errno)};
    return result;
}

PictureFile LoadBitmapPicture(const QString& path)
{
    FileBytes file = ReadPictureFile(path);
    if (!file.error.isEmpty())
        return {{}, file.error};

    // The format is named, never guessed: a bitmap file holding anything else is damaged.
    QImage image;
    if (!image.loadFromData(file.bytes, "BMP"))
        return {{}, QStringLiteral("Image bitmap incorrecte")};
    return {image.convertedTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32), {}};
}

Picture::Picture() = default;
Picture::~Picture() = default;

QString Picture::load(const QString& path)
{
    pending_.reset();
    image_ = QImage();

    const QString extension = QFileInfo(path).suffix();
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
    return QStringLiteral("Extension de fichier image inconnue (.%1)").arg(extension);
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
