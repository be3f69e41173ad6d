#pragma once

#include "core/kit/amount_field.h"
#include "core/kit/panel.h"

namespace qv {

struct NumberPadOptions {
    // A larger number brings the message, and is then entered as `most`.
    struct Limit {
        double most;
        Size messageSize;
        std::string message;
    };

    ImageSheet sheet = buySheet;
    std::optional<Limit> limit;
    bool closesOnBack = true;
};

// The keys for typing a whole number into the panel `host`, which it hides meanwhile.
class NumberPad : public Panel {
public:
    NumberPad(Group& parent, Screen& owner, Node& host, NumberPadOptions options, std::function<void(double)> onEnter);

private:
    void type(int digit);
    void confirm();
    void enter(double value);

    NumberPadOptions options_;
    std::function<void(double)> onEnter_;
    AmountField& display_;
};

}  // namespace qv
