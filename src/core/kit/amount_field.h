#pragma once

#include <optional>

#include "core/kit/stagecraft.h"

namespace qv {

// A framed bar that shows a number at its right end, or stays blank.
class AmountField : public Group {
public:
    AmountField(Group& parent, Size size, double textSize);

    std::optional<double> amount() const { return amount_; }
    void setAmount(std::optional<double> amount);

private:
    std::optional<double> amount_;
    Text* text_;
};

}  // namespace qv
