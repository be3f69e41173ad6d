#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/handles.h"

namespace engine::sdl {

// One typeface at every size.
class Font {
public:
    struct Line {
        Owned<SDL_Surface> glyphs;  // white
        int baseline;               // from the top
    };

    explicit Font(const std::filesystem::path& file);
    ~Font();

    // At size 1.
    double width(const std::string& text);
    Line render(const std::string& text, double pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine::sdl
