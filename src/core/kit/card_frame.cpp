#include "core/kit/card_frame.h"

namespace qv {
namespace {

constexpr double kTextLeft = 240;
constexpr double kTextWidth = 200;
constexpr double kTextTop = 76;
constexpr double kColumn = kTextLeft + kTextWidth / 2;
constexpr double kAnswerY = 284;

}  // namespace

CardFrame::CardFrame(Group& parent, const CardContent& content)
    : Group(parent),
      behindPicture(add<Group>()),
      picture(addImage(*this, kPicture, content.picture, kPortrait)),
      title(addText(*this, {kColumn, 44}, content.title, {.size = fontsize + 14, .maxWidth = 236})),
      text(addText(*this, {kTextLeft, kTextTop}, content.text,
                   {.size = fontsize + 3,
                    .align = Align::Left,
                    .fromTop = true,
                    .wrap = kTextWidth,
                    .maxHeight = kAnswerY - 22 - kTextTop})) {
    addFrame(*this, kCenter, kSize).toBack();
}

void CardFrame::crossOut() { addImage(*this, picture.position, "PNG/ex115x115.png", {115, 115}); }

void CardFrame::addOK(Action onOK) { addAnswer(kColumn + 56, "OK", std::move(onOK)); }

void CardFrame::addYesNo(Action onYes, Action onNo) {
    addAnswer(kColumn - 56, "Yes", std::move(onYes));
    addAnswer(kColumn + 56, "No", std::move(onNo));
}

void CardFrame::addAnswer(double x, const char* label, Action action) {
    addLabelButton(*this, {x, kAnswerY}, label, fontsize + 5, looks::kAnswer, std::move(action));
}

}  // namespace qv
