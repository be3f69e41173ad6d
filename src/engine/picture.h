#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

// A picture file, or one frame of it. Frames are measured in the file's plain variant.
struct Picture {
    Picture() = default;
    Picture(const char* name) : file(name) {}
    Picture(std::string name, Bounds part = {}) : file(std::move(name)), frame(part) {}

    std::string file;
    Bounds frame;  // empty for the whole file
};

// A picture file cut into frames, which count from 1.
class ImageSheet {
public:
    // Even frames, row by row.
    constexpr ImageSheet(std::string_view file, Size frameSize, int columns)
        : file_(file), frameSize_(frameSize), columns_(columns) {}
    // Listed frames. The list must outlive the sheet.
    constexpr ImageSheet(std::string_view file, std::span<const Bounds> frames) : file_(file), frames_(frames) {}

    Picture operator[](int frame) const;

private:
    std::string_view file_;
    Size frameSize_;
    int columns_ = 1;
    std::span<const Bounds> frames_;
};

}  // namespace engine
