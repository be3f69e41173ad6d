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
// The driver sizes the back buffer anew only after a swap, so the window is swapped whenever its size may differ
// from the back buffer's: at first, and while the window changes size. After a swap the back buffer holds nothing
// that can be counted on.
class KeptBackBuffer {
public:
    explicit KeptBackBuffer(SDL_Renderer* renderer);

    explicit operator bool() const { return copy_ != nullptr; }
    // Sends these parts of the frame, in the output's pixels from the top left, to the screen; or, where the back
    // buffer may not have the window's size, swaps it and returns false.
    bool send(std::span<const SDL_Rect> parts);

private:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    SDL_Renderer* renderer_;
    void (*copy_)() = nullptr;   // the driver's own, of the type that it has where it is called
    void (*query_)() = nullptr;  // the same
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    bool swapped_ = false;  // last frame, so that this frame's drawing sized the back buffer
    Size sized_;            // the back buffer's, as far as is known
};

}  // namespace engine::sdl
