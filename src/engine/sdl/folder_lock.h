#pragma once

#include <filesystem>

namespace engine::sdl {

// Keeps other copies of the app out of a folder. It leaves no file behind, ends with the process however that ends,
// and is not handed down to programs that the app starts.
class FolderLock {
public:
    // Throws a Refusal when another copy holds the folder. Where the file system cannot lock, it holds nothing.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int handle_;
};

}  // namespace engine::sdl
