#pragma once

#include "core/kit/amount_picker.h"

namespace qv {

// The wholesaler's box for buying units of one product.
class BuyBox : public Panel {
public:
    BuyBox(Group& parent, Screen& host, int j, Action onBought);

private:
    AmountPickerOptions pickerOptions() const;
    void submit();
    void refuse(Size size, const std::string& text, Action next = nullptr);
    void borrowPrompt();
    void buyUnits();

    int product_;
    int most_;  // nothing that can happen while the box is open changes it
    Action onBought_;
    AmountPicker& picker_;
};

}  // namespace qv
