#pragma once

#include <QString>

// The title start-up gives the application: the caption of every message box.
inline constexpr char kApplicationTitle[] = "Talvor4";

// The title before start-up sets kApplicationTitle: the running executable's file
// name (see ApplicationTitleFromFileName).
QString DefaultApplicationTitle();

// A file name cut at its first '.', in lower case after its first letter, which
// keeps its case: "TALVOR4.EXE" gives "Talvor4", "talvor4" stays "talvor4".
QString ApplicationTitleFromFileName(const QString& fileName);
