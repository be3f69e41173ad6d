// A window drawn with OpenGL whose back buffer keeps the frame, as a software window's surface does.
#pragma once

#include <span>

struct SDL_Renderer;
struct SDL_Rect;

namespace engine::sdl {

// Where the driver can copy part of the back buffer to the screen, the window is mostly not swapped: what is drawn
// stays in the back buffer for the next frame, and only the parts that changed are sent out. Where it cannot, this is
// false and the window is presented as usual.
//
// After a swap the back buffer holds nothing that can be counted on, and when it takes the window's new size is the
// driver's affair: a driver may make it anew at a swap, maybe not the first after the change, or, as DRI3 drivers do,
// when it handles the server's notice that the window changed size, which need not come at a swap. What is relied on
// is only that a swap begun while the window already has its size leaves the back buffer at that size, whichever way
// the driver takes it. So once the window has changed in any way, every frame is drawn whole and swapped, and the back
// buffer is trusted only when the window, as the server has it, had one size right after each of the last two swaps
// (so that the last began at that size), has it still, and has the size that the frame was drawn for. That frame,
// drawn whole, is copied out whole, and from then on the back buffer holds what the screen shows, until the window
// changes again or is found at another size.
class KeptBackBuffer {
public:
    explicit KeptBackBuffer(SDL_Renderer* renderer);

    explicit operator bool() const { return copy_ != nullptr; }
    // The back buffer holds the frame on the screen, so that only what changes need be drawn again.
    bool isTrusted() const { return trusted_; }
    // The window changed, and with it maybe the size that the back buffer will have.
    void distrust() { trusted_ = false; }
    // Sends these parts of the frame, in the output's pixels from the top left, to the screen; or, where the back
    // buffer cannot be trusted with it, swaps it and returns false. A frame sent while it is not trusted must have been
    // drawn whole.
    bool send(std::span<const SDL_Rect> parts);

private:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // Of the window, as the server has it now.
    Size drawableSize() const;

    SDL_Renderer* renderer_;
    void (*copy_)() = nullptr;   // the driver's own, of the type that it has where it is called
    void (*query_)() = nullptr;  // the same
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    bool trusted_ = false;
    Size swappedAt_;        // the window's size right after the last swap
    int settledSwaps_ = 0;  // in a row, up to the last, at that size
};

}  // namespace engine::sdl
