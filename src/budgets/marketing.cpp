// The three budgets that make a reputation.
#include <cmath>

#include "budgets/management_screen.h"
#include "budgets/scenes.h"
#include "core/rules/weekly_costs.h"
#include "core/state/money.h"

namespace qv {
namespace {

// One row of the screen as data: which field holds the level, which levels it can take and what a
// level costs. levels is a reference, so it must name a list that lasts as long as the table.
struct Budget {
    const char* name;
    int storeRecord::*field;
    const Levels& levels;
    Money (*cost)(const GameState&, const storeRecord&, int);
    double labelSize;
};

// The index is at once the row on the screen and the value of choice, so the order here fixes the
// layout.
constexpr OneBased<Budget, 3> kBudgets{{{
    {"Advertising: ", &storeRecord::AD, kAdvertising, advertisingCost, fontsize + 8},
    {"Store Image: ", &storeRecord::IMG, kStoreImage, imageCost, fontsize + 8},
    {"Public Service: ", &storeRecord::PUS, kPublicService, publicServiceCost, fontsize + 2},
}}};

struct Prompt {
    const char* text;
    Size size;
    Size touchArea;
    BubbleOptions::Arrow arrow;
};

constexpr Point kPromptCenter{106, 223};  // under the bee's chin
// Shown in this order, whichever row is selected, so the texts have to follow the rows of
// kBudgets.
constexpr OneBased<Prompt, 3> kPrompts{{{
    {"Tap on Change Budget to set your advertising budget.", {138, 68}, {140, 70}, {{100, 22}, 70}},
    {"Tap on Store Image, then tap on Change Budget to set your store image budget.",
     {138, 88},
     {140, 100},
     {{96, -68}, 15}},
    {"Tap on Public Service, then tap on Change Budget to set your public service budget.",
     {153, 88},
     {155, 90},
     {{96, -22}, 45}},
}}};

// Rows count from 1, which gives centres at 83, 141 and 199.
constexpr Point rowCenter(int row) { return {321, 25 + 58 * row}; }

class Marketing : public ManagementScreen {
public:
    Marketing(Group& parent, App& app)
        : ManagementScreen(parent, app, {"PNG/marketing108x40.png", "PNG/marketing.png", HelpTopic::marketing}) {}

private:
    void fill() override {
        addCaption("My Reputation:  " + commaFormat(std::floor(gaugePercent(store.REP))) + "%");
        // Marks the selected row. A touch on a row changes choice and refreshes, which draws the
        // frame in its new place.
        addFrame(content, rowCenter(choice), {184, 34}, 15);
        for (int row = 1; row <= kBudgets.size(); ++row) {
            const Budget& budget = kBudgets[row];
            // The member pointer picks the row's own field out of the record, so one loop serves
            // all three budgets.
            const int level = store.*budget.field;
            addLine(rowCenter(row).y - 11, budget.name + dollars(budget.cost(game.g, store, level)), 422);
            addLine(rowCenter(row).y + 11, std::string("Level:  ") + labelOf(budget.levels, level), 422);
            addTouchArea(content, rowCenter(row), "row" + std::to_string(row), {210, 50}, [this, row] {
                choice = row;
                refresh();
            });
        }
        addLastAction(262, "Change Budget", [this] { changeBudget(); });
    }

    // The old bubble goes before the next one comes. The selected row's field is then handed to
    // choose by reference.
    void changeBudget() {
        removeBubble();
        if (isTutorialWeek(1)) nextPrompt();
        const Budget& budget = kBudgets[choice];
        choose(store.*budget.field, budget.levels, budget.labelSize);
    }

    void prompt() override {
        if (isTutorialWeek(1)) nextPrompt();
        if (isTutorialWeek(2)) showTipPrompt();
    }

    // tuteTip is raised before it is used as an index, so the first call shows prompt 1. In the
    // first week, showing the screen gives prompt 1 and the next two presses of Change Budget give
    // 2 and 3. After that the call does nothing.
    void nextPrompt() {
        if (tuteTip == kPrompts.size()) return;
        const Prompt& next = kPrompts[++tuteTip];
        // The touch area is given as a size only and is moved to the prompt's centre here.
        const Bounds touchArea = engine::Transform::place(kPromptCenter)(Bounds::anchored(next.touchArea));
        showBubble({next.text, kPromptCenter, next.size, next.arrow, touchArea});
    }

    void advanceTutorial() override {
        // Accepts both tutorial weeks, as prompt does, but still wants the choice dialog to have
        // been opened.
        if (budgetChanged && game.g.GT <= 2) stepTutorial(TutorialStep::Marketing, TutorialStep::Labor);
    }

    int choice = 1;
    int tuteTip = 0;  // the prompt that was shown last
};

}  // namespace

void addMarketing(App& myApp) { myApp.addScene<Marketing>("marketing"); }

}  // namespace qv
