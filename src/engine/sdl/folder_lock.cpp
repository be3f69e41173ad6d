#include "engine/sdl/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/sdl/refusal.h"

namespace engine::sdl {

FolderLock::FolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (!take()) {
        throw Refusal("another copy is already running and uses " + folder_.string(), "Already running",
                      "Another copy is open, and it uses the same saved games. Go on in that one.");
    }
}

FolderLock::~FolderLock() {
    if (handle_ >= 0) close(handle_);
}

bool FolderLock::hold() {
    if (holdsTheFolderUnderItsName()) return true;
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    return take();
}

bool FolderLock::holdsTheFolderUnderItsName() const {
    struct stat held {};
    struct stat named {};
    return handle_ >= 0 && fstat(handle_, &held) == 0 && stat(folder_.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// False when another copy holds the folder, and then the one held before is still held.
bool FolderLock::take() {
    const int handle = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(handle);
        return false;
    }
    if (handle_ >= 0) close(handle_);
    handle_ = handle;
    return true;
}

}  // namespace engine::sdl
