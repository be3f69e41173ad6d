#include "engine/sdl/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/sdl/refusal.h"

namespace engine::sdl {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : handle_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (handle_ >= 0 && flock(handle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(handle_);
        throw Refusal("another copy is already running and uses " + folder.string(), "Already running",
                      "Another copy is open, and it uses the same saved games. Go on in that one.");
    }
}

FolderLock::~FolderLock() {
    if (handle_ >= 0) close(handle_);
}

}  // namespace engine::sdl
