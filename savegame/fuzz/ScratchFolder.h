#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A folder of one input's own in the working folder, removed with everything in
// it once the input has been checked. libFuzzer ends a run without running the
// exit handlers, so a folder for the whole run would be left behind.
class ScratchFolder {
public:
    // `name`: the start of the folder's name, six random characters follow.
    explicit ScratchFolder(const char* name)
    {
        std::string pattern = (std::filesystem::current_path() / (std::string(name) + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("no scratch folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
