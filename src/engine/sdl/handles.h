// Owning pointers to SDL's objects, for headers that must not include SDL.
#pragma once

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

struct Free {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
};

template <typename T>
using Owned = std::unique_ptr<T, Free>;

// Throws SDL's last error, after the words for what was being done.
[[noreturn]] void fail(const char* doing);

template <typename T>
Owned<T> own(T* made, const char* doing) {
    if (!made) fail(doing);
    return Owned<T>(made);
}

// A blank surface of 32-bit pixels with the alpha in the top byte, which is how all pixels are kept here.
Owned<SDL_Surface> makeSurface(int width, int height);

}  // namespace engine::sdl
