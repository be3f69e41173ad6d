/*
 * Keeps one page on show and builds it anew through the callback at each turn.
 */
#include "core/kit/pager.h"

namespace qv {

Pager::Pager(Group& parent, const ButtonLook& arrow, double reach, int pageTotal, ShowPage showPage)
    : Group(parent),
      controls(add<Group>()),
      page_(add<Group>()),
      prevPage(addButton(controls, kCenter - Point{reach, 0}, "prevPage", arrow, [this] { turnTo(pageNum_ - 1); })),
      nextPage(addButton(controls, kCenter + Point{reach, 0}, "nextPage", arrow, [this] { turnTo(pageNum_ + 1); })),
      pageTotal_(pageTotal),
      showPage_(std::move(showPage)) {
    prevPage.rotation = 180;
    // Comes last, as it uses both arrows and the callback.
    turnTo(1);
}

void Pager::turnTo(int pageNum) {
    pageNum_ = pageNum;
    // Hiding the arrow at either end is what keeps `pageNum_` between 1 and `pageTotal_`; turnTo
    // itself checks nothing.
    prevPage.visible = pageNum > 1;
    nextPage.visible = pageNum < pageTotal_;
    page_.removeChildren();
    showPage_(page_, pageNum);
}

}  // namespace qv
