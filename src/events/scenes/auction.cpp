// The auction of a building permit: its card, the player's sealed bid, and the Grand Supremo's promise if he made one.
#include "core/kit/card_frame.h"
#include "core/kit/week_flow.h"
#include "events/rules/bidding.h"
#include "events/scenes/bid_panel.h"
#include "events/scenes/scenes.h"

namespace qv {
namespace {

class AuctionCard : public Screen {
public:
    AuctionCard(Group& parent, App& app) : Screen(parent, app) {
        const CardContent content{"PNG/auction.png", "Auction", "A building permit has come up for auction."};
        view.add<CardFrame>({}, content).addOK([this] { enterBid(); }, looks::confirm(buySheet));
    }

private:
    void willShow() override { myApp.audio.play(Sound::tarah); }

    void goBack() override {
        myApp.audio.stopAll();
        abandonEndOfTurn(myApp);
    }

    void enterBid() {
        view.visible = myApp.box.visible = false;
        open<BidPanel>([this](Money bid) { bidDone(bid); });
    }

    // The stores that play after the player bid when the week closes, and by then they know this bid.
    void bidDone(Money bid) {
        game.player.AB = bid;
        const Action goOn = [this] { continueEndOfTurn(myApp, ChainEntry::AfterBid); };
        if (!game.player.bidCountsDouble()) return goOn();

        myApp.audio.play(Sound::good);
        const Wording notice = doubledBidNotice(bid);
        add<CardFrame>({}, CardContent{"PNG/supremo.png", notice.cardTitle, notice.cardText});
        addTouchArea(*this, kCenter, "dismiss", kScreen, goOn);
    }
};

}  // namespace

void addAuction(App& myApp) { myApp.addScene<AuctionCard>("event_auction"); }

}  // namespace qv
