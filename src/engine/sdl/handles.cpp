/*
 * Frees SDL's objects by type for the owning pointers, turns SDL's failures into exceptions and
 * makes blank surfaces.
 */
#include "engine/sdl/handles.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine::sdl {

void Free::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void Free::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Free::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void Free::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

// SDL_ttf keeps its errors in SDL's own error text, so its failures are reported here too.
void fail(const char* doing) { throw std::runtime_error(std::string("cannot ") + doing + ": " + SDL_GetError()); }

Owned<SDL_Surface> makeSurface(int width, int height) {
    return own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "make a surface");
}

}  // namespace engine::sdl
