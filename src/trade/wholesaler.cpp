// The week's offer: where the player's turn begins.
#include <algorithm>

#include "core/kit/town_screen.h"
#include "trade/buy_box.h"
#include "trade/buying.h"
#include "trade/deal_notes.h"
#include "trade/market_panel.h"
#include "trade/product_list.h"
#include "trade/scenes.h"

namespace qv {
namespace {

constexpr ImageSheet kBuyFrames{"PNG/btnBuy50x24G.png", {50, 24}, 1};
enum BuyFrame { kReady = 1, kPressed, kSoldOut };

// Lists the products on offer beside a market panel that follows the selection. A row's buy button
// goes through offerToBuy() to the BuyBox, whose callback refreshes both the row and the panel.
class Wholesaler : public TownScreen {
public:
    Wholesaler(Group& parent, App& app, const Params& params)
        : TownScreen(parent, app, "PNG/wholesaler108x40.png", HelpTopic::wholesaler),
          panel_(view.add<MarketPanel>({}, game, MarketPanelOptions{"PNG/wholesaler.png", true})) {
        // At the start of a turn the town map slides in at the same time, and has the stage to itself.
        view.visible = !params.get<bool>("loaded");
        auto& list =
            view.add<ProductList>(kTaggedListCorner, *this, kTaggedListSize, [this](int j) { panel_.showProduct(j); });
        for (int j : kProducts) {
            // Rows depend on FSN alone, so an offered product with no units left keeps its row and
            // is marked as sold out.
            if (game.market.FSN[j]) createProd(list.addProduct(j), j);
        }
    }

private:
    void createProd(const ProductList::Row& row, int j) {
        const PriceTag tag = addPriceTag(row.content);
        tag.price.setText(dollars(wholesaleCost(j)));
        tag.price.color = noteColor(game.player.NT[j]);

        Button& buy = row.controls.add<Button>({201, 0}, "buy", Size{50, 24}, nullptr);
        buy.setFace(kBuyFrames[kReady], kBuyFrames[game.market.PA[j] > maxAffordable(game, j) ? kPressed : kReady]);
        // Assigned after the button is made, because the handler needs a reference to the button
        // itself. The tag is captured by copy, but it holds references, so the row's own texts are
        // updated.
        buy.onRelease = [this, tag, &buy, j] { offerToBuy(j, [this, tag, &buy, j] { showOffer(tag.count, buy, j); }); };
        // Also sets up the row at the start, when the product may already be gone.
        showOffer(tag.count, buy, j);
    }

    // Brings a row in line with the units left in PA: at 0 the button is disabled with the
    // sold-out face and the count turns red. The ready face is not restored here.
    void showOffer(Text& count, Button& buy, int j) const {
        buy.enabled = game.market.PA[j] > 0;
        if (!buy.enabled) buy.setFace(kBuyFrames[kSoldOut], kBuyFrames[kSoldOut]);
        count.setText("x" + commaFormat(game.market.PA[j]));
        count.color = buy.enabled ? mycolor::kGreen : mycolor::kRed;
    }

    void offerToBuy(int j, const Action& updateRow) {
        myApp.audio.play(Sound::boip);
        // With a full store the BuyBox is not opened at all.
        if (!hasRoom()) return showDialog(Message{{200, 60}, "Your store is full."});
        open<BuyBox>(j, [this, j, updateRow] {
            updateRow();
            panel_.showProduct(j);
        });
    }

    bool hasRoom() const { return freeSpace(game.g, game.player) > 0; }

    void willShow() override {
        // Products that are not on offer are left out, so units they may have in PA do not hide
        // that the offer is sold out.
        const bool soldOut =
            std::ranges::none_of(kProducts, [&](int j) { return game.market.FSN[j] && game.market.PA[j] > 0; });
        // A player without room could not have bought anyway and is spared the message.
        if (soldOut && hasRoom()) {
            showDialog(Message{{250, 130}, "Sorry, you came to the Wholesaler too late.  All products are sold out."});
        }
        if (isTutorialWeek(1)) tipPurchase();
        if (isTutorialWeek(2)) showBubble(tipPrompt());
    }

    void tipPurchase() {
        // The panel peeks for as long as the bubble stands; dismissing it ends both.
        panel_.peek(true);
        showBubble({.text =
                        "Stocking a variety of products is a smart strategy. This helps you figure out the right price "
                        "for each product faster.",
                    .center = {334, 226},
                    .size = {148, 133},
                    .touchArea = Bounds{234, 151, 200, 150},
                    .onDismiss = [this] { panel_.peek(false); }});
    }

    void didShow() override {
        // Undoes the hiding in the constructor, before the base class does its own part on a view
        // that can be seen.
        view.visible = true;
        TownScreen::didShow();
    }

    void advanceTutorial() override {
        // The step is taken only once the store holds some stock, and only while GT is at most 2.
        if (game.g.GT <= 2 && game.player.totalStock() > 0) stepTutorial(TutorialStep::Wholesaler, TutorialStep::Store);
    }

    MarketPanel& panel_;
};

}  // namespace

void addWholesaler(App& myApp) { myApp.addScene<Wholesaler>("wholesaler"); }

}  // namespace qv
