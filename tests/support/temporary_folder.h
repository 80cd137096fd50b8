/*
 * Makes a folder with a unique name in the system's temporary place and deletes it at the end of
 * the object's life.
 */
#pragma once
/// A new, empty folder that goes with everything in it.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace brambek {

class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "brambek-test-XXXXXX") {
        // mkdtemp writes the unique ending over the X's in path_.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failure to delete does not throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace brambek
