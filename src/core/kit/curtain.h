#pragma once

#include <vector>

#include "core/kit/stagecraft.h"

namespace qv {

// Hides what lies behind a dialog or a panel, and afterwards shows again those nodes that were visible before.
class Curtain {
public:
    explicit Curtain(const std::vector<Node*>& nodes = {}) {
        for (Node* node : nodes) {
            if (node->visible) hidden_.emplace_back(*node);
            node->visible = false;
        }
    }

    void lift() {
        for (const Ref<Node>& node : hidden_) {
            if (node) node->visible = true;
        }
        hidden_.clear();
    }

private:
    std::vector<Ref<Node>> hidden_;
};

}  // namespace qv
