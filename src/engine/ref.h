#pragma once

#include <memory>

namespace engine {

// A pointer to a node that becomes null the moment the node is removed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T& node) : node_(&node), life_(node.life()) {}

    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Removes the node if it is still there.
    void remove() const {
        if (T* node = get()) node->remove();
    }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
