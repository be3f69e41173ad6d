#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace qv::loadsave {

// A file that is replaced in two moves, so that it is whole at every moment: the new text is first staged beside it,
// then renamed over it. A move that fails throws std::system_error, or InTheWay.
class StagedFile {
public:
    explicit StagedFile(std::filesystem::path path);

    // Returns once the text is on the disk.
    void stage(std::string_view text) const;
    void commit() const;
    // Removes a file that the game staged. Whatever else stands under the staged name, a folder, a pipe or a link, was
    // left by another program and is set aside instead.
    void discard() const;
    // Only a plain file counts, never a link.
    bool isStaged() const;

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& stagedPath() const { return stagedPath_; }

private:
    std::filesystem::path path_;
    std::filesystem::path stagedPath_;
};

// Something stands under a name that a save needs, and can be neither removed nor set aside.
struct InTheWay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps what stands under a name, whatever kind of file it is, as "<name>.bad": a plain file by a copy where it can be
// copied, anything else by moving it, a link itself rather than what it leads to. An earlier "<name>.bad" that differs
// moves on to "<name>.bad2", or to the next free number after that. Throws InTheWay where what is there cannot be kept,
// or std::system_error where the folder itself cannot be written.
void setAside(const std::filesystem::path& file);

}  // namespace qv::loadsave
