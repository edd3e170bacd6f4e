#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <filesystem>
#include <memory>

// A picture read from disk, or the loader's message when it could not be read.
struct PictureFile {
    QImage image;
    QString error;  // empty on success; shown as is by the standard error box

    bool ok() const { return error.isEmpty(); }
};

// The full path of one of the game's pictures, given relative to the folder of
// the executable, looked up afresh ("images/Plateau.bmp"). Paths stay in the file
// system's bytes: a folder's name need not be valid UTF-8, and a QString would
// not give its bytes back.
std::filesystem::path GamePicturePath(const char* relativeName);

// The picture drawn at twice the size for screens of two device pixels to a
// pixel, beside the picture at `path`: "images/Plateau@2x.bmp" for
// "images/Plateau.bmp".
std::filesystem::path DoubleSizePicturePath(const std::filesystem::path& path);

// `image` enlarged `factor` times by repeating each pixel across and down,
// never blended.
QImage PixelRepeated(const QImage& image, int factor);

// A path as messages show it.
QString DisplayPath(const std::filesystem::path& path);

// Reads a Windows bitmap (the game's .bmp pictures). Failures carry the loader's
// French messages: "Impossible d'ouvrir le fichier "<path>". <cause>" when the
// file cannot be opened, "Image bitmap incorrecte" when it is not a valid bitmap,
// a bitmap cut short included.
PictureFile LoadBitmapPicture(const std::filesystem::path& path);

// "Impossible d'ouvrir le fichier "<path>". <cause>", the cause being the
// system's description of `errorCode` (an errno value) without trailing blanks
// and full stops.
QString OpenFailureMessage(const QString& path, int errorCode);

// The whole content of a picture file, or OpenFailureMessage when it cannot be read.
struct FileBytes {
    QByteArray bytes;
    QString error;  // empty on success
};
FileBytes ReadPictureFile(const std::filesystem::path& path);

class JpegPicture;

// The content of a picture control. The loader picks the decoder by the file's
// extension, compared in lower case: "bmp" is read whole at once, "jpg" and "jpeg"
// only up to their header, their pixels waiting for the first draw.
class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Returns the loader's message, empty on success; a failed load leaves the
    // picture empty. An unknown extension fails before the file is touched.
    QString load(const std::filesystem::path& path);

    // The picture's dimensions, known as soon as it is loaded.
    QSize size() const;

    // Decodes pixels still waiting for their first draw. Returns the decoder's
    // message the one time decoding fails; the picture then stays without pixels.
    QString decodePending();

    // The pixels decoded so far: null before decodePending for a JPEG.
    const QImage& image() const { return image_; }

private:
    std::unique_ptr<JpegPicture> pending_;
    QImage image_;
};
