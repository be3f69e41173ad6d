#pragma once

#include "engine/sdl/renderer.h"

namespace engine::sdl {

// A screen in memory, for running without a display.
class Offscreen {
public:
    // Of so many pixels, where the content is drawn letterboxed as in a window of that size.
    Offscreen(const std::filesystem::path& assetFolder, const DisplaySettings& settings, Size pixels);

    Assets& assets() { return renderer_.assets(); }
    void render(const Stage& stage) { renderer_.render(stage); }
    const FrameReport& lastFrame() const { return renderer_.lastFrame(); }
    bool owesExactFrame() const { return renderer_.owesExactFrame(); }
    void redrawAll() { renderer_.redrawAll(); }

    // Of the frame last rendered.
    void savePng(const std::filesystem::path& file) const;
    Color pixel(int x, int y) const;

private:
    Owned<SDL_Surface> surface_;
    Renderer renderer_;
};

}  // namespace engine::sdl
