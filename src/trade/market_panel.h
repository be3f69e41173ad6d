#pragma once

#include "core/kit/widgets.h"
#include "core/state/game.h"

namespace qv {

struct MarketPanelOptions {
    Picture portrait;             // stands there until a product is selected
    bool colorsEstimate = false;  // by the player's note
};

// The right half of the wholesaler and of the player's store: how full the store is, and the market for one product.
class MarketPanel : public Group {
public:
    MarketPanel(Group& parent, const Game& game, MarketPanelOptions options);

    // Draws it all anew from the records.
    void showProduct(int j);
    // Has the portrait step back and up, to look out over a tall bubble.
    void peek(bool peeking);

private:
    void gauge();
    void introduce();
    void graph(int j);

    const Game& game_;
    MarketPanelOptions options_;
    Ref<Image> portrait_;
};

}  // namespace qv
