// Four pages of figures: cash, last week's sales, store sizes and overhead.
#include "core/kit/town_screen.h"
#include "core/state/money.h"
#include "trade/charts.h"
#include "trade/sales_view.h"
#include "trade/scenes.h"

namespace qv {
namespace {

constexpr ButtonLook kTabLook{{"PNG/btn96x28.png", {96, 28}, 1}, 1, 2, {100, 32}};
constexpr Point kChart{26, 250};
constexpr Point kLegend{346, 56};

// The pages are member functions that draw into the one page_ group, which turnTo empties first,
// so a page keeps nothing between visits and works its figures out again from the game's records.
// The tabs are children of the view and not of page_, and so they survive a turn.
class Accounting : public TownScreen {
public:
    Accounting(Group& parent, App& app)
        : TownScreen(parent, app, "PNG/accounting108x40.png", HelpTopic::accounting), page_(view.add<Group>()) {
        // Sent behind the view's other children, so that whatever a page draws later still lies
        // under the tabs.
        page_.toBack();
        Button& cashTab = addTab("Cash", &Accounting::cash);
        Button& salesTab = addTab("Sales", &Accounting::sales);
        addTab("Size", &Accounting::size);
        addTab("Overhead", &Accounting::overhead);
        // This replaces the handler that addTab has set. A tap on Sales then opens the dialog and
        // does not reach turnTo, so the page in view and its dimmed tab stay as they are.
        if (game.g.GT < 2 || carriedProducts(game.player).empty()) salesTab.onRelease = [this] { noSales(); };
        // The other tabs stay off until 100 ms after didShow. The cash tab can stay on, because a
        // tap on the current tab does nothing.
        for (Button* tab : tabs_) tab->enabled = tab == &cashTab;
        turnTo(cashTab, &Accounting::cash);
    }

private:
    using Page = void (Accounting::*)();

    // A tab's place comes from how many were added before it, which gives x 63, 165, 267 and 369.
    // The order of the calls in the constructor is therefore the order on the screen.
    Button& addTab(const char* label, Page page) {
        LabelButton& tab = addLabelButton(view, {63 + 102 * tabs_.size(), 296}, label, fontsize + 2, kTabLook, nullptr);
        tab.onRelease = [this, &tab, page] { turnTo(tab, page); };
        tabs_.push_back(&tab);
        return tab;
    }

    void turnTo(Button& chosen, Page page) {
        // current_ starts as null, so the constructor's first call gets through, while a second
        // tap on the open tab draws nothing again.
        if (&chosen == current_) return;
        current_ = &chosen;
        for (LabelButton* tab : tabs_) tab->dim(tab == current_ ? 0.5 : 1);
        page_.removeChildren();
        (this->*page)();
    }

    void willShow() override {
        // After a strike it slides in from the reports, where the shared frame is hidden.
        if (myApp.scenes.previousName() == "salesresult_2") {
            // Only this path sets ownFrame_, and didShow takes the frame away again.
            ownFrame_ = addFrame(view, kCenter, kTurnFrame);
            ownFrame_->toBack();
        }
        if (game.myData.isFirstGame() && game.g.GT < 4) showTipPrompt();
    }

    // The prompt covers the last tab's label, but the end of its face would peek out beside it.
    void showTipPrompt() {
        LabelButton& lastTab = *tabs_.back();
        lastTab.dim(0);
        BubbleOptions prompt = tipPrompt(352);
        prompt.onDismiss = [&lastTab] { lastTab.dim(1); };
        showBubble(prompt);
    }

    void didShow() override {
        TownScreen::didShow();
        ownFrame_.remove();
        after(100ms, [this] {
            for (Button* tab : tabs_) tab->enabled = true;
        });
    }

    void addHeading(const std::string& text) {
        addText(page_, kHeading, text, {.size = fontsize + 5, .color = mycolor::kGrey, .maxWidth = 284});
    }

    void cash() {
        const PerStore<Money> funds = fieldOfEach(game.p, &storeRecord::CNS);
        // A line needs two points: with GT at 1, plotHistory would divide by points - 1, which is
        // 0. Bars stand in until then.
        const Money top = game.g.GT < 2 ? cashBar(funds) : cashHist();
        // The chart's top value picks one unit for the whole legend. With a top of 2,500,000, a
        // store with 840,000 reads $840K and one with 400 reads $0.
        addLegend(page_, kLegend, game.p, true, [&](int i) { return legendFigure(funds[i], formatterFor(top)); });
    }

    // Both give the chart's largest value.
    Money cashBar(const PerStore<Money>& funds) {
        const Money hi = findMaxMin(funds).hi;
        // The largest fund gets the full bar height of 156 and the others their share of it,
        // rounded down, so half the largest gives a bar of 78.
        addBarChart(page_, kChart, game.p, funds, standingFit(hi), 170);
        addHeading("Starting Funds");
        return hi;
    }

    Money cashHist() {
        const CashHistory history = plotHistory(game.p, game.g.GT);
        addHistoryChart(page_, kChart, game.p, history);
        addHeading("History (Net Cash): Week " + commaFormat(game.g.GT));
        return history.top;
    }

    void sales() {
        addHeading(kSalesTitle);
        page_.add<SalesView>({}, *this,
                             SalesViewOptions{.listTop = 51,
                                              .listHeight = 226,
                                              .alwaysHints = true,
                                              .highPreset = "MAX",
                                              .alwaysLargePicture = true});
    }

    void noSales() {
        showDialog(Message{
            .size = {220, 130}, .text = "Sorry, no sales last week.  Please check next week.", .hides = everything()});
    }

    void size() {
        double total = 0;
        for (const storeRecord& store : game.p) total += store.SSL;
        std::vector<mypiechart::Slice> slices;
        // Slices are given in percent: an SSL of 2 in a total of 8 makes a slice of 25.
        for (int i : kStores) slices.push_back({game.p[i].SSL / total * 100, mycolor::getColor(game.p, i)});

        addHeading(game.g.GT < 2 ? "Starting Store Size" : "Store Size Last Week");
        addPie(page_, kCenter - Point{0, 15}, kBigPie, slices);
        addLegend(page_, kLegend, game.p, true, [&](int i) { return commaFormat(game.g.BSS * game.p[i].SSL); });
    }

    void overhead() {
        constexpr Point kBox{kCenter.x, 135};
        boxBlue(page_, kBox, {402, 112});
        boxWhite(page_, kBox, {400, 110}).alpha = 0.85;
        addText(page_, {kBox.x, 80}, "Overhead This Week", {.size = fontsize + 4});

        const Overhead costs = comingOverhead(game);
        const std::pair<std::string, Money> lines[] = {
            {"HR", costs.wages},
            {"Insurance", costs.insurance},  //
            {"Maintenance", costs.maintenance},
            {"Ads", costs.ads},  //
            {"Store Image", costs.image},
            {"Loan Interest", costs.loanInterest},  //
            {"Public Service", costs.publicService},
        };
        int place = 0;
        for (const auto& [label, amount] : lines) {
            // Lines fill two columns row by row, with integer division giving the row. Place 3
            // lands at x 256, y 137, and the seventh line, place 6, stands alone at x 42, y 187,
            // which leaves room for the sums from y 229 on.
            addText(page_, {42 + place % 2 * 214, 112 + place / 2 * 25}, label + ":  " + dollars(amount),
                    {.align = Align::Left, .maxWidth = 196});
            ++place;
        }

        addSum(229, "Total Recurring Expenses:", costs.total(), mycolor::kRed);
        // A result of exactly 0 is not a loss and shows in blue.
        addSum(253, "Profit from Sales Last Week:", game.player.SPF,
               game.player.SPF < 0 ? mycolor::kRed : mycolor::kBlue);
    }

    // Amounts start at x 256, in line with the second column of the cost lines above.
    void addSum(double y, const char* label, Money amount, Color color) {
        addText(page_, {42, y}, label, {.align = Align::Left});
        addText(page_, {256, y}, dollars(amount),
                {.size = fontsize + 2, .color = color, .align = Align::Left, .maxWidth = 170});
    }

    Group& page_;
    // These point to buttons that belong to the view, in the order in which they stand from left
    // to right.
    std::vector<LabelButton*> tabs_;
    Button* current_ = nullptr;
    Ref<Group> ownFrame_;
};

}  // namespace

void addAccounting(App& myApp) { myApp.addScene<Accounting>("accounting"); }

}  // namespace qv
