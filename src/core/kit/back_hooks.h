#pragma once

#include <vector>

#include "core/kit/stagecraft.h"

namespace qv {

// What the back key does while something lies over the screen: a dialog, the town map, the help, a panel. The newest
// hook answers, and each goes with its owner.
class BackHooks {
public:
    void add(Node& owner, Action action) {
        dropDead();
        hooks_.push_back({owner, std::move(action)});
    }

    // False when nothing lies over the screen.
    bool run() {
        dropDead();
        if (hooks_.empty()) return false;
        const Action action = hooks_.back().action;  // it may add a hook
        if (action) action();
        return true;
    }

private:
    struct Hook {
        Ref<Node> owner;
        Action action;
    };

    void dropDead() {
        std::erase_if(hooks_, [](const Hook& hook) { return !hook.owner; });
    }

    std::vector<Hook> hooks_;
};

}  // namespace qv
