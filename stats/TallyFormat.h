#pragma once

#include "stats/Problems.h"
#include "stats/Tally.h"

#include <QByteArray>
#include <QByteArrayView>

#include <variant>

namespace stats {

inline constexpr int kFormatVersion = 1;
// A file holds about 5 KiB of counts; one past this size is refused unread.
inline constexpr qsizetype kMaxFileBytes = 64 * 1024;

// The file's bytes: the version line, then one line per count, LF-ended, in a
// fixed order (listed in the README).
QByteArray FormatTally(const Tally& tally);

// Reads a whole file's bytes: either every count, consistent, or why not. Only
// the exact lines FormatTally writes are taken, numbers without a sign.
std::variant<Tally, FileProblem> ParseTally(QByteArrayView bytes);

}  // namespace stats
