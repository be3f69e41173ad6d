#pragma once

#include "core/kit/amount_picker.h"

namespace qv {

// Where the player sets a bid and answers for it. It has no way out but a bid, which it hands to `onBid` as it goes.
class BidPanel : public Panel {
public:
    BidPanel(Group& parent, Screen& host, std::function<void(Money)> onBid);

private:
    void submitBid();
    void place(Money bid);

    std::function<void(Money)> onBid_;
    AmountPicker& picker_;
};

}  // namespace qv
