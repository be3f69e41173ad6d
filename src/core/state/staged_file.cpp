#include "core/state/staged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace qv::loadsave {
namespace {

void check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : handle_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        check(handle_ >= 0);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle_ >= 0) ::close(handle_);
    }

    void write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = ::write(handle_, text.data(), text.size());
            check(written >= 0 || errno == EINTR);
            if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void syncAndClose() {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        check(::fsync(handle_) == 0 || errno == EINVAL);
        check(::close(std::exchange(handle_, -1)) == 0);
    }

private:
    int handle_;
};

}  // namespace

StagedFile::StagedFile(std::filesystem::path path) : path_(std::move(path)), stagedPath_(path_.string() + ".tmp") {}

void StagedFile::stage(std::string_view text) const {
    std::filesystem::create_directories(path_.parent_path());
    // Made new, so that nothing left under the name, be it a link or a file that is open elsewhere, is written through.
    discard();
    OpenFile file(stagedPath_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    file.write(text);
    file.syncAndClose();
}

void StagedFile::commit() const {
    check(std::rename(stagedPath_.c_str(), path_.c_str()) == 0);
    OpenFile(path_.parent_path(), O_RDONLY | O_DIRECTORY).syncAndClose();
}

void StagedFile::discard() const { check(::unlink(stagedPath_.c_str()) == 0 || errno == ENOENT); }

bool StagedFile::isStaged() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(stagedPath_, ignored));
}

}  // namespace qv::loadsave
