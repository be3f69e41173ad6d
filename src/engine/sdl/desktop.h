#pragma once

#include "engine/system.h"

namespace engine::sdl {

// The system services of a desktop machine.
class Desktop : public System {
public:
    // The name is that of the app's folder among the user's data.
    explicit Desktop(std::string appName);

    bool isSimulator() const override { return false; }
    std::string model() const override;
    std::string platformName() const override;
    // Throws a Refusal when the folder cannot be made.
    std::filesystem::path documentsDirectory() const override;

    bool networkIsUp() override;
    bool canConnect(const std::string& host, int port) override;
    void openURL(const std::string& url) override;
    void requestExit() override;

private:
    std::string appName_;
};

// Has the window's loop return, as closing the window does.
void requestQuit();

// The folder that holds `landmark`: the program's own, or "share/<appName>" where it is installed. Throws for neither.
std::filesystem::path findAssets(const std::string& appName, const std::string& landmark);

}  // namespace engine::sdl
