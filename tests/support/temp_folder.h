#pragma once
// A fresh empty folder under the system's temporary folder for one test, removed with the
// object. Its name holds a purpose, the process id and a counter, so tests running in parallel
// processes or one after the other never share a folder.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace test_support {

class TempFolder {
  public:
    explicit TempFolder(const std::string& purpose) {
        static std::atomic<int> counter{0};
        path_ =
            std::filesystem::temp_directory_path() /
            ("qbx_" + purpose + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;  // a test may have removed it already
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace test_support
