/*
 * Feeds time, touches, wheel turns and keys to the nodes, and keeps the tree sound while their
 * callbacks change it. Such input goes through `run`, which does the callback, then the actions it
 * put off, and at last the tidying. A touch belongs to one node from its beginning to its end,
 * unless a group around that node claims it. References to nodes can go empty between calls, so
 * they are checked before use.
 */
#include "engine/stage.h"

#include <ranges>
#include <utility>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kDoubleClickTime{400};
constexpr double kDoubleClickReach = 6;

}  // namespace

Stage::Stage(Size size, Assets& assets) : size_(size), assets_(assets), root_(*this) {}

void Stage::advance(Duration elapsed) {
    for (const auto& job : scheduler_.advance(elapsed)) {
        // Asked right before each run, since a job earlier in the same batch may have ended this
        // one.
        if (!job->isLive()) continue;
        run([&] {
            bool goesOn = false;  // stays false when the step throws
            guarded([&] { goesOn = job->step(scheduler_.now() - job->due); });
            if (!goesOn) job->finished = true;
        });
    }
}

void Stage::touch(const Touch& touch) {
    run([&] {
        if (touch.phase == Touch::Began) {
            // A new touch first cancels the one under way, so that the old control is not left
            // waiting for an end. This also empties `touched_`, and a stray repeat then reaches
            // nobody.
            deliver({Touch::Cancelled, touch.position});
            Node* node = nodeAt(touch.position);
            if (node && !isStrayRepeat(*node, touch.position)) touched_ = *node;
        }
        // Noted at every phase, so the 400 ms count from the release and not from the press. A
        // stray repeat is not noted and cannot prolong the wait.
        if (touched_) lastTouch_ = {touched_, touch.position, scheduler_.now()};
        deliver(touch);
    });
}

bool Stage::isStrayRepeat(const Node& target, Point position) const {
    if (!lastTouch_ || scheduler_.now() - lastTouch_->time >= kDoubleClickTime) return false;
    if (length(position - lastTouch_->position) > kDoubleClickReach) return false;
    // A list that was dragged is one control with all its rows.
    const Node* node = &target;
    while (node && node != lastTouch_->control.get()) node = node->parent();
    // True when the last control is neither the target nor a group around it. A control that is
    // gone matches nothing, so whatever lies beneath it is spared the second click.
    return node == nullptr;
}

void Stage::deliver(const Touch& touch) {
    Node* node = touched_.get();
    if (!node) return;
    // Goes on outward after a group has claimed the touch, so a group further out can claim it in
    // turn.
    for (Group* group = node->parent(); group; group = group->parent()) {
        if (!group->interceptTouch(touch)) continue;
        node->onTouch({Touch::Cancelled, touch.position});
        node = group;
        touched_ = *node;
    }
    // Cleared before the node hears of the end, so that a callback which turns touches off does
    // not cancel the same touch again.
    if (touch.phase == Touch::Ended || touch.phase == Touch::Cancelled) touched_ = {};
    node->onTouch(touch);
}

void Stage::wheel(Point position, double notches) {
    run([&] {
        Node* node = nodeAt(position);
        while (node && !node->onWheel(notches)) node = node->parent();
    });
}

void Stage::key(const KeyEvent& event) {
    run([&] {
        const auto listeners = keyListeners_;  // a listener may add or remove others
        for (const OwnedListener& listener : listeners | std::views::reverse) {
            // The copy may hold a listener whose owner an earlier one has removed.
            if (listener.owner && listener.hear(event)) return;
        }
    });
}

Node* Stage::nodeAt(Point position) {
    return touchEnabled_ && bounds().contains(position) ? root_.hitTest(position) : nullptr;
}

void Stage::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) deliver({Touch::Cancelled, {}});
}

void Stage::addKeyListener(Node& owner, KeyListener listener) {
    std::erase_if(keyListeners_, [](const OwnedListener& old) { return !old.owner; });
    keyListeners_.push_back({owner, std::move(listener)});
}

void Stage::removeKeyListeners(const Node& owner) {
    std::erase_if(keyListeners_, [&](const OwnedListener& listener) { return listener.owner.get() == &owner; });
}

void Stage::run(const Action& callback) {
    guarded(callback);
    while (!deferred_.empty()) {
        // Taken off the queue before it runs, since it may put off further actions, which this
        // loop then does too.
        const Action action = std::move(deferred_.front());
        deferred_.pop_front();
        guarded(action);
    }
    tidy();
}

void Stage::guarded(const Action& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
    }
}

void Stage::tidy() {
    // Removing a node can orphan the nodes that are tied to it in turn.
    do {
        for (const Tie& tie : ties_) {
            if (!tie.owner) tie.node.remove();
        }
    } while (std::erase_if(ties_, [](const Tie& tie) { return !tie.node; }) > 0);
    // Discarded nodes live until here, so a node can be removed during its own callback.
    discarded_.clear();
}

void Stage::requirePicture(const std::string& file) {
    if (!assets_.hasPicture(file) && onError) onError("no picture " + file);
}

}  // namespace engine
