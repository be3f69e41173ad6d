#include "engine/sdl/kept_back_buffer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace engine::sdl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using Copy = void (*)(Display* display, Window drawable, int x, int y, int width, int height);
using Query = void (*)(Display* display, Window drawable, int attribute, unsigned int* value);
constexpr int kWidth = 0x801D;  // of a drawable, as the server has it
constexpr int kHeight = 0x801E;
#endif

// The driver may give the back buffer the window's new size at a swap or when it hears of the change, and the first
// swap after the change can still leave it at the size it had before. So only from the second swap in a row at one
// size on is the back buffer known to have it.
constexpr int kSettlingSwaps = 2;

bool lists(const char* names, std::string_view wanted) {
    std::istringstream words(names ? names : "");
    for (std::string word; words >> word;) {
        if (word == wanted) return true;
    }
    return false;
}

}  // namespace

KeptBackBuffer::KeptBackBuffer(SDL_Renderer* renderer) : renderer_(renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_RendererInfo info{};
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window || SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl")) return;
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    int doubled = 0;
    if (SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubled) != 0 || !doubled) return;

    using Extensions = const char* (*)(Display*, int);
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    Display* display = system.info.x11.display;
    if (!extensions || !lists(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return;
    query_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    if (!query_) return;
    copy_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = display;
    drawable_ = system.info.x11.window;
#endif
}

KeptBackBuffer::Size KeptBackBuffer::drawableSize() const {
    Size size;
#if defined(SDL_VIDEO_DRIVER_X11)
    auto* display = static_cast<Display*>(display_);
    const auto query = reinterpret_cast<Query>(query_);
    unsigned int value = 0;
    query(display, drawable_, kWidth, &value);
    size.width = static_cast<int>(value);
    query(display, drawable_, kHeight, &value);
    size.height = static_cast<int>(value);
#endif
    return size;
}

bool KeptBackBuffer::send(std::span<const SDL_Rect> parts) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Size output;
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    const Size server = drawableSize();
    // A window of another size than at the last swap is swapped again. Once it has kept its size over the settling
    // swaps, this frame, drawn whole since the last of them, is copied out whole and built on from then on.
    const bool settled = server == output && swappedAt_ == output;
    if (!settled) trusted_ = false;
    if (settled && settledSwaps_ >= kSettlingSwaps) trusted_ = true;
    if (!trusted_) {
        SDL_RenderPresent(renderer_);
        const Size now = drawableSize();
        settledSwaps_ = now == swappedAt_ ? settledSwaps_ + 1 : 1;
        swappedAt_ = now;
        return false;
    }
    SDL_RenderFlush(renderer_);
    // OpenGL counts rows from the bottom.
    auto* display = static_cast<Display*>(display_);
    const auto copy = reinterpret_cast<Copy>(copy_);
    for (const SDL_Rect& part : parts) {
        copy(display, drawable_, part.x, output.height - part.y - part.h, part.w, part.h);
    }
#else
    static_cast<void>(parts);
#endif
    return true;
}

}  // namespace engine::sdl
