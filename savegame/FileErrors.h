#pragma once

#include <QCoreApplication>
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
        return QCoreApplication::translate("SavedGame", "Fichier introuvable");
    case FileError::BadName:
        return QCoreApplication::translate("SavedGame", "Nom de fichier incorrect");
    case FileError::TooManyOpenFiles:
        return QCoreApplication::translate("SavedGame", "Trop de fichiers ouverts");
    case FileError::AccessDenied:
        return QCoreApplication::translate("SavedGame", "Accès au fichier refusé");
    case FileError::ReadPastEnd:
        return QCoreApplication::translate("SavedGame", "Lecture au-delà de la fin de fichier");
    case FileError::DiskFull:
        return QCoreApplication::translate("SavedGame", "Disque plein");
    case FileError::BadNumber:
        return QCoreApplication::translate("SavedGame", "Saisie numérique incorrecte");
    }
    Q_UNREACHABLE();
    return {};
}

// The message for a failed system call, from its errno: one of the codes above
// where one fits, "Erreur E/S <errno>" otherwise (mapping in SavedGameFile.cpp).
QString MessageForErrno(int errnoValue);
