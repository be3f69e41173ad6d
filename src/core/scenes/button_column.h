// The narrow panel of wide buttons that the title screen and the level screen share.
#pragma once

#include "core/kit/widgets.h"

namespace qv {

inline void addColumnFrame(Group& view) { addFrame(view, kCenter, {200, 250}); }

// Rows count from 1.
constexpr Point columnRow(int row) { return kCenter + Point{0, -98 + 65 * (row - 1)}; }

inline Button& addColumnButton(Group& view, int row, const char* label, double width, Action onRelease) {
    const ButtonLook look{{"PNG/btn180x52.png", {182, 52}, 1}, 1, 2, {width, 52}};
    return addLabelButton(view, columnRow(row), label, fontsize + 5, look, std::move(onRelease));
}

}  // namespace qv
