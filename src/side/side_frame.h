// The panel and the buttons that the side screens share.
#pragma once

#include "core/kit/widgets.h"

namespace qv {

inline constexpr ImageSheet kSubMenuSheet{"PNG/btnSubMenu208x208.png", {52, 52}, 4};
inline constexpr Point kSideClose{431, 44};
inline constexpr Size kAppIcon{100, 100};

// The titles and close buttons below are placed to fit this panel, so a new size means moving them
// as well.
inline void addSideFrame(Group& view) { addFrame(view, kCenter, {400, 250}); }

inline void addSideTitle(Group& parent, const std::string& title) {
    addText(parent, {kCenter.x, 52}, title, {.size = fontsize + 12, .maxWidth = 320});
}

// Takes the same place and name as the plain close button of other side screens, so a screen
// should have one or the other.
inline void addSubMenuClose(Group& view, Action onClose) {
    addIconButton(view, kSideClose, "close", {kSubMenuSheet, 3, 4, {52, 52}}, kSubMenuSheet[11], std::move(onClose));
}

}  // namespace qv
