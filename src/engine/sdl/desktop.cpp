#include "engine/sdl/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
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

bool isFromTheRoot(const char* folder) { return folder && std::filesystem::path(folder).is_absolute(); }

// The home folder that the system's list of accounts gives the user, as the desktop's own libraries find it where HOME
// is not set; empty where there is none.
std::string homeOfTheAccount() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(suggested > 0 ? suggested : 1024, '\0');
    passwd account{};
    passwd* found = nullptr;
    int fault = 0;
    while ((fault = getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found)) == ERANGE) {
        buffer.resize(2 * buffer.size());
    }
    return fault == 0 && found && found->pw_dir ? found->pw_dir : "";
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

// SDL takes XDG_DATA_HOME and HOME as they stand, so it is handed the folder found here, and never makes one at the
// root or under the folder that the game was started from.
Desktop::Desktop(std::string appName)
    : appName_(std::move(appName)),
      dataHome_(findDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), homeOfTheAccount)) {
    setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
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
                  "The games are saved in " + (dataHome_ / appName_).string() + ", but that folder cannot be made.");
}

void Desktop::lockDocumentsDirectory() { lock_.emplace(documentsDirectory()); }

FolderHold Desktop::holdDocumentsDirectory(const OwnFolder& isOwn) {
    return lock_ ? lock_->hold(isOwn) : FolderHold::Held;
}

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

// The desktop's rules say to ignore a data folder that is empty or relative, and the home folder is as much in doubt:
// an empty one would lead to the root folder, a relative one under whatever folder the game was started from.
std::filesystem::path findDataHome(const char* dataHome, const char* home,
                                   const std::function<std::string()>& accountHome) {
    if (isFromTheRoot(dataHome)) return dataHome;
    if (isFromTheRoot(home)) return std::filesystem::path(home) / ".local/share";
    const std::string own = accountHome();
    if (isFromTheRoot(own.c_str())) return std::filesystem::path(own) / ".local/share";
    throw Refusal("cannot find the folder for saved games: HOME is " +
                      (home ? "\"" + std::string(home) + '"' : "unset") + ", and the user's account " +
                      (own.empty() ? "names no home folder" : "names " + own),
                  "No folder for saved games",
                  "The games are saved in the home folder, but no home folder is known for this user.");
}

std::filesystem::path findAssets(const std::string& appName, const std::string& landmark) {
    const std::filesystem::path own = takePath(SDL_GetBasePath(), "find the program's folder");
    for (const std::filesystem::path& folder : {own, (own / ".." / "share" / appName).lexically_normal()}) {
        if (std::filesystem::exists(folder / landmark)) return folder;
    }
    throw std::runtime_error("cannot find the assets: there is no " + (own / landmark).string());
}

}  // namespace engine::sdl
