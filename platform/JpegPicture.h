#pragma once

#include "platform/PictureFile.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <filesystem>

// A JPEG file decoded with libjpeg in two steps: the whole file and its header are
// read when it is loaded, the pixels only when the picture is first drawn.
class JpegPicture {
public:
    // Reads the file and its header. Returns the loader's message, empty on success:
    // OpenFailureMessage, or "Erreur JPEG #<code>" for a damaged header.
    QString load(const std::filesystem::path& path);

    QSize size() const { return size_; }

    // The pixels in QImage::Format_RGB32, or "Erreur JPEG #<code>" for damaged image
    // data, including damage the decoder would only warn about.
    PictureFile decode() const;

private:
    QByteArray data_;
    QSize size_;
};

// "Erreur JPEG #<code>", the code being one of libjpeg's message codes (jerror.h).
QString JpegErrorMessage(int messageCode);
