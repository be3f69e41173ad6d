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
    try {
        handle_ = lock();
    } catch (const std::system_error& fault) {
        throw Refusal("cannot lock " + shown(folder_) + ": " + fault.code().message(), "Saved games out of reach",
                      "The games are saved in " + shown(folder_) + ", but that folder cannot be read.");
    }
    if (handle_ < 0) {
        throw Refusal("another copy is already running and uses " + folder_.string(), "Already running",
                      "Another copy is open, and it uses the same saved games. Go on in that one.");
    }
}

FolderLock::~FolderLock() {
    if (handle_ >= 0) close(handle_);
}

// A folder that another copy has held is that copy's for the rest of the run, also once that copy has closed: its saves
// are there, and this copy would write over them.
FolderHold FolderLock::hold(const OwnFolder& isOwn) {
    if (lostToAnother_) return FolderHold::Taken;
    if (holdsTheFolderUnderItsName()) return FolderHold::Held;
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    const int handle = lock();
    if (handle < 0) {
        lostToAnother_ = true;
        return FolderHold::Taken;
    }
    // Locked while it is judged, so that no copy starts on it meanwhile; let go where it is not ours, or the copy that
    // it belongs to could not start on it.
    if (isOwn && !isOwn(folder_)) {
        close(handle);
        return FolderHold::Replaced;
    }
    if (handle_ >= 0) close(handle_);
    handle_ = handle;
    return FolderHold::Held;
}

bool FolderLock::holdsTheFolderUnderItsName() const {
    struct stat held {};
    struct stat named {};
    return handle_ >= 0 && fstat(handle_, &held) == 0 && stat(folder_.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The lock is taken on the folder itself, which takes a handle that may read it: one that may only find the folder
// cannot be locked. So a folder that may be written but not read is out of reach, rather than left unlocked for a
// second copy. Only a file system that cannot lock at all leaves the folder unlocked. Gives the handle that holds the
// folder, or -1 where another copy holds it.
int FolderLock::lock() const {
    const int handle = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + shown(folder_));
    if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(handle);
        return -1;
    }
    return handle;
}

}  // namespace engine::sdl
