// A new empty folder that is removed with all its contents at the end of the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vexa {

class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "vexa-XXXXXX") {
        if (!mkdtemp(path_.data())) std::abort();
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vexa
