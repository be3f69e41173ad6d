#pragma once

#include "core/kit/widgets.h"

namespace qv {

// Pages between two arrows, of which only those show that lead somewhere. Its coordinates are the screen's.
class Pager : public Group {
public:
    // Fills an empty group with a page; pages count from 1.
    using ShowPage = std::function<void(Group& page, int pageNum)>;

    // `reach` is how far the arrows stand from the middle of the screen. Starts on the first page.
    Pager(Group& parent, const ButtonLook& arrow, double reach, int pageTotal, ShowPage showPage);

    Group& controls;  // the arrows, and whatever should be hidden with them

private:
    void turnTo(int pageNum);

    Group& page_;
    Button& prevPage;
    Button& nextPage;
    int pageNum_ = 0;
    int pageTotal_;
    ShowPage showPage_;
};

}  // namespace qv
