/*
 * Draws a note with a shadow, a frame, a text and perhaps an arrow, then lays a touch area over
 * it. Depending on staysOnTap, that area either swallows taps or dismisses the bubble, which calls
 * onDismiss if it is set.
 */
#include "core/kit/bubble.h"

#include "core/kit/widgets.h"

namespace qv {
namespace {

constexpr Color kShadow{0.23, 0.18, 0.32, 0.22};

}  // namespace

Bubble::Bubble(Group& parent, const BubbleOptions& options) : Group(parent), onDismiss_(options.onDismiss) {
    const Size size = options.size;
    // The frame's round corners reach 21 beyond the white box on each side, hence 42 in all: a box
    // of 88 by 48 gives an outline of 130 by 90.
    const Bounds outline = engine::Transform::place(options.center)(Bounds::anchored({size.w + 42, size.h + 42}));
    // The shadow lifts it off the white panels that it mostly stands on.
    add<engine::Polygon>(options.center + Point{1.5, 3}, engine::roundedRectangle({outline.w + 1, outline.h}, 21),
                         kShadow);
    addFrame(*this, options.center, size);
    addText(*this, options.center, options.text,
            {.size = fontsize, .color = mycolor::kBlue, .wrap = size.w + 12, .maxHeight = size.h + 24});
    if (options.arrow) {
        Image& arrow = addImage(*this, options.center + options.arrow->offset, "PNG/arrow_blue40x40.png", {40, 40});
        arrow.rotation = options.arrow->angle;
        // A negative scale flips the arrow's picture left to right.
        arrow.xScale = options.arrow->mirrored ? -1 : 1;
    }

    const Bounds area = options.touchArea.value_or(outline);
    if (options.staysOnTap) {
        addBlocker(*this, area.center(), {area.w, area.h});
        return;
    }
    addTouchArea(*this, area.center(), "dismiss", {area.w, area.h}, [this] { dismiss(); });
}

void Bubble::dismiss() {
    remove();
    if (onDismiss_) onDismiss_();
}

BubbleOptions tipPrompt(double x) {
    // With its middle at y = 269 and an outline 90 high, the bubble starts at 269 - 45 = 224.
    return {.text = "Tap on tips to learn more.",
            .center = {x, 269},
            .size = {88, 48},
            .arrow = BubbleOptions::Arrow{{80, -12}, 90},
            .touchArea = kLeftOfButtons};
}

}  // namespace qv
