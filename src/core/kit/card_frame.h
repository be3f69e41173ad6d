#pragma once

#include "core/kit/widgets.h"

namespace qv {

struct CardContent {
    Picture picture;
    std::string title;
    std::string text;
    double titleSize = fontsize + 14;
    Point textCorner{240, 76};  // top left
    double textWidth = 200;
};

// The card on which events and endings are told: a picture on the left, a title over a text on the right, and the
// answers at the bottom right. Its coordinates are the screen's.
class CardFrame : public Group {
public:
    static constexpr Size kSize = kLargeFrame;  // of its white box, without the corners
    static constexpr Point kPicture{120, 160};

    CardFrame(Group& parent, const CardContent& content);

    Group& behindPicture;
    Image& picture;
    Text& title;
    Text& text;

    // Lays a red cross over the picture.
    void crossOut();
    void addOK(Action onOK, const ButtonLook& look = looks::kAnswer);
    void addYesNo(Action onYes, Action onNo);

private:
    void addAnswer(double x, const char* label, const ButtonLook& look, Action action);
};

}  // namespace qv
