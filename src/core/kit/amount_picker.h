#pragma once

#include <array>

#include "core/kit/number_pad.h"

namespace qv {

struct AmountPickerOptions {
    struct Preset {
        std::string label;
        std::function<double()> amount;
    };

    std::array<Preset, 3> presets;
    // Each gives the amount that follows the one shown.
    std::function<double(double)> stepDown, stepUp;
    NumberPadOptions pad;  // its sheet is also that of the presets and the arrows
    Action onAdjust;       // a preset or an arrow was tapped
};

// Sets an amount in a panel: three presets over a bar between two arrows. A tap on the bar opens the number pad. Its
// origin is the middle of the bar; the presets stand 48 above.
class AmountPicker : public Group {
public:
    AmountPicker(Group& panel, Screen& screen, AmountPickerOptions options);

    // It starts at 0, with a blank bar.
    double amount() const { return field_.amount().value_or(0); }
    void setAmount(double amount) { field_.setAmount(amount); }

private:
    void adjust(double amount);

    AmountPickerOptions options_;
    AmountField& field_;
};

}  // namespace qv
