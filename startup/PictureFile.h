#pragma once

#include <QImage>
#include <QString>

// A picture read from disk, or the loader's message when it could not be read.
struct PictureFile {
    QImage image;
    QString error;  // empty on success; shown as is by the standard error box

    bool ok() const { return error.isEmpty(); }
};

// Reads a Windows bitmap (the game's .bmp pictures). Failures carry the loader's
// French messages: "Impossible d'ouvrir le fichier "<path>". <cause>" when the
// file cannot be opened, "Image bitmap incorrecte" when it is not a valid bitmap.
PictureFile LoadBitmapPicture(const QString& path);

// "Impossible d'ouvrir le fichier "<path>". <cause>", the cause being the
// system's description of `errorCode` (an errno value) without trailing blanks
// and full stops.
QString OpenFailureMessage(const QString& path, int errorCode);
