#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Audio;
class Stage;

// Whether the app may write in its folder, and if not, why.
enum class FolderHold {
    Held,
    // Another copy of the app has held the folder under the name since this one lost its own, which lasts the run.
    Taken,
    // What stands under the name is not the app's own folder, and no other copy holds it.
    Replaced,
};

// Tells whether a folder found under the name of the app's own is still its own.
using OwnFolder = std::function<bool(const std::filesystem::path& folder)>;

// The machine that the app runs on.
class System {
public:
    virtual ~System() = default;

    virtual bool isSimulator() const = 0;
    virtual std::string model() const = 0;
    virtual std::string platformName() const = 0;
    // The folder for the app's own files.
    virtual std::filesystem::path documentsDirectory() const = 0;
    // Makes that folder again where it was moved away, and says whether the app may still write there: not once
    // another copy of the app has held it, and not where another folder, which `isOwn` does not take for the app's,
    // stands in its place. Throws std::system_error where no folder can be held under its name, be it a link that
    // leads nowhere, a file, or a folder that cannot be read.
    virtual FolderHold holdDocumentsDirectory(const OwnFolder& isOwn) = 0;

    // What the platform itself says of its network.
    virtual bool networkIsUp() = 0;
    // Tries a plain TCP connection and gives up within a second and a half.
    virtual bool canConnect(const std::string& host, int port) = 0;

    // Hands the address to whatever program opens its kind. With no such program nothing happens.
    virtual void openURL(const std::string& url) = 0;
    virtual void requestExit() = 0;

    void showMailDialog(const std::string& recipient, const std::string& subject, const std::string& body);
    // An app's page under the address of the stores. The identifier and the store may be left empty.
    void showStorePage(const std::string& address, const std::string& appId, const std::string& store);
};

// All that an app is given to run on.
struct Platform {
    Stage& stage;
    Audio& audio;
    System& system;
};

}  // namespace engine
