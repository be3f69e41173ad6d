/*
 * Puts together the pieces of a screen from the engine's groups, rectangles, images, texts and
 * buttons. Each helper adds its piece to the given parent and returns a reference, through which
 * the caller can go on adjusting it. The button helpers differ in face, icon and action, while the
 * coloured boxes share addBox. Later children lie on top of earlier ones, so the order of calls
 * inside a helper matters.
 */
#include "core/kit/widgets.h"

namespace qv {
namespace {

// Lays four strips of thickness r around the inner rectangle and fills the gaps between them with
// corner pictures of r by r. For an inner size of 100 by 60 and r = 20, reach is {60, 40}: a
// horizontal strip centred 40 from the middle spans 30 to 50, from the inner edge to the outer
// one.
Group& addBox(Group& parent, Point at, Size inner, double r, Color fill) {
    Group& box = parent.add<Group>(at);
    const Point reach{(inner.w + r) / 2, (inner.h + r) / 2};
    box.add<engine::Rect>({}, inner, fill);
    for (int side : {-1, 1}) {
        box.add<engine::Rect>({0, side * reach.y}, Size{inner.w, r}, fill);
        box.add<engine::Rect>({side * reach.x, 0}, Size{r, inner.h}, fill);
        for (int level : {-1, 1}) {
            // Drawn as the top-left corner, and mirrored for the others.
            Image& corner = addImage(box, {side * reach.x, level * reach.y},
                                     r == 10 ? "PNG/bg_box10x10.png" : "PNG/bg_box20x20.png", {r, r});
            // Left and top are -1, which gives a scale of 1 and leaves the picture as drawn; right
            // and bottom give -1 and flip it.
            corner.xScale = -side;
            corner.yScale = -level;
            corner.tint = fill;
        }
    }
    return box;
}

}  // namespace

LabelButton::LabelButton(Group& parent, const std::string& label, double labelSize, const ButtonLook& look,
                         Action action)
    : Button(parent, label, look.size, std::move(action)),
      // A button's face stands on a dark lip, so its middle lies a little above the picture's.
      label_(
          addText(*this, {0, -1}, label, {.size = labelSize, .color = mycolor::kWhite, .maxWidth = look.size.w - 10})) {
    setFace(look.sheet[look.normal], look.sheet[look.pressed]);
}

void LabelButton::dim(double opacity) {
    face()->alpha = opacity;
    label_.color = opacity < 1 ? mycolor::kDeepBlue : mycolor::kWhite;
}

Text& addText(Group& parent, Point at, std::string text, TextStyle style) {
    return parent.add<Text>(at, std::move(text), style);
}

Image& addImage(Group& parent, Point at, Picture picture, Size size) {
    return parent.add<Image>(at, std::move(picture), size);
}

Button& addButton(Group& parent, Point at, std::string name, const ButtonLook& look, Action onRelease) {
    Button& button = parent.add<Button>(at, std::move(name), look.size, std::move(onRelease));
    button.setFace(look.sheet[look.normal], look.sheet[look.pressed]);
    return button;
}

LabelButton& addLabelButton(Group& parent, Point at, const std::string& label, double labelSize, const ButtonLook& look,
                            Action onRelease) {
    return parent.add<LabelButton>(at, label, labelSize, look, std::move(onRelease));
}

Button& addIconButton(Group& parent, Point at, std::string name, const ButtonLook& look, Picture icon,
                      Action onRelease) {
    Button& button = addButton(parent, at, std::move(name), look, std::move(onRelease));
    // The icon is a child of the button, centred on it and as large as its face, and is added
    // after the face.
    addImage(button, {}, std::move(icon), look.size);
    return button;
}

Button& addRoundButton(Group& parent, Point at, std::string name, MenuIcon icon, Action onRelease) {
    return addIconButton(parent, at, std::move(name), looks::kRound, menuSheet[code(icon)], std::move(onRelease));
}

Button& addTouchArea(Group& parent, Point at, std::string name, Size size, Action onRelease) {
    Button& area = parent.add<Button>(at, std::move(name), size, std::move(onRelease));
    area.setFace("PNG/transparent.png", "PNG/transparent.png");
    return area;
}

Button& addBlocker(Group& parent, Point at, Size size) { return addTouchArea(parent, at, "", size, nullptr); }

Group& boxWhite(Group& parent, Point at, Size inner, double r) { return addBox(parent, at, inner, r, mycolor::kWhite); }

Group& boxBlue(Group& parent, Point at, Size inner, double r) {
    return addBox(parent, at, inner, r, mycolor::kGaugeBlue);
}

Group& boxGray(Group& parent, Point at, Size inner, double r) {
    return addBox(parent, at, inner, r, mycolor::kLightGrey);
}

Group& addFrame(Group& parent, Point at, Size inner, double r) {
    Group& frame = parent.add<Group>(at);
    // The blue box goes in first so that the white one covers all but its rim. Adding 2 to each
    // inner dimension leaves 1 on every side.
    boxBlue(frame, {}, {inner.w + 2, inner.h + 2}, r);
    boxWhite(frame, {}, inner, r);
    return frame;
}

}  // namespace qv
