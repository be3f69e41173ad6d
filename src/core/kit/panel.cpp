/*
 * Builds a framed box over a blocker, and leads its close button and the back key to the same
 * close().
 */
#include "core/kit/panel.h"

namespace qv {

Panel::Panel(Group& parent, Screen& host, const PanelOptions& options)
    : Group(parent), screen(host), game(host.game), curtain_(options.hides), guardsClosing_(options.guardsClosing) {
    addBlocker(*this);
    addFrame(*this, kCenter, options.size);
    if (options.closeButton) {
        // A box of 376 by 246 gives an offset of (184, -119), just inside its top right corner.
        const Point corner = kCenter + Point{options.size.w / 2 - 4, 4 - options.size.h / 2};
        addButton(*this, corner, "close", *options.closeButton, [this] { close(); });
    }
    if (options.closesOnBack) screen.myApp.doNext.add(*this, [this] { close(); });
}

void Panel::close() {
    remove();
    curtain_.lift();
    if (!guardsClosing_) return;
    // Added to the screen, because the panel's own blocker has just gone with it.
    Button& blockTouch = addBlocker(screen);
    screen.myApp.doNext.add(blockTouch, nullptr);
    blockTouch.after(100ms, [&blockTouch] { blockTouch.remove(); });
}

}  // namespace qv
