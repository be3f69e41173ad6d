#pragma once

#include <optional>

#include "core/kit/stagecraft.h"

namespace qv {

// A note of the first game's tutorial.
struct BubbleOptions {
    // As drawn, the arrow's head points up and to the right.
    struct Arrow {
        Point offset;  // from the bubble's centre
        double angle = 0;
        bool mirrored = false;
    };

    std::string text;
    Point center;  // in its group
    Size size;     // of the white box, without its corners
    std::optional<Arrow> arrow;
    std::optional<Bounds> touchArea;  // in its group; the bubble itself when left out
    bool staysOnTap = false;          // a tap is swallowed either way
    Action onDismiss;                 // it was tapped away, or its screen has taken it down
};

class Bubble : public Group {
public:
    Bubble(Group& parent, const BubbleOptions& options);

    void dismiss();

private:
    Action onDismiss_;
};

// The whole screen but for the column of round buttons on the right.
inline constexpr Bounds kLeftOfButtons{0, 0, kScreen.w - 55, kScreen.h};

// The bubble that points at the tip button. It reaches from y = 224 down; `x` lets it cover whole lines where a screen
// has no room to keep them above that.
BubbleOptions tipPrompt(double x = 334);

}  // namespace qv
