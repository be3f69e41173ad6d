#pragma once

#include "engine/sdl/textures.h"

namespace engine {
class Stage;
}

namespace engine::sdl {

// Draws a stage with an SDL renderer, letterboxed. Coordinates are scaled here, not by SDL, which would blur them.
class Renderer : private Canvas {
public:
    Renderer(Owned<SDL_Renderer> renderer, const std::filesystem::path& assetFolder, const DisplaySettings& settings);

    Assets& assets() { return textures_; }
    void render(const Stage& stage);
    // Where a point lies on the logical screen, given as a share of the output's width and height.
    Point locate(Point share) const;

private:
    void fillRect(const Bounds& bounds, const Transform& toScreen, Color color) override;
    void fillPolygon(std::span<const Point> corners, const Transform& toScreen, Color color) override;
    void drawPicture(const Picture& picture, const Bounds& bounds, const Transform& toScreen, Color tint,
                     Blend blend) override;
    void drawText(const std::string& line, double size, double anchor, const Transform& toScreen, Color color) override;
    void clipped(const Bounds& onScreen, const std::function<void()>& draw) override;
    void masked(const Picture& mask, const Bounds& onScreen, const std::function<void()>& draw) override;

    Size outputSize() const;
    Transform letterbox() const;
    void setClip(const Bounds& pixels);
    // Lays a part of a texture over `bounds`, which `toPixels` takes to the output.
    void copy(const Texture& texture, const Bounds& part, const Bounds& bounds, const Transform& toPixels, Color tint,
              Blend blend = Blend::Normal);
    // What `draw` puts into these pixels of the output, on a clear ground.
    Owned<SDL_Surface> drawAside(const Bounds& pixels, const std::function<void()>& draw);

    Owned<SDL_Renderer> renderer_;
    DisplaySettings settings_;
    Textures textures_;
    Transform toPixels_;
    Bounds clip_;
};

}  // namespace engine::sdl
