// What a new week has to report before its sales: who won the auction, and how large the stores have grown.
#include "core/kit/card_frame.h"
#include "core/kit/screen.h"
#include "core/kit/week_flow.h"
#include "core/rules/identity.h"
#include "core/state/money.h"
#include "events/scenes/scenes.h"

namespace qv {
namespace {

// Base of the reports. Each passes the stop it stands for, and the arrow hands that stop to
// continueWeekStart, so a wrong stop would resume the week at the wrong place.
class ResultCard : public Screen {
protected:
    // The arrow that leads on sits in the frame's top right corner.
    ResultCard(Group& parent, App& app, Size size, WeekStartStop stop) : Screen(parent, app) {
        addFrame(view, kCenter, size);
        // Offsets count from the middle of the screen, so the arrow follows the frame's size: a
        // frame of 200 by 270 puts it 91 to the right and 127 up.
        addButton(view, kCenter + Point{size.w / 2 - 9, 8 - size.h / 2}, "done", looks::kXArrow,
                  [this, stop] { continueWeekStart(myApp, stop); });
    }

private:
    void goBack() override { myApp.goHome(kSlideRight); }
};

class AuctionResult : public ResultCard {
public:
    AuctionResult(Group& parent, App& app) : ResultCard(parent, app, CardFrame::kSize, WeekStartStop::AuctionResult) {
        constexpr TextStyle kTitle{.size = fontsize + 12, .align = Align::Left};
        // The portrait is that of the store in ACW, the same bid that is listed as the winning
        // one.
        addImage(view, CardFrame::kPicture, startturn::playerImage(game.p, game.g.ACW.store), kPortrait);
        addText(view, {kLeft, 62}, "Building Permit", kTitle);
        addText(view, {kLeft, 96}, "Auction Result", kTitle);
        addBid(154, "Winning Bid", game.g.ACW);
        addBid(226, "Second Highest Bid", game.g.ACS);
    }

private:
    static constexpr double kLeft = 232;

    // Writes the label at y and the store with its amount 28 below, in the store's colour. The
    // winning bid takes 154 and 182, the second highest 226 and 254.
    void addBid(double y, const char* label, const Bid& bid) {
        addText(view, {kLeft, y}, label, {.size = fontsize + 3, .color = mycolor::kGrey, .align = Align::Left});
        addText(view, {kLeft, y + 28}, startturn::name(game.p, bid.store) + " at " + dollars(bid.amount),
                {.size = fontsize + 7,
                 .color = mycolor::getColor(game.p, bid.store),
                 .align = Align::Left,
                 .maxWidth = 230});
    }
};

class ConstructionResult : public ResultCard {
public:
    ConstructionResult(Group& parent, App& app)
        : ResultCard(parent, app, {200, 270}, WeekStartStop::ConstructionResult) {
        addText(view, {kCenter.x, 36}, "Store Size", {.size = fontsize + 10});
        addText(view, {kCenter.x, 66}, "Update", {.size = fontsize + 10});
        addText(view, {kCenter.x, 104}, "(Current Size)", {.size = fontsize + 2});
        // One row per store, with y derived from its number: store 1 would stand at 141 and store
        // 2 at 168. Another store number therefore needs room below, not a new line of code.
        for (int i : kStores) {
            const double y = 114 + 27 * i;
            const Color color = mycolor::getColor(game.p, i);
            // The name ends at the centre line and the size starts 8 to its right, so the two
            // columns stay aligned whatever the length of the name.
            addText(view, {kCenter.x, y}, startturn::name(game.p, i) + ": ",
                    {.size = fontsize + 4, .color = color, .align = Align::Right});
            // The capacity is worked out while the screen is built, so any growth must be in the
            // game state before then.
            addText(view, {kCenter.x + 8, y}, std::to_string(storeCapacity(game.g, game.p[i])),
                    {.size = fontsize + 4, .color = color, .align = Align::Left});
        }
    }
};

}  // namespace

void addResultCards(App& myApp) {
    myApp.addScene<AuctionResult>("event_auction_result");
    myApp.addScene<ConstructionResult>("construction_result");
}

}  // namespace qv
