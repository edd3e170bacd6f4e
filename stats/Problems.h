#pragma once

namespace stats {

// Why the statistics file was not believed. The window words each one.
enum class FileProblem {
    Unreadable,    // the system would not give its bytes (an I/O error, too many open files…)
    AccessDenied,  // its permissions forbid reading it
    NotAFile,      // a folder, a pipe or a device has its name
    TooLarge,      // far more than the statistics ever take
    Empty,
    NotStatistics,  // no version line: another file, binary data
    FutureVersion,  // written by a later version of the game
    Truncated,      // it stops before its last line ends
    UnknownLine,    // a line that is not the one expected there
    BadCount,       // a count that is not a whole number
    NegativeCount,
    CountTooLarge,  // a count past what the game keeps
    Inconsistent,   // a winning streak longer than the wins it is made of
};

// Why a finished game, or a reset, did not reach the file.
enum class WriteProblem {
    Locked,       // another copy of the game kept the file too long
    NotWritable,  // the folder or the file may not be written
    DiskFull,
    WriteError,      // any other failure of the system
    FileUnreadable,  // the file could not be read, so it was left as it is
};

}  // namespace stats
