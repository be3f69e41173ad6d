#pragma once

#include <functional>
#include <optional>

#include "engine/sdl/folder_lock.h"
#include "engine/system.h"

namespace engine::sdl {

// The system services of a desktop machine.
class Desktop : public System {
public:
    // The name is that of the app's folder among the user's data. Throws a Refusal where no home folder is known.
    explicit Desktop(std::string appName);

    bool isSimulator() const override { return false; }
    std::string model() const override;
    std::string platformName() const override;
    // Throws a Refusal when the folder cannot be made, or when something else, a link that leads nowhere or a file,
    // stands in its place.
    std::filesystem::path documentsDirectory() const override;
    // Keeps other copies of the app out of that folder from now on. Throws a Refusal when one is already in it.
    void lockDocumentsDirectory();
    FolderHold holdDocumentsDirectory(const OwnFolder& isOwn) override;

    bool networkIsUp() override;
    bool canConnect(const std::string& host, int port) override;
    void openURL(const std::string& url) override;
    void requestExit() override;

private:
    std::string appName_;
    std::filesystem::path dataHome_;
    std::optional<FolderLock> lock_;
};

// Where the desktop keeps the user's data: XDG_DATA_HOME, or else ".local/share" in the home folder, which is HOME, or
// else the account's own. Each is taken only where it is given from the root. Both variables are null where unset.
// Throws a Refusal that says so where no home folder is.
std::filesystem::path findDataHome(const char* dataHome, const char* home,
                                   const std::function<std::string()>& accountHome);

// Has the window's loop return, as closing the window does.
void requestQuit();

// The folder that holds `landmark`: the program's own, or "share/<appName>" where it is installed. Throws for neither.
std::filesystem::path findAssets(const std::string& appName, const std::string& landmark);

}  // namespace engine::sdl
