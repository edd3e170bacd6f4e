#pragma once

#include <QString>

// The input/output error codes of the save and load commands; each has its
// own text for the player, every other code shows as "Erreur E/S <code>".
enum class FileError : int {
    NotFound = 2,
    BadName = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    ReadPastEnd = 100,
    DiskFull = 101,
    BadNumber = 106,
};

inline QString FileErrorMessage(FileError error)
{
    switch (error) {
    case FileError::NotFound:
        return QStringLiteral("Fichier introuvable");
    case FileError::BadName:
        return QStringLiteral("Nom de fichier incorrect");
    case FileError::TooManyOpenFiles:
        return QStringLiteral("Trop de fichiers ouverts");
    case FileError::AccessDenied:
        return QStringLiteral("Accès au fichier refusé");
    case FileError::ReadPastEnd:
        return QStringLiteral("Lecture au-delà de la fin de fichier");
    case FileError::DiskFull:
        return QStringLiteral("Disque plein");
    case FileError::BadNumber:
        return QStringLiteral("Saisie numérique incorrecte");
    }
    Q_UNREACHABLE();
    return {};
}

// The message for a failed system call, from its errno: one of the codes above
// where one fits, "Erreur E/S <errno>" otherwise (mapping in SavedGameFile.cpp).
QString MessageForErrno(int errnoValue);
