// Cover for one week, bought now or automatically.
#include "budgets/credit_checks.h"
#include "budgets/management_screen.h"
#include "budgets/scenes.h"
#include "core/rules/expenses.h"
#include "core/state/money.h"

namespace qv {
namespace {

// Two separate ways to be covered: Buy Now pays for this week, while Auto-Buy only stores a limit
// in store.INA and buys nothing here.
class Insurance : public ManagementScreen {
public:
    // The dimming is kept in a member because refresh throws the button away and fill makes a new
    // one. It starts from whether the store is insured when the screen is made.
    Insurance(Group& parent, App& app)
        : ManagementScreen(parent, app, {"PNG/insurance108x40.png", "PNG/insurance.png", HelpTopic::insurance}),
          buyNowAlpha_(store.IN ? 0.5 : 1) {}

private:
    void fill() override {
        addLine(80, "Insurance:  " + dollars(store.premium()));
        addLine(106, std::string("Premium:  ") + labelOf(kPremium, store.INC));
        addAction(143, "Buy Now", [this] { buyNow(); }).dim(buyNowAlpha_);
        addLine(211, std::string("Auto-Buy:  ") + labelOf(kPremium, store.INA));
        addLastAction(248, "Auto-Buy", [this] { choose(store.INA, kPremium); });
    }

    // checkCover tests for existing cover first, so a second press in the same week cannot pay
    // twice. Spendable money equal to the premium is refused.
    void buyNow() {
        switch (checkCover(store)) {
            case Cover::AlreadyInsured: return tell({180, 130}, "You've already paid for it this week.");
            case Cover::NoCredit:
                return tell({220, 160}, "Sorry, you don't have enough credit to buy insurance right now.");
            case Cover::Affordable:
                myApp.audio.play(Sound::prip);
                startturn::buyCover(store);
                // Must be set before refresh, which passes it to the new button.
                buyNowAlpha_ = 0.6;
                refresh();
                return tell({180, 130}, "You bought coverage for this week.");
        }
    }

    void prompt() override {
        if (isTutorialWeek(1) || isTutorialWeek(2)) showTipPrompt();
    }

    // Asks for no change of budget, unlike the building and labor screens.
    void advanceTutorial() override { stepTutorial(TutorialStep::Insurance, TutorialStep::EndTurn); }

    double buyNowAlpha_;
};

}  // namespace

void addInsurance(App& myApp) { myApp.addScene<Insurance>("insurance"); }

}  // namespace qv
