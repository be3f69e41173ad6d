#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/sdl/controls.h"
#include "engine/stage.h"

namespace engine::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// Out of sight the stage goes on, in steps of at least this length.
constexpr Duration kUnseenStep = std::chrono::milliseconds(250);

Owned<SDL_Window> openWindow(const std::filesystem::path& assetFolder, const DisplaySettings& settings) {
    const int width = static_cast<int>(settings.content.w) * settings.windowScale;
    const int height = static_cast<int>(settings.content.h) * settings.windowScale;
    // Hidden until the first frame is drawn, because making the renderer may replace the window.
    auto window = own(SDL_CreateWindow(settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                      "open a window");
    if (const Owned<SDL_Surface> icon{IMG_Load((assetFolder / settings.icon).c_str())}) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }
    return window;
}

bool hasGraphicsCard() {
    const auto exists = [](const char* device) { return access(device, F_OK) == 0; };
    return exists("/dev/dri") || exists("/dev/nvidiactl") || exists("/dev/dxg");
}

bool callsForAFrame(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

// SDL makes a quit event of SIGTERM and SIGINT only. Like SDL we leave a signal alone that is ignored, as under nohup.
void quitOnHangUp() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

// Returns when an event is waiting or the time is up.
void sleepUntilEvent(std::optional<Duration> longest) {
    if (!longest) {
        SDL_WaitEvent(nullptr);
    } else if (*longest > Duration::zero()) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*longest).count()));
    }
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a finger arrives as the mouse
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on drivers that show nothing, where the game would run unseen for ever.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("find a display");
    quitOnHangUp();

    // Without a graphics card OpenGL is emulated, which is far heavier than SDL's own drawing in software.
    if (!hasGraphicsCard() && SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// Only what the window took: an audio device that hangs is left to the process's end, where closing it would wait.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::filesystem::path& assetFolder, const DisplaySettings& settings)
    : fps_(settings.fps),
      window_(openWindow(assetFolder, settings)),
      renderer_(own(SDL_CreateRenderer(window_.get(), -1, 0), "make a renderer"), assetFolder, settings) {
    // Only now: a window that the renderer has replaced would not keep it.
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(settings.content.w), static_cast<int>(settings.content.h));
}

void Window::run(Stage& stage, const std::function<void()>& tend) {
    const Duration frameTime = Duration(std::chrono::seconds(1)) / fps_;
    Controls controls(
        stage, [this](int x, int y) { return locate(x, y); }, [this] { toggleFullScreen(); });
    SDL_ShowWindow(window_.get());
    Clock::time_point last = Clock::now() - frameTime;
    for (bool changed = true;; changed = false) {
        // Time first, so that whatever an event starts is counted from now and not from before the sleep.
        const auto elapsed = std::chrono::duration_cast<Duration>(Clock::now() - last);
        last += elapsed;
        const auto nextJob = stage.scheduler().timeToNextJob();
        changed |= nextJob && *nextJob <= elapsed;
        changed |= renderer_.owesExactFrame();
        stage.advance(elapsed);

        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            // The window may have lost what was drawn in it.
            if (event.type == SDL_WINDOWEVENT) renderer_.redrawAll();
            // The stage's clock stands still meanwhile, or a slow save would part the two halves of a double click.
            const Clock::time_point begun = Clock::now();
            changed |= event.type == SDL_WINDOWEVENT ? callsForAFrame(event.window) : controls.handle(event);
            last += Clock::now() - begun;
        }
        // After the events, so that one that calls for it has not been taken meanwhile by a turn that sleeps after.
        if (tend) tend();
        if (changed && isInSight()) {
            renderer_.render(stage);
            std::this_thread::sleep_until(last + frameTime);
        }

        auto idle = stage.scheduler().timeToNextJob();
        if (renderer_.owesExactFrame()) idle = std::min(idle.value_or(frameTime), frameTime);
        if (idle && !isInSight()) idle = std::max(*idle, kUnseenStep);
        if (idle) *idle -= std::chrono::duration_cast<Duration>(Clock::now() - last);
        sleepUntilEvent(idle);
    }
}

void Window::toggleFullScreen() {
    const bool isFull = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    // On the window's own display, and SDL gives the window its size and place back afterwards.
    SDL_SetWindowFullscreen(window_.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::isInSight() const {
    return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

Point Window::locate(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return renderer_.locate({static_cast<double>(x) / width, static_cast<double>(y) / height});
}

}  // namespace engine::sdl
