#include "platform/ExecutableFolder.h"

std::filesystem::path ExecutableFolder()
{
    // The kernel keeps this link pointing at the real file of the running program,
    // with every symbolic link on the way already resolved.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
