// The small things that screens are made of. Each is added on top of its group, with its centre at `at`.
#pragma once

#include "core/kit/mycolor.h"
#include "core/kit/sheets.h"

namespace qv {

// The size of the large pictures of people and stores, and of their small versions.
inline constexpr Size kPortrait{180, 220};
inline constexpr Size kSmallPortrait{90, 110};

// A button that is named after its white label.
class LabelButton : public Button {
public:
    LabelButton(Group& parent, const std::string& label, double labelSize, const ButtonLook& look, Action action);

    // Below 1 the face fades, and the label turns dark to stay readable.
    void dim(double opacity);

private:
    Text& label_;
};

// The style says which point of the text `at` names.
Text& addText(Group& parent, Point at, std::string text, TextStyle style = {});
Image& addImage(Group& parent, Point at, Picture picture, Size size);

Button& addButton(Group& parent, Point at, std::string name, const ButtonLook& look, Action onRelease);
LabelButton& addLabelButton(Group& parent, Point at, const std::string& label, double labelSize, const ButtonLook& look,
                            Action onRelease);
Button& addIconButton(Group& parent, Point at, std::string name, const ButtonLook& look, Picture icon,
                      Action onRelease);
Button& addRoundButton(Group& parent, Point at, std::string name, MenuIcon icon, Action onRelease);

Button& addTouchArea(Group& parent, Point at, std::string name, Size size, Action onRelease);
// Swallows every tap on what lies under it.
Button& addBlocker(Group& parent, Point at = kCenter, Size size = kScreen);

// Rounded boxes whose outer size is `inner` plus the corner radius `r` all round.
Group& boxWhite(Group& parent, Point at, Size inner, double r = 20);
Group& boxBlue(Group& parent, Point at, Size inner, double r = 20);
Group& boxGray(Group& parent, Point at, Size inner, double r = 20);
// A white box of that size with a thin blue rim.
Group& addFrame(Group& parent, Point at, Size inner, double r = 20);
// The inner sizes of the frames that fill the screen: the one that App::box holds for the screens of the player's turn,
// and the one of cards, charts and help.
inline constexpr Size kTurnFrame{432, 272};
inline constexpr Size kLargeFrame{434, 274};

}  // namespace qv
