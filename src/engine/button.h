#pragma once

#include "engine/shapes.h"

namespace engine {

// Acts when a touch that began on it ends on it, without ever having left it. Its label or icon is added as to any
// group.
class Button : public Group {
public:
    // `controlName` is what tests and tools call it; a button that only swallows touches has none.
    Button(Group& parent, std::string controlName, Size size, Action action);

    std::string name;
    Action onRelease;
    bool enabled = true;  // while false it swallows touches and does nothing

    // The pictures under its label. A button without them is a bare touch area.
    void setFace(Picture normal, Picture pressed);
    Image* face() const { return face_; }
    Bounds bounds() const { return Bounds::anchored(size_); }

    // Is tapped at its centre once the running callback has returned, as by a finger: nothing happens where a finger
    // would not reach it, and the stage's rules for touches hold. For a key that stands for it.
    void tapLater();

    Node* hitTest(Point point) override { return bounds().contains(point) ? this : nullptr; }
    void onTouch(const Touch& touch) override;

private:
    void showPressed(bool pressed);

    Size size_;
    Picture normal_, pressed_;
    Image* face_ = nullptr;
    bool held_ = false;
};

}  // namespace engine
