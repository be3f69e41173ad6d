// Expanding the store, and keeping it in repair.
#include "budgets/credit_checks.h"
#include "budgets/management_screen.h"
#include "budgets/scenes.h"
#include "core/rules/bands.h"
#include "core/rules/construction.h"
#include "core/rules/weekly_costs.h"
#include "core/state/money.h"

namespace qv {
namespace {

// The screen's wording for store.MNT. The choice dialog uses the shorter labels of kMaintenance
// for the same field, so a change to the levels there has to be matched here.
constexpr Bands<const char*> kEffort{{{2, "Minimal Effort"}, {3, "Less Effort"}, {4, "Standard"}, {5, "Extra Work"}},
                                     "Excellent Work"};
constexpr Bands<const char*> kCondition{
    {{20, "Falling Apart"}, {40, "Neglected"}, {70, "Standard"}, {90, "Good Shape"}}, "Tip-Top Shape"};

// Construction stands above and maintenance below, and the two are independent. Both are drawn
// again from the record on each refresh, so a handler changes the record first and then refreshes.
class Building : public ManagementScreen {
public:
    Building(Group& parent, App& app)
        : ManagementScreen(parent, app, {"PNG/building108x40.png", "PNG/building.png", HelpTopic::building}) {}

private:
    // The three maintenance lines are 23 apart and the button stands 80 below the first. With y at
    // 196 they stand at 196, 219 and 242 with the button at 276. In the tutorial week, 167 puts
    // the button at 247.
    void fill() override {
        showConstruction();
        const double y = isTutorialWeek(1) ? 167 : 196;  // clear of the tip prompt
        addLines(y, {"Maintenance:  " + dollars(maintenanceCost(game.g, store, store.MNT)),
                     std::string("Level:  ") + kEffort(store.MNT), std::string("State:  ") + kCondition(store.MNTS)});
        addLastAction(y + 80, "Change Budget", [this] { choose(store.MNT, kMaintenance); });
    }

    // Work in progress is tested before permits, so a store that is building and still holds a
    // permit sees the progress and not the offer to start.
    void showConstruction() {
        const std::string permits = "Building Permits:  " + commaFormat(store.PMT);
        if (store.isBuilding()) {
            addLines(70, {"Construction in Progress", "Remaining Time:  " + weeks(store.CMP), permits});
            // The handler is the same as for Start Now. checkExpansion returns UnderWay here, so a
            // press brings up a message and cannot start a second expansion.
            addAction(150, "In Progress", [this] { startNow(); }).dim(0.6);
        } else if (store.PMT > 0) {
            addLines(
                70, {permits, "Construction Time:  " + weeks(constructionWeeks(store)), "Cost:  " + dollars(store.CC)});
            addAction(150, "Start Now", [this] { startNow(); });
        } else {
            addText(content, {kLeft, 100},
                    "If you want to expand your store, you need to buy a building permit the next time it comes up for "
                    "auction.",
                    {.size = fontsize + 1, .align = Align::Left, .wrap = 220});
        }
    }

    void addLines(double y, const std::array<std::string, 3>& lines) {
        for (const std::string& line : lines) {
            addLine(y, line);
            y += 23;
        }
    }

    // The record is checked at the moment of the press. Credit equal to the cost is refused,
    // because checkExpansion compares with <=. With a cost of 5000 and 9000 spendable, cash of
    // 3000 leads to the loan question, while cash of 5000 starts the work at once.
    void startNow() {
        switch (checkExpansion(store)) {
            case Expansion::UnderWay: return tell({240, 80}, "Construction is in progress.");
            case Expansion::NoCredit:
                return tell({240, 140}, "Sorry, you don't have enough credit to start construction right now.");
            case Expansion::Affordable: return start();
            case Expansion::NeedsLoan:
                return showDialog(Question{
                    .size = {240, 180},
                    .text = "Do you want to borrow " + dollars(store.loanFor(store.CC)) + " to expand your store?",
                    .secondLabel = "CANCEL",
                    .onYes = [this] { start(); },
                    .hides = everything(),
                });
        }
    }

    // Reached directly when the cash is enough, or through the loan question's onYes. It does no
    // checking of its own, so callers must have been through checkExpansion.
    void start() {
        myApp.audio.play(Sound::prip);
        startConstruction(store);
        refresh();
    }

    // Only opening the maintenance dialog sets budgetChanged. Starting construction does not move
    // the tutorial on.
    void advanceTutorial() override {
        if (budgetChanged && isTutorialWeek(1)) stepTutorial(TutorialStep::Building, TutorialStep::EndTurn);
    }
};

}  // namespace

void addBuilding(App& myApp) { myApp.addScene<Building>("building"); }

}  // namespace qv
