// The display tree.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/scheduler.h"

namespace engine {

class Group;
class Stage;

// A change at constant speed of the properties that are given.
struct Transition {
    std::optional<double> x, y, alpha, scale;
    Duration time{};
    Duration delay{};
    Action onComplete;
};

// Nodes are made by Group::add and belong to their group. Hold one by reference when it lives as long as its holder,
// and by Ref otherwise.
class Node {
public:
    explicit Node(Group& parent);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Point position;       // of its origin, in its group
    double rotation = 0;  // degrees
    double xScale = 1;    // below 0 it mirrors
    double yScale = 1;
    double alpha = 1;
    bool visible = true;

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    bool isShown() const { return visible && alpha > 0; }
    // From its own coordinates to its group's, and to the screen's.
    Transform transform() const { return Transform::place(position, rotation, xScale, yScale); }
    Transform toScreen() const;

    void toFront();
    void toBack();

    // Takes it off the screen and ends all that it has scheduled, at once. The object itself lasts until the running
    // callback has returned, so a handler may remove its own button.
    void remove();
    // Has it removed when `owner` is, wherever in the tree the two stand.
    void removeWith(Node& owner);
    std::weak_ptr<const void> life() const { return life_; }

    JobHandle after(Duration delay, Action action);
    // Replaces a running transition of the same properties, whose completion then never comes.
    JobHandle animate(Transition transition);
    // Calls `step` with each frame's length in seconds until it gives false.
    JobHandle everyFrame(std::function<bool(double)> step);

    virtual void draw(Canvas& canvas, const Transform& toScreen, double opacity) const = 0;

    // The topmost node that takes a touch at this point of the node's own coordinates.
    virtual Node* hitTest(Point) { return nullptr; }
    virtual void onTouch(const Touch&) {}
    // Sees every touch on a node inside it first, and takes the rest of that touch over by giving true.
    virtual bool interceptTouch(const Touch&) { return false; }
    // A turn of the mouse wheel over it or a node inside it, in notches; true when it was used.
    virtual bool onWheel(double) { return false; }

protected:
    explicit Node(Stage& stage);  // the root

private:
    friend class Group;
    virtual void endLife() { life_.reset(); }

    Stage& stage_;
    Group* parent_ = nullptr;
    std::shared_ptr<const void> life_;
};

class Group : public Node {
public:
    explicit Group(Group& parent) : Node(parent) {}
    explicit Group(Stage& stage) : Node(stage) {}

    // Makes a T(*this, args...) on top of the group's other nodes.
    template <typename T, typename... Args>
    T& add(Point at = {}, Args&&... args) {
        auto node = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *node;
        added.position = at;
        children_.push_back(std::move(node));
        return added;
    }

    // Bottom to top.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    void removeChildren();

    // Nothing outside is drawn or takes a touch.
    std::optional<Bounds> clip;
    // The group shows only where this picture, centred on its origin, is opaque.
    void setMask(Picture picture, Size size);

    void draw(Canvas& canvas, const Transform& toScreen, double opacity) const override;
    Node* hitTest(Point point) override;

private:
    friend class Node;
    void endLife() override;
    std::unique_ptr<Node> release(const Node& child);

    std::vector<std::unique_ptr<Node>> children_;
    std::optional<Picture> mask_;
    Size maskSize_;
};

}  // namespace engine
