#pragma once

#include <filesystem>
#include <string_view>

namespace qv::loadsave {

// A file that is replaced in two moves, so that it is whole at every moment: the new text is first staged beside it,
// then renamed over it. A move that fails throws std::system_error.
class StagedFile {
public:
    explicit StagedFile(std::filesystem::path path);

    // Returns once the text is on the disk.
    void stage(std::string_view text) const;
    void commit() const;
    // Removes whatever stands under the staged name, a link itself rather than what it leads to.
    void discard() const;
    // Only a plain file counts, never a link.
    bool isStaged() const;

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& stagedPath() const { return stagedPath_; }

private:
    std::filesystem::path path_;
    std::filesystem::path stagedPath_;
};

}  // namespace qv::loadsave
