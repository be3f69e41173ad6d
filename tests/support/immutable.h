#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace qv::test {

// While it lives, a file or folder can be neither changed, moved nor removed, by the superuser neither. Only the
// superuser can make one, and only on some file systems, so `made()` says whether it worked.
class Immutable {
public:
    explicit Immutable(const std::filesystem::path& file)
        : handle_(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)), made_(mark(true)) {}
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable() {
        if (made_) mark(false);
        if (handle_ >= 0) close(handle_);
    }

    bool made() const { return made_; }

private:
    bool mark(bool immutable) const {
        int flags = 0;
        if (handle_ < 0 || ioctl(handle_, FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(handle_, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int handle_;
    bool made_;
};

}  // namespace qv::test
