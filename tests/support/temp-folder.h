// A scratch folder for tests that read and write real files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// A fresh folder below the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
public:
    // Makes the folder; prefix starts its name, to tell whose it is when a
    // crashed test leaves it behind. Path() of a folder that could not be
    // made names nothing that exists.
    explicit TempFolder(const char* prefix = "tavel-test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of `relative` inside the folder.
    std::string Path(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};
