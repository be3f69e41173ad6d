// The first of the three weekly reports: what each store made on last week's sale.
#include <algorithm>

#include "core/kit/screen.h"
#include "core/rules/computer_turns.h"
#include "core/rules/identity.h"
#include "trade/charts.h"
#include "trade/scenes.h"

namespace qv {
namespace {

// Compares the stores' SPF figures in a bar chart with a legend. Everything is built once in the
// constructor.
class ProfitChart : public Screen {
public:
    ProfitChart(Group& parent, App& app) : Screen(parent, app) {
        const bool firstGame = game.myData.isFirstGame();
        addFrame(view, kCenter, kLargeFrame);
        addText(view, {kCenter.x, 31}, "Net Sales Revenue Last Week", {.size = fontsize + 2});
        addText(view, {kCenter.x, 54}, firstGame ? " " : "(Difficulty Level: " + levelName(game.g.LV) + ")");
        // In the first game the line for the difficulty level is blank, and the chart stands 15
        // higher.
        salesBar({40, firstGame ? 253 : 268});
        addButton(view, kTopRightButton, "done", looks::kArrow, [this] {
            // This runs only on the way forward, before the next report is opened; goBack() leaves
            // without it.
            startturn::opBefore(game);
            myApp.gotoScene("salesresult_2", kSlideLeft);
        });
    }

private:
    void salesBar(Point corner) {
        const PerStore<Money> profits = fieldOfEach(game.p, &storeRecord::SPF);
        const MoneyRange range = findMaxMin(profits);
        // The range is widened to take in zero, so that bars have a base line even if all results
        // have one sign: 200 to 900 becomes 0 to 900, and -50 to -10 becomes -50 to 0.
        const ChartFit fit = placeZeroLine({std::max(range.hi, 0.0), std::min(range.lo, 0.0)});
        addBarChart(view, corner, game.p, profits, fit);
        addLegend(view, corner + Point{316, -178}, game.p, false,
                  [&](int i) { return legendFigure(profits[i], formatterFor(fit.T)); });
    }

    void goBack() override { myApp.goHome(kSlideRight); }
};

}  // namespace

void addProfitChart(App& myApp) { myApp.addScene<ProfitChart>("salesresult_1"); }

}  // namespace qv
