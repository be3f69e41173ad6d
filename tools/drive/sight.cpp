/*
 * Turns the node tree of a stage into flat lists of what is on it. walk carries the transform and
 * the clip window down the tree, and lookAt and controlsOn each give it a visitor that picks out
 * its own kinds of node. A parent is visited before its children, which puts the lists in bottom
 * to top order; Headless::centreOf relies on that.
 */
#include "drive/sight.h"

#include <cmath>

#include "engine/button.h"
#include "engine/particles.h"
#include "engine/text.h"

namespace qv::drive {
namespace {

using namespace engine;

// Is given each shown node with its transform and the part of the screen that its groups leave it.
using Visitor = std::function<void(const Node&, const Transform& toScreen, const Bounds& window)>;

void walk(const Node& node, const Transform& toScreen, Bounds window, const Visitor& visit) {
    visit(node, toScreen, window);
    const auto* group = dynamic_cast<const Group*>(&node);
    if (!group) return;
    // The clip is in the group's own coordinates, so it is transformed first. window is this
    // call's own copy: the narrowing reaches the children but not the group's siblings.
    if (group->clip) window = window.clippedTo(toScreen(*group->clip));
    for (const auto& child : group->children()) {
        // A hidden child is not entered, so all below it is left out too.
        if (child->isShown()) walk(*child, toScreen * child->transform(), window, visit);
    }
}

// A blank text has no width, but still a place.
bool showsIn(const Bounds& bounds, const Bounds& window) {
    return !bounds.clippedTo(window).empty() || window.contains(bounds.center());
}

}  // namespace

Sight lookAt(Stage& stage) {
    Sight sight{.controls = controlsOn(stage)};
    walk(stage.root(), {}, stage.bounds(), [&](const Node& node, const Transform& toScreen, const Bounds& window) {
        const auto seeImage = [&](const Picture& picture, const Bounds& bounds) {
            if (showsIn(bounds, window)) sight.images.push_back({picture.file, bounds});
        };
        if (const auto* text = dynamic_cast<const Text*>(&node)) {
            const Bounds bounds = toScreen(text->bounds());
            // The hypotenuse gives the scale even where the text is turned: a and b of 1.414 each
            // make 2, and a size of 20 is drawn as 40.
            const double size = text->size() * std::hypot(toScreen.a, toScreen.b);
            if (!text->text().empty() && showsIn(bounds, window))
                sight.texts.push_back({text->text(), size, bounds, text->color});
        } else if (const auto* image = dynamic_cast<const Image*>(&node)) {
            seeImage(image->picture(), toScreen(image->bounds()));
        } else if (const auto* emitter = dynamic_cast<const Emitter*>(&node)) {
            for (const Emitter::Particle& particle : emitter->particles()) {
                if (particle.alpha <= 0) continue;
                // Applied from right to left: the picture goes to its particle's place first, then
                // with the emitter to the screen.
                seeImage(emitter->type().picture, (toScreen * Emitter::placeOf(particle))(emitter->pictureBounds()));
            }
        }
    });
    return sight;
}

std::vector<SeenControl> controlsOn(Stage& stage) {
    std::vector<SeenControl> controls;
    walk(stage.root(), {}, stage.bounds(), [&](const Node& node, const Transform& toScreen, const Bounds&) {
        const auto* button = dynamic_cast<const Button*>(&node);
        if (!button || button->name.empty()) return;
        const Bounds bounds = toScreen(button->bounds());
        // The hit test decides: a button covered at its centre yields another node and is left
        // out. Comparing nodes, not names, keeps two buttons of one name apart.
        if (stage.nodeAt(bounds.center()) == button) controls.push_back({button->name, bounds});
    });
    return controls;
}

}  // namespace qv::drive
