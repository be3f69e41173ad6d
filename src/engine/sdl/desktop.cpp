#include "engine/sdl/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/sdl/handles.h"
#include "engine/sdl/refusal.h"

namespace engine::sdl {
namespace {

// A frame under a second and a half, so that the answer is on the screen by then.
constexpr std::chrono::milliseconds kConnectTime{1450};

std::filesystem::path takePath(char* text, const char* doing) {
    if (!text) fail(doing);
    std::filesystem::path path = text;
    SDL_free(text);
    return path;
}

// Where SDL makes the folder for an app's saved games on this desktop, to name it to the player.
std::string prefFolder(const std::string& app) {
    const char* data = SDL_getenv("XDG_DATA_HOME");
    if (data) return (std::filesystem::path(data) / app).string();
    const char* home = SDL_getenv("HOME");
    return (std::filesystem::path(home ? home : "") / ".local/share" / app).string();
}

bool connectsTo(const addrinfo& address) {
    const int socket = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (socket < 0) return false;
    const timeval patience{.tv_usec = 700'000};  // leaves time for a host's second address
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const bool connected = connect(socket, address.ai_addr, address.ai_addrlen) == 0;
    close(socket);
    return connected;
}

bool connectsTo(const std::string& host, int port) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return false;
    const addrinfo* address = found;
    while (address && !connectsTo(*address)) address = address->ai_next;
    const bool connected = address != nullptr;
    freeaddrinfo(found);
    return connected;
}

}  // namespace

Desktop::Desktop(std::string appName) : appName_(std::move(appName)) {
    // The desktop's rules say to ignore a data folder that is empty or relative, but SDL would take it as it stands: an
    // empty one for the root folder, a relative one under whatever folder the game was started from.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_relative()) unsetenv("XDG_DATA_HOME");
}

std::string Desktop::model() const {
    utsname names{};
    uname(&names);
    return names.machine;
}

std::string Desktop::platformName() const { return SDL_GetPlatform(); }

std::filesystem::path Desktop::documentsDirectory() const {
    char* made = SDL_GetPrefPath(nullptr, appName_.c_str());
    // SDL takes whatever stands under the name for the folder, a link that leads nowhere too.
    std::error_code unknown;
    if (made && std::filesystem::is_directory(made, unknown)) return takePath(made, "make the folder for saved games");
    const std::string fault = made ? std::string("something else stands at ") + made : SDL_GetError();
    SDL_free(made);
    throw Refusal("cannot make the folder for saved games: " + fault, "No folder for saved games",
                  "The games are saved in " + prefFolder(appName_) + ", but that folder cannot be made.");
}

void Desktop::lockDocumentsDirectory() { lock_.emplace(documentsDirectory()); }

bool Desktop::holdDocumentsDirectory() { return !lock_ || lock_->hold(); }

bool Desktop::networkIsUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        up |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

// A name lookup cannot be given a time limit, so it runs on a thread that is left behind when it takes too long.
bool Desktop::canConnect(const std::string& host, int port) {
    std::packaged_task<bool()> attempt([host, port] { return connectsTo(host, port); });
    std::future<bool> outcome = attempt.get_future();
    std::thread(std::move(attempt)).detach();
    return outcome.wait_for(kConnectTime) == std::future_status::ready && outcome.get();
}

void Desktop::openURL(const std::string& url) { SDL_OpenURL(url.c_str()); }

void Desktop::requestExit() { requestQuit(); }

void requestQuit() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

std::filesystem::path findAssets(const std::string& appName, const std::string& landmark) {
    const std::filesystem::path own = takePath(SDL_GetBasePath(), "find the program's folder");
    for (const std::filesystem::path& folder : {own, (own / ".." / "share" / appName).lexically_normal()}) {
        if (std::filesystem::exists(folder / landmark)) return folder;
    }
    throw std::runtime_error("cannot find the assets: there is no " + (own / landmark).string());
}

}  // namespace engine::sdl
