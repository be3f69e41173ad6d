#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Audio;
class Stage;

// The machine that the app runs on.
class System {
public:
    virtual ~System() = default;

    virtual bool isSimulator() const = 0;
    virtual std::string model() const = 0;
    virtual std::string platformName() const = 0;
    // The folder for the app's own files.
    virtual std::filesystem::path documentsDirectory() const = 0;
    // Makes that folder again where it was moved away, and says whether the app may still write there: not while
    // another copy of the app holds it. Throws std::system_error where no folder can be held under its name, be it
    // a link that leads nowhere, a file, or a folder that cannot be read.
    virtual bool holdDocumentsDirectory() = 0;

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
