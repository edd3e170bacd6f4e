/*
 * Checks that ExecutableFolder() names the real folder of the running program, both for this test
 * and for a helper started through a symbolic link.
 */
#include "platform/ExecutableFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram)
{
    EXPECT_EQ(ExecutableFolder(), fs::canonical(TEST_BINARY_FOLDER));
}

// What the helper prints when started through `command`.
std::string OutputOf(const std::string& command)
{
    // The unique_ptr closes the pipe with pclose; a failed popen leaves it null, and the output
    // stays empty.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char chunk[256];
    while (pipe && fgets(chunk, sizeof chunk, pipe.get()))
        output += chunk;
    return output;
}

TEST(ExecutableFolder, FollowsSymbolicLinksToTheProgram)
{
    // mkdtemp replaces the six X's in place, so pattern then holds the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "talvor4-link-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path link = fs::path(pattern) / "game";
    fs::create_symlink(PRINT_EXECUTABLE_FOLDER, link);

    const std::string printed = OutputOf(link.string());
    fs::remove_all(pattern);

    EXPECT_EQ(printed, fs::canonical(PRINT_EXECUTABLE_FOLDER).parent_path().string() + "\n");
}

}  // namespace
