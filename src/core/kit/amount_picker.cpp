/*
 * Changes one amount in three ways. Presets and arrows go through adjust(), which stores the
 * amount and then calls onAdjust if there is one; the number pad calls setAmount() directly, so
 * typing does not trigger onAdjust.
 */
#include "core/kit/amount_picker.h"

namespace qv {

AmountPicker::AmountPicker(Group& panel, Screen& screen, AmountPickerOptions options)
    : Group(panel), options_(std::move(options)), field_(add<AmountField>({}, Size{182, 20}, fontsize + 4)) {
    const ImageSheet sheet = options_.pad.sheet;
    double x = -69;
    // The buttons keep references to these presets, so the loop must run over the member options_,
    // not over a copy that ends with the constructor.
    for (const auto& preset : options_.presets) {
        addLabelButton(*this, {x, -48}, preset.label, fontsize + 4, looks::preset(sheet),
                       [this, &preset] { adjust(preset.amount()); });
        x += 69;
    }

    addButton(*this, {-126, 0}, "down", looks::stepDown(sheet), [this] { adjust(options_.stepDown(amount())); });
    addButton(*this, {126, 0}, "up", looks::stepDown(sheet), [this] { adjust(options_.stepUp(amount())); }).rotation =
        180;
    addTouchArea(*this, {}, "field", {202, 40}, [this, &screen, &panel] {
        screen.open<NumberPad>(panel, options_.pad, [this](double typed) { setAmount(typed); });
    });
}

void AmountPicker::adjust(double amount) {
    setAmount(amount);
    if (options_.onAdjust) options_.onAdjust();
}

}  // namespace qv
