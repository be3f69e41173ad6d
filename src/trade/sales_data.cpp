// The last of the three weekly reports. Its arrow begins the player's turn.
#include "core/kit/town_screen.h"
#include "core/kit/week_flow.h"
#include "trade/sales_view.h"
#include "trade/scenes.h"

namespace qv {
namespace {

// Shows the sales view under the accounting title, or a message in its place if the player carried
// no products.
class SalesData : public Screen {
public:
    SalesData(Group& parent, App& app) : Screen(parent, app) {
        addFrame(view, kCenter, kTurnFrame);
        addImage(view, TownScreen::kTitle, "PNG/accounting108x40.png", {108, 40});
        addText(view, TownScreen::kHeading, kSalesTitle, {.size = fontsize + 5});
        addButton(view, kTopRightButton, "done", looks::kArrow, [this] {
            // The save comes before the town is entered, so it holds the state in which the turn
            // starts.
            saveTurnStart(myApp);
            enterTown(myApp);
        });
        addRoundButton(view, kBottomRightButton, "tip", MenuIcon::Tip, [this] { tipOrLeave(HelpTopic::salesresult); });

        if (carriedProducts(game.player).empty()) {
            addText(view, kCenter, "Because you carried no products last week, there is nothing to report.",
                    {.size = fontsize + 10, .color = mycolor::kRed, .wrap = 300, .maxHeight = 200});
            // SalesView selects its first product with at(0), which throws on an empty list, so it
            // must not be built in this case.
            return;
        }
        auto& sales = view.add<SalesView>({}, *this, SalesViewOptions{.listTop = 60, .listHeight = 230});
        // In the first game, while GT is below 3, a tip bubble is shown. The view's own hint is
        // held back before the bubble appears and released when it is dismissed.
        if (game.myData.isFirstGame() && game.g.GT < 3) {
            sales.holdHintBack(true);
            BubbleOptions prompt = tipPrompt();
            prompt.onDismiss = [&sales] { sales.holdHintBack(false); };
            showBubble(prompt);
        }
    }

private:
    void goBack() override { myApp.goHome(kSlideRight); }

    // The week has begun by now, and prices may have been set for it.
    void willExit() override { saveTurnStart(myApp); }
};

}  // namespace

void addSalesData(App& myApp) { myApp.addScene<SalesData>("salesresult_3"); }

}  // namespace qv
