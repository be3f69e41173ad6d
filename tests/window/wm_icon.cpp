// Prints a picture as xprop prints the icon of a window that shows it, for the real window's test to compare: the
// width, the height, and then each pixel as 0xAARRGGBB, row by row.
//
//   quarvelia-wm-icon PICTURE
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/sdl/handles.h"

namespace {

using engine::sdl::own;

std::vector<std::uint32_t> iconWords(const char* file) {
    const auto loaded = own(IMG_Load(file), "load the picture");
    const auto icon = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert the picture");
    const auto* pixels = static_cast<const std::uint32_t*>(icon->pixels);
    std::vector<std::uint32_t> words{static_cast<std::uint32_t>(icon->w), static_cast<std::uint32_t>(icon->h)};
    words.insert(words.end(), pixels, pixels + icon->w * icon->h);
    return words;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) {
        fmt::print(stderr, "usage: quarvelia-wm-icon PICTURE\n");
        return 2;
    }
    fmt::print("{:#x}\n", fmt::join(iconWords(argv[1]), ", "));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quarvelia-wm-icon: {}\n", error.what());
    return 1;
}
