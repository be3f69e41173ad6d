#pragma once

#include "core/kit/screen.h"

namespace qv {

struct PanelOptions {
    Size size;                 // of its white box, without the corners
    std::vector<Node*> hides;  // while it is open
    std::optional<ButtonLook> closeButton;
    bool closesOnBack = true;
    // For a tenth of a second after it closes nothing takes a tap or the back key, so that a hasty second tap does not
    // land on the screen behind.
    bool guardsClosing = false;
};

// A framed box in the middle of a screen, opened by Screen::open. Its coordinates are the screen's.
class Panel : public Group {
public:
    Panel(Group& parent, Screen& host, const PanelOptions& options);

    void close();

protected:
    Screen& screen;
    Game& game;

private:
    Curtain curtain_;
    bool guardsClosing_;
};

}  // namespace qv
