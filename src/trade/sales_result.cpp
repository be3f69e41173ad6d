// The second of the three weekly reports: the player's own week, with coins when it paid.
#include "core/kit/coins.h"
#include "core/kit/screen.h"
#include "core/kit/week_flow.h"
#include "core/rules/bands.h"
#include "core/state/money.h"
#include "trade/report_figures.h"
#include "trade/scenes.h"

namespace qv {
namespace {

// The shelf picture for the stock left, by upper limits in percent: a fill of 50 lies between 45
// and 75 and gets shelf_7. A full store gets the last picture.
constexpr Bands<const char*> kShelfByFill{{{1, "PNG/shelf_0_180x180.png"},
                                           {25, "PNG/shelf_2_180x180.png"},
                                           {45, "PNG/shelf_4_180x180.png"},
                                           {75, "PNG/shelf_7_180x180.png"},
                                           {90, "PNG/shelf_9_180x180.png"}},
                                          "PNG/shelf_10_180x180.png"};

struct Scatter {
    int perSecond = 0;
    engine::Duration time{};
};

// Coins by profit per dollar of overhead: a ratio of 1.3 gives 8 per second for 800 ms. Ratios
// beyond 1.8, including the infinity of a week without overhead, get the final entry.
constexpr Bands<Scatter> kCoinsByRatio{{{1.2, {4, 800ms}}, {1.4, {8, 800ms}}, {1.6, {12, 800ms}}, {1.8, {16, 800ms}}},
                                       {20, 1000ms}};

// Takes last week's result once, at construction; the texts, the shelf, the sound and the coins
// all read that copy.
class SalesResult : public Screen {
public:
    SalesResult(Group& parent, App& app) : Screen(parent, app), result_(lastWeeksResult(game)) {
        addFrame(view, kCenter, {270, 270});
        addText(view, {kCenter.x, 35}, "Sales Result", {.size = fontsize + 8});
        addImage(view, kCenter - Point{0, 5}, kShelfByFill(result_.fill), {180, 180});
        // The strike is tested first, so a closed store shows neither profit nor loss. Its
        // overhead is still listed below.
        if (game.player.onStrike()) {
            addLine(1, "Store Closed Last Week.", mycolor::kRed);
        } else if (result_.profit < 0) {
            // The text already says that it is a loss, so the amount is shown without its minus
            // sign.
            addLine(1, "Loss from Sale: " + dollars(-result_.profit), mycolor::kRed);
        } else {
            addLine(1, "Profit from Sale: " + dollars(result_.profit), mycolor::kBlue);
        }
        addLine(2, "Overhead: " + dollars(result_.overhead), mycolor::kRed);
        addButton(view, {367, 33}, "done", looks::kXArrow, [this] { goOn(); });
    }

private:
    void addLine(int row, const std::string& text, Color color) {
        addText(view, {kCenter.x, 240 + 24 * row}, text, {.size = fontsize + 2, .color = color, .maxWidth = 290});
    }

    void willShow() override {
        if (result_.ratio() > 1) myApp.audio.play(Sound::gliss);
    }

    void didShow() override {
        // The lowest band has no lower limit, so without this return a losing week would scatter
        // coins as well.
        if (result_.ratio() < 1) return;
        const Scatter scatter = kCoinsByRatio(result_.ratio());
        view.add<engine::Emitter>(kCenter - Point{0, 30}, coinScatter({0, 180})).start(scatter.perSecond, scatter.time);
    }

    // A closed store has no sales data to look at, so its turn begins in the accounts.
    void goOn() {
        if (!game.player.onStrike()) return myApp.gotoScene("salesresult_3", kSlideLeft);
        // This way skips the third report, which otherwise saves the start of the turn, so it is
        // done here.
        saveTurnStart(myApp);
        myApp.gotoScene("accounting", kSlideLeft);
    }

    void goBack() override { myApp.goHome(kSlideRight); }

    WeekResult result_;
};

}  // namespace

void addSalesResult(App& myApp) { myApp.addScene<SalesResult>("salesresult_2"); }

}  // namespace qv
