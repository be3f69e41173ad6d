#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/kept_back_buffer.h"
#include "engine/sdl/textures.h"

struct SDL_Rect;
struct SDL_FRect;

namespace engine {
class Stage;
}

namespace engine::sdl {

// What the last frame cost.
struct FrameReport {
    double pixelsDrawn = 0;  // every pixel that a fill or copy touched, counted each time
    double area = 1;         // of the output
};

// Draws a stage with an SDL renderer, letterboxed. Coordinates are scaled here, not by SDL, which would blur them.
//
// A frame is first listed, then drawn. What lies under opaque pictures or fills is left out. Where the output
// keeps its pixels from one frame to the next, as it does in software and in an OpenGL back buffer that is never
// swapped, only what differs from the last frame's list is drawn again, and only those rectangles are sent to the
// window. Other renderers keep the frame in a texture of their own, which is drawn in the same way and then copied
// out whole. A frame in which most of the screen changes is drawn whole, and straight on the screen. In software each
// picture that is turned, mirrored or scaled is made so once, tint and all, and copied as it is from then on; turns
// go in steps too small to see.
class Renderer : private Canvas {
public:
    Renderer(Owned<SDL_Renderer> renderer, const std::filesystem::path& assetFolder, const DisplaySettings& settings);

    Assets& assets() { return textures_; }
    void render(const Stage& stage);
    // The next frame is drawn whole, as when what was on the screen may be lost or the window has a new size.
    void redrawAll() {
        whole_ = true;
        backBuffer_.distrust();
    }
    const FrameReport& lastFrame() const { return report_; }
    // The screen may not show the frame exactly: some of what moved in the last frame was drawn from copies that may
    // differ in the last bit, or the window was swapped, or changed, since its back buffer last held the frame. The
    // next frame, even one in which nothing changes, is drawn exactly.
    bool owesExactFrame() const { return approximate_ || (backBuffer_ && !backBuffer_.isTrusted()); }
    // Where a point lies on the logical screen, given as a share of the output's width and height.
    Point locate(Point share) const;

private:
    using Area = std::array<int, 4>;  // pixels from x to right and from y to bottom

    // All that decides what a fill or copy puts on the screen.
    struct Look {
        std::uint64_t texture = 0;  // none for a fill
        std::array<int, 4> source{};
        std::array<float, 4> target{};
        double angle = 0;
        int flip = 0;
        std::uint32_t color = 0;
        int blend = 0;
        Area clip{};
        bool operator==(const Look&) const = default;
    };
    struct Step {
        const Texture* texture = nullptr;
        Look look;
        Area reach{};              // the pixels that it may touch
        Area cover{};              // those that it paints opaquely, if any
        bool moved = false;        // new since the last frame, or changed
        bool approximate = false;  // drawn from a tinted copy, which may differ in the last bit
    };

    void fillRect(const Bounds& bounds, const Transform& toScreen, Color color) override;
    void fillPolygon(std::span<const Point> corners, const Transform& toScreen, Color color) override;
    void drawPicture(const Picture& picture, const Bounds& bounds, const Transform& toScreen, Color tint,
                     Blend blend) override;
    void drawText(const std::string& line, double size, double anchor, const Transform& toScreen, Color color) override;
    void clipped(const Bounds& onScreen, const std::function<void()>& draw) override;
    void masked(const Picture& mask, const Bounds& onScreen, const std::function<void()>& draw) override;

    Size outputSize() const;
    Transform letterbox() const;
    void setClip(const Bounds& pixels) { clip_ = pixels; }
    void fill(const Bounds& pixels, Color color);
    // Lays a part of a texture over `bounds`, which `toPixels` takes to the output.
    void copy(const Texture& texture, const Bounds& part, const Bounds& bounds, const Transform& toPixels, Color tint,
              Blend blend = Blend::Normal);
    // In software, the same part turned, mirrored, scaled or tinted. It is kept when `keep` says so or when the frame
    // before asked for it too, and lasts for this frame and the next otherwise.
    const Texture& made(const Texture& texture, const SDL_Rect& part, int width, int height, double angle, int flip,
                        bool keep, std::uint32_t color = ~0U);
    void list(const Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle, int flip,
              Color color, int blend, Area cover = {});

    std::vector<Area> changedAreas();
    // Draws the steps in one area, leaving out what opaque steps above hide; returns the pixels that it drew, or with
    // `draw` false would have drawn.
    double play(const Area& area, bool draw = true);
    void playStep(Step& step, const Area& part);
    void present(const std::vector<Area>& areas);
    // What `draw` puts into these pixels of the output, on a clear ground.
    Owned<SDL_Surface> drawAside(const Bounds& pixels, const std::function<void()>& draw);

    Owned<SDL_Renderer> renderer_;
    DisplaySettings settings_;
    Textures textures_;
    bool software_ = false;
    KeptBackBuffer backBuffer_;
    bool keeps_ = false;  // the output has the last frame's pixels
    Transform toPixels_;
    Bounds clip_;
    std::vector<Step> steps_;
    std::vector<Step> before_;           // of the frame on the screen, whose textures may be gone
    Owned<SDL_Texture> canvas_;          // where the frame is kept, where the output does not keep it
    bool canvasHolds_ = false;           // the frame on the screen
    std::deque<Texture> frameTextures_;  // masked groups, made for this frame alone
    std::unordered_map<std::string, Texture> asked_, askedBefore_;  // made for this frame, and for the last
    Size drawnSize_;
    bool whole_ = true;
    bool approximate_ = false;
    FrameReport report_;
};

}  // namespace engine::sdl
