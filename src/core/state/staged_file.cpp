#include "core/state/staged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace qv::loadsave {
namespace {

namespace fs = std::filesystem;

void check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : handle_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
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
        // Some file systems cannot sync, and say so with EINVAL.
        check(::fsync(handle_) == 0 || errno == EINVAL);
        check(::close(std::exchange(handle_, -1)) == 0);
    }

private:
    int handle_;
};

// Whatever kind of file stands under the name, a link that leads nowhere too.
bool isTaken(const fs::path& name) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(name, ignored));
}

bool isPlainFile(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(file, ignored));
}

// Reads nothing but plain files, so that no pipe can hold the game up.
bool areAlike(const fs::path& one, const fs::path& other) {
    if (!isPlainFile(one) || !isPlainFile(other)) return false;
    std::ifstream first(one, std::ios::binary), second(other, std::ios::binary);
    using Bytes = std::istreambuf_iterator<char>;
    return first && second && std::equal(Bytes(first), Bytes(), Bytes(second), Bytes());
}

// Where a name cannot be moved though its folder can be written, as a file made immutable cannot, that name is in the
// way. Otherwise the folder is at fault.
void moveOrSayWhy(const fs::path& from, const fs::path& to) {
    std::error_code fault;
    fs::rename(from, to, fault);
    if (!fault) return;
    if (eaccess(from.parent_path().c_str(), W_OK) != 0) throw std::system_error(fault);
    throw InTheWay(from.filename().string() + " is in the way and cannot be set aside");
}

// Frees "<name>.bad" for what stands under the name. The earlier one may be all that is left of a game.
fs::path makeRoomToKeep(const fs::path& file) {
    const std::string bad = file.string() + ".bad";
    if (isTaken(bad)) {
        int number = 2;
        while (isTaken(bad + std::to_string(number))) ++number;
        moveOrSayWhy(bad, bad + std::to_string(number));
    }
    return bad;
}

}  // namespace

StagedFile::StagedFile(fs::path path) : path_(std::move(path)), stagedPath_(path_.string() + ".tmp") {}

void StagedFile::stage(std::string_view text) const {
    fs::create_directories(path_.parent_path());
    // Made new, so that nothing left under the name, be it a link or a file that is open elsewhere, is written through.
    discard();
    OpenFile file(stagedPath_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    file.write(text);
    file.syncAndClose();
}

// Once the rename has landed the file is in place, and syncing its folder only hurries that to the disk. A folder that
// may be written but not read cannot even be opened for it, so nothing that goes wrong there fails the save.
void StagedFile::commit() const {
    check(std::rename(stagedPath_.c_str(), path_.c_str()) == 0);
    const int folder = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

void StagedFile::discard() const {
    if (isStaged() && (::unlink(stagedPath_.c_str()) == 0 || errno == ENOENT)) return;
    if (isTaken(stagedPath_)) moveOrSayWhy(stagedPath_, makeRoomToKeep(stagedPath_));
}

bool StagedFile::isStaged() const { return isPlainFile(stagedPath_); }

void setAside(const fs::path& file) {
    if (!isTaken(file)) return;
    const fs::path bad = file.string() + ".bad";
    if (areAlike(file, bad)) return;
    makeRoomToKeep(file);
    std::error_code notCopied;
    if (!isPlainFile(file) || !fs::copy_file(file, bad, notCopied)) moveOrSayWhy(file, bad);
}

}  // namespace qv::loadsave
