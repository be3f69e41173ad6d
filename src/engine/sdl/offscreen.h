#pragma once

#include "engine/sdl/renderer.h"

namespace engine::sdl {

// A screen in memory, for running without a display.
class Offscreen {
public:
    Offscreen(const std::filesystem::path& assetFolder, const DisplaySettings& settings, double scale);
    // Of any shape, with the letterbox bars that a window of that shape has.
    Offscreen(const std::filesystem::path& assetFolder, const DisplaySettings& settings, Size pixels);

    Assets& assets() { return renderer_.assets(); }
    void render(const Stage& stage) { renderer_.render(stage); }
    const FrameReport& lastFrame() const { return renderer_.lastFrame(); }
    bool owesExactFrame() const { return renderer_.owesExactFrame(); }
    void redrawAll() { renderer_.redrawAll(); }

    // Of the frame last rendered.
    void savePng(const std::filesystem::path& file) const;
    Color pixel(int x, int y) const;
    const SDL_Surface& frame() const { return *surface_; }

private:
    Owned<SDL_Surface> surface_;
    Renderer renderer_;
};

}  // namespace engine::sdl
