#pragma once

#include "core/kit/bubble.h"
#include "core/state/codes.h"

namespace qv {

// The picture of the town with its places, its two buttons and its weather. Its origin is its centre.
class TownMap : public Group {
public:
    struct Handlers {
        std::function<void(const std::string& scene)> onPlace;
        Action onEndTurn;
        Action onHome;
    };

    TownMap(Group& parent, Owner player, const Handlers& handlers);

    static bool isPlace(const std::string& scene);

    // Takes taps, starts the snow and the steam, and shows the prompt.
    void wake(const std::optional<BubbleOptions>& prompt);
    // Undoes all of that.
    void rest();

private:
    Group* weather_;
    Group* top_;  // the prompt, or the blocker of a map at rest
};

}  // namespace qv
