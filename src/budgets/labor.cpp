// The staff and their pay.
#include <algorithm>
#include <cmath>

#include "budgets/management_screen.h"
#include "budgets/scenes.h"
#include "core/rules/weekly_costs.h"
#include "core/state/money.h"

namespace qv {
namespace {

class Labor : public ManagementScreen {
public:
    Labor(Group& parent, App& app)
        : ManagementScreen(parent, app, {"PNG/labor108x40.png", "PNG/labor.png", HelpTopic::labor}) {
        // This corrects the record itself, not just the display, and does so before the screen is
        // first filled. The test uses the rounded figure, so 100.4% counts as 100 and is left
        // alone, while 101% is cut back.
        if (moralePercent() > 100) store.EMM = kFullGauge;
    }

private:
    // Rounds down and then stops at zero: 82.7 gives 82, and -3.2 gives 0.
    double moralePercent() const { return std::max(0.0, std::floor(gaugePercent(store.EMM))); }

    void fill() override {
        addCaption("Morale:  " + commaFormat(moralePercent()) + "%");
        addLine(92, "Employees: " + commaFormat(store.EMN));
        // Pay per head is the base EMP times the chosen level: a base of 50 at level 3 gives 150.
        addLine(127, "Weekly Salary: " + dollars(store.EMP * store.EMPS));
        addLine(162, "Total Wages: " + dollars(wages(store, store.EMPS)));
        addLine(197, std::string("Pay Scale: ") + labelOf(kPayScale, store.EMPS));
        addLastAction(246, "Change Budget", [this] { choose(store.EMPS, kPayScale); });
    }

    void advanceTutorial() override {
        if (budgetChanged && isTutorialWeek(1)) stepTutorial(TutorialStep::Labor, TutorialStep::Building);
    }
};

}  // namespace

void addLabor(App& myApp) { myApp.addScene<Labor>("labor"); }

}  // namespace qv
