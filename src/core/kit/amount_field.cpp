/*
 * Shows an amount as formatted text in a frame and keeps the number itself beside it, so amount()
 * gives back the exact value, or nothing while the bar is blank.
 */
#include "core/kit/amount_field.h"

#include "core/kit/widgets.h"
#include "core/state/money.h"

namespace qv {

AmountField::AmountField(Group& parent, Size size, double textSize) : Group(parent) {
    addFrame(*this, {}, size, 10);
    text_ = &addText(*this, {size.w / 2 - 2, 0}, " ",
                     {.size = textSize, .color = mycolor::kGrey, .align = Align::Right, .maxWidth = size.w});
}

void AmountField::setAmount(std::optional<double> amount) {
    amount_ = amount;
    text_->setText(amount ? commaFormat(*amount) : " ");
}

}  // namespace qv
