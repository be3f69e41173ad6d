// Lawsuits and their verdicts. Yes goes to court and hands the claim on; No settles it.
#include "events/rules/dealer.h"

namespace qv {
namespace {

// The title is taken over as it stands, while the claim fills the {} of the text. The question is
// appended with its own leading space, so a wording should end as a plain statement and leave the
// asking to this function.
Wording summons(const Wording& words, Money claim) {
    return {words.cardTitle, words.with(dollars(claim)).cardText + " Do you go to court rather than pay?"};
}

eventCard customerSuit(const Dealer& d) {
    const Money claim = d.perShelf(250, 1000);
    const Wording words = d.pick({
        {"Customer Lawsuit", "An irate customer was told to have a nice day, did not, and sues you for {}."},
        {"Sleazy Lawsuit", "A sleazy merchant sues you for {}. He will think of a reason on the way."},
        {"Trade Lawsuit", "A trader claims that you stole his idea of buying low and selling high, and sues for {}."},
        {"Religious Lawsuit", "A devout believer finds your doormat blasphemous and sues for {}."},
        {"Injury Lawsuit", "A customer who tripped over your safety sign sues you for {}."},
    });
    // [=] copies the dealer and the claim into the action, so it can run after this function has
    // returned. Captured by reference, claim would dangle.
    const auto settle = [=] {
        d.loseCash(claim);
        d.scaleReputation(0.15);
    };
    // Going to court moves no cash yet: the yes action only leaves the claim in temp, where
    // customerVerdict finds it.
    return {summons(words, claim), "PNG/lawsuit.png", Sound::baah, Effect::None, [=] { d.temp = claim; }, settle};
}

eventCard employeeSuit(const Dealer& d) {
    const Money claim = d.perShelf(250, 1000);
    const Wording words = d.pick({
        {"Employee Lawsuit", "A disgruntled employee says that {} would gruntle him again, and sues."},
        {"Business Lawsuit", "Your ex-partner, whose part was choosing the curtains, sues you for {}."},
        {"Labor Lawsuit", "A worker you fired for sleeping on the job sues for {} in lost sleep."},
        {"Management Lawsuit", "A malicious ex-manager sues you for {}, and has the papers served on your birthday."},
        {"Vendor Lawsuit", "A negligent vendor dropped your order on his own foot and sues you for {}."},
    });
    const auto settle = [=] {
        d.loseCash(claim);
        d.scaleReputation(0.95);
        d.scaleMorale(0.95);
    };
    // The one drawn claim serves the text, temp and the settlement, so the player is charged what
    // he was shown. employeeVerdict reads temp, so no other card may write it in between.
    return {summons(words, claim), "PNG/lawsuit.png", Sound::baah, Effect::None, [=] { d.temp = claim; }, settle};
}

// A verdict has no sound of its own: the scene brings down the gavel.
eventCard verdict(Outcome outcome, const std::string& text) {
    const bool won = outcome == Outcome::Won;
    // No yes or no action is passed: the verdict makers below have already charged a loss by the
    // time they call this.
    eventCard ruling{
        {won ? "You Win" : "You Lose", text}, "PNG/gavel1.png", std::nullopt, won ? Effect::Stars : Effect::None};
    ruling.outcome = outcome;
    return ruling;
}

// Rolls of 51 to 100 win, an even chance. A loss costs three times the claim in temp, so 400
// becomes 1200. The loss is applied while the card is being made, not on an answer, so a second
// call would roll and charge again.
eventCard customerVerdict(const Dealer& d) {
    if (d.dice.random(1, 100) > 50) {
        return verdict(Outcome::Won, "The judge throws out the case, and then the plaintiff. You win and owe nothing.");
    }
    const Money loss = 3 * d.temp;
    if (!d.store.IN) d.store.CN -= loss;
    d.scaleReputation(0.35);
    return verdict(Outcome::Lost, "The judge has shopped at your store, so you lose. You owe " + dollars(loss) +
                                      " in fees, fines and damages, and your reputation falls.");
}

// Rolls of 61 to 100 win, 40 chances in 100. A loss costs twice the claim in temp, so 400 becomes
// 800.
eventCard employeeVerdict(const Dealer& d) {
    if (d.dice.random(1, 100) > 60) {
        return verdict(Outcome::Won, "You win the case and owe nothing. Your lawyer is as surprised as anyone.");
    }
    const Money loss = 2 * d.temp;
    d.loseCash(loss);
    d.scaleReputation(0.85);
    d.scaleMorale(0.85);
    return verdict(Outcome::Lost, "You lose before the jury has even sat down. You owe " + dollars(loss) +
                                      " in fees, fines and damages, and your reputation falls.");
}

}  // namespace

// The deck holds makers, not finished cards: a claim is drawn or a verdict reached only when a
// maker is called.
Deck lawsuitCards() {
    return {
        {card::CustomerSuit, customerSuit},
        {card::EmployeeSuit, employeeSuit},
        {card::CustomerVerdict, customerVerdict},
        {card::EmployeeVerdict, employeeVerdict},
    };
}

}  // namespace qv
