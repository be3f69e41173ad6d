#pragma once

#include <deque>
#include <string>

#include "engine/node.h"

namespace engine {

using KeyListener = std::function<bool(const KeyEvent&)>;

// The screen with all that stands on it. A window or a test feeds it time and input, and has it drawn.
class Stage {
public:
    Stage(Size size, Assets& assets);

    Group& root() { return root_; }
    Bounds bounds() const { return {0, 0, size_.w, size_.h}; }
    Assets& assets() const { return assets_; }
    Scheduler& scheduler() { return scheduler_; }

    void advance(Duration elapsed);
    // A touch that begins within 400 ms and 6 units of the last one that counted reaches only the control that took
    // that one. So the second half of a double click never lands on what the first has brought up or uncovered.
    void touch(const Touch& touch);
    void wheel(Point position, double notches);
    void key(const KeyEvent& event);
    void draw(Canvas& canvas) const { root_.draw(canvas, {}, 1); }

    // The node that a touch at this point would reach.
    Node* nodeAt(Point position);
    // Turning touches off also cancels the one under way.
    void setTouchEnabled(bool enabled);

    // The newest listener hears a key first, and the others only until one gives true.
    void addKeyListener(Node& owner, KeyListener listener);
    void removeKeyListeners(const Node& owner);

    // Every callback runs through here: what it throws goes to `onError`, and what it put off is done afterwards.
    void run(const Action& callback);
    // Puts an action off until the running callback has returned.
    void later(Action action) { deferred_.push_back(std::move(action)); }

    std::function<void(const std::string& message)> onError;
    // Tells `onError` of a picture that does not exist; the game goes on without it.
    void requirePicture(const std::string& file);

    // A seed for effects that need chance, so that they never touch a game's dice.
    unsigned nextEffectSeed() { return ++effectSeed_; }

private:
    friend class Node;
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }
    void tie(Node& node, Node& owner) { ties_.push_back({node, owner}); }

    void guarded(const Action& callback);
    void tidy();
    bool isStrayRepeat(const Node& target, Point position) const;
    void deliver(const Touch& touch);

    struct Tie {
        Ref<Node> node, owner;
    };
    struct OwnedListener {
        Ref<Node> owner;
        KeyListener hear;
    };
    struct CountedTouch {
        Ref<Node> control;
        Point position;
        Duration time;
    };

    Size size_;
    Assets& assets_;
    Scheduler scheduler_;
    Group root_;
    std::vector<std::unique_ptr<Node>> discarded_;
    std::vector<Tie> ties_;
    std::vector<OwnedListener> keyListeners_;
    std::deque<Action> deferred_;
    Ref<Node> touched_;
    std::optional<CountedTouch> lastTouch_;
    bool touchEnabled_ = true;
    unsigned effectSeed_ = 0;
};

}  // namespace engine
