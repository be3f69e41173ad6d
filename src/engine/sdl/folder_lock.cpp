#include "engine/sdl/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/sdl/refusal.h"

namespace engine::sdl {
namespace {

// As the player would write it, without the slash that SDL leaves at the end.
std::string shown(const std::filesystem::path& folder) { return (folder / "").parent_path().string(); }

}  // namespace

FolderLock::FolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {
    bool taken = false;
    try {
        taken = take();
    } catch (const std::system_error& fault) {
        throw Refusal("cannot lock " + shown(folder_) + ": " + fault.code().message(), "Saved games out of reach",
                      "The games are saved in " + shown(folder_) + ", but that folder cannot be read.");
    }
    if (!taken) {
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

// The lock is taken on the folder itself, which takes a handle that may read it: one that may only find the folder
// cannot be locked. So a folder that may be written but not read is out of reach, rather than left unlocked for a
// second copy. Only a file system that cannot lock at all leaves the folder unlocked.
bool FolderLock::take() {
    const int handle = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + shown(folder_));
    if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(handle);
        return false;
    }
    if (handle_ >= 0) close(handle_);
    handle_ = handle;
    return true;
}

}  // namespace engine::sdl
