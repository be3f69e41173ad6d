/*
 * Keeps the tree in which each group owns its children, and walks it bottom to top to draw and top
 * to bottom to find a touched node. Timed work goes to the stage's scheduler together with the
 * node it belongs to. Removal takes two steps: endLife drops the life tokens of the whole subtree,
 * then release takes the node out of its group and the stage receives it.
 */
#include "engine/node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <utility>

#include "engine/stage.h"

namespace engine {
namespace {

// One property on its way to a value. Where it comes from is read when the move begins, after any delay.
struct Track {
    // Points into the node itself, so a track must not outlive its node.
    double* value;
    double to;
    std::optional<double> from;
};

}  // namespace

Node::Node(Stage& stage) : stage_(stage), life_(std::make_shared<char>()) {}

Node::Node(Group& parent) : stage_(parent.stage()), parent_(&parent) {
    // A node made in a group that was already removed gets no life of its own, so life() is
    // expired from the start.
    if (parent.life_) life_ = std::make_shared<char>();
}

Transform Node::toScreen() const { return parent_ ? parent_->toScreen() * transform() : transform(); }

void Node::toFront() {
    // Needs a parent, so never call it on the root. A node that is no longer among the children is
    // left alone.
    if (auto self = parent_->release(*this)) parent_->children_.push_back(std::move(self));
}

void Node::toBack() {
    if (auto self = parent_->release(*this)) parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

void Node::remove() {
    // Comes before the release, so the subtree already counts as dead when the stage takes it
    // over. On a second call release gives null and nothing more happens.
    endLife();
    if (auto self = parent_->release(*this)) stage_.discard(std::move(self));
}

void Node::removeWith(Node& owner) { stage_.tie(*this, owner); }

JobHandle Node::after(Duration delay, Action action) {
    // Giving false makes it run only once.
    auto fire = [action = std::move(action)](Duration) {
        action();
        return false;
    };
    return stage_.scheduler().add({*this, std::move(fire)}, delay);
}

JobHandle Node::animate(Transition transition) {
    const std::array<std::pair<double*, std::optional<double>>, 5> goals{{
        {&position.x, transition.x},
        {&position.y, transition.y},
        {&alpha, transition.alpha},
        {&xScale, transition.scale},
        {&yScale, transition.scale},
    }};
    std::vector<Track> tracks;
    // One bit for each goal in the order above: x and alpha give 1 + 4 = 5, scale gives 8 + 16 =
    // 24. The order of goals therefore fixes what each bit means.
    unsigned properties = 0;
    for (std::size_t k = 0; k < goals.size(); ++k) {
        if (!goals[k].second) continue;
        tracks.push_back({goals[k].first, *goals[k].second});
        properties |= 1u << k;
    }

    auto step = [tracks, time = transition.time, done = std::move(transition.onComplete)](Duration running) mutable {
        // On arrival the value is set to the goal exactly, and a time of zero arrives at once
        // without dividing by it. Halfway, 0 to 100 over 0.4 s stands at 25 after 0.1 s.
        const bool arrived = running >= time;
        for (Track& track : tracks) {
            if (!track.from) track.from = *track.value;
            *track.value = arrived ? track.to : std::lerp(*track.from, track.to, seconds(running) / seconds(time));
        }
        // Runs after the last values are set, so the completion sees the node at its goal.
        if (arrived && done) done();
        return !arrived;
    };
    return stage_.scheduler().add({*this, std::move(step), properties}, transition.delay);
}

JobHandle Node::everyFrame(std::function<bool(double)> step) {
    // `running` counts from the start, so the step gets the difference from the last call: 16 ms,
    // then 33 ms, gives 0.016 and 0.017.
    auto frame = [step = std::move(step), last = Duration{}](Duration running) mutable {
        return step(seconds(running - std::exchange(last, running)));
    };
    return stage_.scheduler().add({*this, std::move(frame)}, Duration{});
}

// Each remove() takes the child out of children_, which is what ends the loop.
void Group::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Group::setMask(Picture picture, Size size) {
    stage().requirePicture(picture.file);
    mask_ = std::move(picture);
    maskSize_ = size;
}

void Group::draw(Canvas& canvas, const Transform& toScreen, double opacity) const {
    const auto drawChildren = [&] {
        for (const auto& child : children_) {
            if (child->isShown()) child->draw(canvas, toScreen * child->transform(), opacity * child->alpha);
        }
    };
    if (mask_) {
        canvas.masked(*mask_, toScreen(Bounds::anchored(maskSize_)), drawChildren);
    } else if (clip) {
        canvas.clipped(toScreen(*clip), drawChildren);
    } else {
        drawChildren();
    }
}

Node* Group::hitTest(Point point) {
    if (clip && !clip->contains(point)) return nullptr;
    // The last child is drawn on top, so it is asked first, with the point taken into its own
    // coordinates.
    for (const auto& child : children_ | std::views::reverse) {
        if (!child->isShown()) continue;
        if (Node* hit = child->hitTest(child->transform().inverse()(point))) return hit;
    }
    return nullptr;
}

void Group::endLife() {
    Node::endLife();
    for (const auto& child : children_) child->endLife();
}

std::unique_ptr<Node> Group::release(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    if (place == children_.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    return released;
}

}  // namespace engine
