/*
 * Draws frames with SDL's software renderer into a surface in memory, to be saved or read back by
 * pixel.
 */
#include "engine/sdl/offscreen.h"

#include <SDL_image.h>

#include <cmath>

namespace engine::sdl {
namespace {

Owned<SDL_Surface> makeScreen(Size pixels) {
    // A scaled size may be fractional: 333 * 1.1 gives 366 pixels.
    const auto whole = [](double count) { return static_cast<int>(std::lround(count)); };
    return own(SDL_CreateRGBSurfaceWithFormat(0, whole(pixels.w), whole(pixels.h), 32, SDL_PIXELFORMAT_RGB888),
               "make a screen");
}

}  // namespace

Offscreen::Offscreen(const std::filesystem::path& assetFolder, const DisplaySettings& settings, double scale)
    : Offscreen(assetFolder, settings, Size{settings.content.w * scale, settings.content.h * scale}) {}

// The renderer draws into the surface, so the surface is made first and destroyed last.
Offscreen::Offscreen(const std::filesystem::path& assetFolder, const DisplaySettings& settings, Size pixels)
    : surface_(makeScreen(pixels)),
      renderer_(own(SDL_CreateSoftwareRenderer(surface_.get()), "make a renderer"), assetFolder, settings) {}

void Offscreen::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) fail("write the picture");
}

Color Offscreen::pixel(int x, int y) const {
    // Four-byte pixels leave rows unpadded, so the width is the stride; x and y must lie inside.
    const Uint32 value = static_cast<const Uint32*>(surface_->pixels)[y * surface_->w + x];
    return {(value >> 16 & 255) / 255.0, (value >> 8 & 255) / 255.0, (value & 255) / 255.0};
}

}  // namespace engine::sdl
