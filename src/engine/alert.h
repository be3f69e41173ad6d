#pragma once

#include <functional>
#include <string>

namespace engine {

class Stage;

// Asks a question over all that is on the stage. `onAnswer` gets 1 for "Yes" and 2 for "No" or the back key.
void showAlert(Stage& stage, const std::string& title, const std::string& message, std::function<void(int)> onAnswer);

// Tells something in the same looks, in a wider box with "OK", until a tap anywhere, the back key or Enter.
void showNotice(Stage& stage, const std::string& title, const std::string& message, std::function<void()> onClose);

}  // namespace engine
