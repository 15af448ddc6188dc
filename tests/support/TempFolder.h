#pragma once
// A fresh folder under the system's temporary one, removed with everything in it at the end.
//
//     TempFolder folder;
//     engine::DataFolder::SetMain(folder.path());
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "curbstorm-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace test_support
