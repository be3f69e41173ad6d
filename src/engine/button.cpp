/*
 * Turns a run of touches into one press: onTouch carries held_ from Began to Ended, and
 * showPressed keeps the face in step with it. tapLater sends its tap through the stage, so that it
 * meets the same rules as a finger's.
 */
#include "engine/button.h"

#include "engine/stage.h"

namespace engine {

Button::Button(Group& parent, std::string controlName, Size size, Action action)
    : Group(parent), name(std::move(controlName)), onRelease(std::move(action)), size_(size) {}

void Button::setFace(Picture normal, Picture pressed) {
    stage().requirePicture(pressed.file);
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    if (!face_) {
        face_ = &add<Image>({}, normal_, size_);
        // A label added before the face must stay above it.
        face_->toBack();
    }
    showPressed(held_);
}

void Button::onTouch(const Touch& touch) {
    // Asking the stage also notices that the button was hidden or covered while it was held.
    const bool stillOn = enabled && touch.phase != Touch::Cancelled && stage().nodeAt(touch.position) == this;
    // Once a touch has slid off, held_ is false and a Moved back on cannot set it again, so an
    // Ended there does nothing.
    const bool pressed = stillOn && (held_ || touch.phase == Touch::Began);
    held_ = pressed && touch.phase != Touch::Ended;
    showPressed(held_);
    if (pressed && touch.phase == Touch::Ended && onRelease) {
        const Action action = onRelease;  // it may replace itself
        action();
    }
}

void Button::tapLater() {
    Stage& stage = this->stage();
    const Point centre = toScreen()(Point{});
    if (stage.nodeAt(centre) != this) return;
    // Holds the stage and a point but not the button, which may be gone by then.
    stage.later([&stage, centre] {
        stage.touch({Touch::Began, centre});
        stage.touch({Touch::Ended, centre});
    });
}

void Button::showPressed(bool pressed) {
    if (face_) face_->setPicture(pressed ? pressed_ : normal_);
}

}  // namespace engine
