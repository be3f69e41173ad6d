#pragma once

#include <filesystem>

#include "engine/system.h"

namespace engine::sdl {

// Keeps other copies of the app out of a folder. It leaves no file behind, ends with the process however that ends,
// and is not handed down to programs that the app starts.
class FolderLock {
public:
    // Throws a Refusal when another copy holds the folder, or when the folder cannot be opened to lock it, as one that
    // may be written but not read cannot. Where the file system cannot lock, it holds nothing.
    explicit FolderLock(std::filesystem::path folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Where the folder was moved away, makes it again and locks it again; where it was replaced, locks the new one
    // if `isOwn` takes it for ours. Once another copy has held the one under the name, it is never held, nor made or
    // opened, again. Where a folder is not held, the one held before still is. Throws std::system_error where no
    // folder can be opened under the name, as where a link that leads nowhere or a file stands there.
    FolderHold hold(const OwnFolder& isOwn);

private:
    bool holdsTheFolderUnderItsName() const;
    int lock() const;

    std::filesystem::path folder_;
    int handle_ = -1;
    bool lostToAnother_ = false;
};

}  // namespace engine::sdl
