#pragma once

#include <filesystem>

// The folder of the running executable, resolved afresh (symbolic links followed),
// so pictures and sounds are found beside it whatever the working folder.
std::filesystem::path ExecutableFolder();
