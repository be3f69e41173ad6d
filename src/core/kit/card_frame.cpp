/*
 * Lays out a picture, a title and a text on a framed card, to which the caller then adds either
 * one answer or a pair. All answers go through addAnswer(), which keeps them on one line.
 */
#include "core/kit/card_frame.h"

namespace qv {
namespace {

constexpr double kColumn = 340;  // the middle of the right half
constexpr double kAnswerY = 284;

}  // namespace

CardFrame::CardFrame(Group& parent, const CardContent& content)
    : Group(parent),
      behindPicture(add<Group>()),
      picture(addImage(*this, kPicture, content.picture, kPortrait)),
      title(addText(*this, {kColumn, 44}, content.title, {.size = content.titleSize, .maxWidth = 236})),
      text(addText(*this, content.textCorner, content.text,
                   {.size = fontsize + 3,
                    .align = Align::Left,
                    .fromTop = true,
                    .wrap = content.textWidth,
                    .maxHeight = kAnswerY - 22 - content.textCorner.y})) {
    // The frame is added last, so it must be sent to the back or it would cover the rest. Nodes
    // put in behindPicture then lie between the frame and the picture.
    addFrame(*this, kCenter, kSize).toBack();
}

void CardFrame::crossOut() { addImage(*this, picture.position, "PNG/ex115x115.png", {115, 115}); }

// OK takes the place of No, at x = 340 + 56 = 396, so a card should get one or the other.
void CardFrame::addOK(Action onOK, const ButtonLook& look) { addAnswer(kColumn + 56, "OK", look, std::move(onOK)); }

void CardFrame::addYesNo(Action onYes, Action onNo) {
    addAnswer(kColumn - 56, "Yes", looks::kAnswer, std::move(onYes));
    addAnswer(kColumn + 56, "No", looks::kAnswer, std::move(onNo));
}

void CardFrame::addAnswer(double x, const char* label, const ButtonLook& look, Action action) {
    addLabelButton(*this, {x, kAnswerY}, label, fontsize + 5, look, std::move(action));
}

}  // namespace qv
