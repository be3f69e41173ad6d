// The player's standing with the bank. Nothing can be changed here.
#include <algorithm>

#include "budgets/management_screen.h"
#include "budgets/scenes.h"
#include "core/state/money.h"

namespace qv {
namespace {

// The interest stands under whichever of the savings and the loan it belongs to.
std::array<std::string, 6> statement(const storeRecord& store) {
    const std::string cash = "My Cash:  " + dollars(std::max(store.CN, 0.0));
    const std::string savingsRate = "Savings Rate (APR):  " + commaFormat(store.SR) + "%";
    const std::string loan = "My Loan:  " + dollars(std::max(-store.CN, 0.0));
    const std::string loanRate = "Loan Rate:  " + commaFormat(store.LR) + "% per week";
    const std::string limit = "Credit Limit:  " + dollars(store.ML);
    if (store.IPL < 0 || store.CN < 0) {
        return {cash, savingsRate, loan, loanRate, "Interest Paid:  " + dollars(std::max(-store.IPL, 0.0)), limit};
    }
    return {cash, savingsRate, "Interest Earned:  " + dollars(store.IPL), loan, loanRate, limit};
}

class Bank : public ManagementScreen {
public:
    Bank(Group& parent, App& app)
        : ManagementScreen(parent, app, {"PNG/bank108x40.png", "PNG/banker.png", HelpTopic::bank, false}) {}

private:
    void fill() override {
        double y = isTutorialWeek(1) ? kTitle.y + 4 : 76;  // clear of the tip prompt
        for (const std::string& line : statement(store)) {
            addLine(y, line);
            y += 35;
        }
    }

    void advanceTutorial() override { stepTutorial(TutorialStep::Bank, TutorialStep::Marketing); }
};

}  // namespace

void addBank(App& myApp) { myApp.addScene<Bank>("bank"); }

}  // namespace qv
