#pragma once

#include "core/kit/widgets.h"
#include "core/rules/identity.h"
#include "core/rules/ranking.h"

namespace qv {

// The six stores in the order in which they play this week, from `first` down.
inline void addTurnOrderList(Group& parent, Point first, double spacing, const Stores& p, bool marksPlayer) {
    const startturn::Ranking order = startturn::playOrder(p);
    for (int place : kStores) {
        const int store = order[place];
        const std::string name = marksPlayer ? startturn::markedName(p, store) : startturn::name(p, store);
        addText(parent, first + Point{0, spacing * (place - 1)}, std::to_string(place) + ") " + name,
                {.size = fontsize + 2, .color = mycolor::getColor(p, store), .align = Align::Left});
    }
}

}  // namespace qv
