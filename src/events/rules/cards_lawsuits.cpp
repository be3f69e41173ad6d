// Lawsuits and their verdicts. Yes goes to court and hands the claim on; No settles it.
#include "events/rules/dealer.h"

namespace qv {
namespace {

eventCard customerSuit(const Dealer& d) {
    const Money claim = d.perShelf(250, 1000);
    const Wording words = d.pick({
        {"Customer Lawsuit",
         "An irate customer was told to have a nice day, did not, and sues you for {}. Do you go to court?"},
        {"Sleazy Lawsuit",
         "A sleazy merchant sues you for {}. He will think of a reason on the way. Do you go to court?"},
        {"Trade Lawsuit",
         "A trader claims that you stole his idea of buying low and selling high, and wants {}. Do you go to court?"},
        {"Religious Lawsuit", "A devout believer finds your doormat blasphemous and sues for {}. Do you go to court?"},
        {"Injury Lawsuit", "A customer who tripped over your safety sign sues you for {}. Do you go to court?"},
    });
    const auto settle = [=] {
        d.loseCash(claim);
        d.scaleReputation(0.15);
    };
    return {words.with(dollars(claim)), "PNG/lawsuit.png", Sound::baah, Effect::None, [=] { d.temp = claim; }, settle};
}

eventCard employeeSuit(const Dealer& d) {
    const Money claim = d.perShelf(250, 1000);
    const Wording words = d.pick({
        {"Employee Lawsuit",
         "A disgruntled employee says that {} would gruntle him again, and sues. Do you go to court?"},
        {"Business Lawsuit",
         "Your ex-partner, whose part was choosing the curtains, sues you for {}. Do you go to court?"},
        {"Labor Lawsuit", "A worker you fired for sleeping on the job sues for {} in lost sleep. Do you go to court?"},
        {"Management Lawsuit",
         "A malicious ex-manager sues you for {}, and has the papers served on your birthday. Do you go to court?"},
        {"Vendor Lawsuit", "A negligent vendor dropped your order on his own foot and demands {}. Do you go to court?"},
    });
    const auto settle = [=] {
        d.loseCash(claim);
        d.scaleReputation(0.95);
        d.scaleMorale(0.95);
    };
    return {words.with(dollars(claim)), "PNG/lawsuit.png", Sound::baah, Effect::None, [=] { d.temp = claim; }, settle};
}

// A verdict has no sound of its own: the scene brings down the gavel.
eventCard verdict(Outcome outcome, const std::string& text) {
    const bool won = outcome == Outcome::Won;
    eventCard ruling{
        {won ? "You Win" : "You Lose", text}, "PNG/gavel1.png", std::nullopt, won ? Effect::Stars : Effect::None};
    ruling.outcome = outcome;
    return ruling;
}

eventCard customerVerdict(const Dealer& d) {
    if (d.dice.random(1, 100) > 50) {
        return verdict(Outcome::Won, "The judge throws out the case, and then the plaintiff. You win and owe nothing.");
    }
    const Money loss = 3 * d.temp;
    if (!d.store.IN) d.store.CN -= loss;
    d.scaleReputation(0.35);
    return verdict(Outcome::Lost,
                   "The judge has shopped at your store. You owe " + dollars(loss) + " in fees, fines and damages.");
}

eventCard employeeVerdict(const Dealer& d) {
    if (d.dice.random(1, 100) > 60) {
        return verdict(Outcome::Won, "You win the case and owe nothing. Your lawyer is as surprised as anyone.");
    }
    const Money loss = 2 * d.temp;
    d.loseCash(loss);
    d.scaleReputation(0.85);
    d.scaleMorale(0.85);
    return verdict(Outcome::Lost,
                   "The jury does not even sit down. Fees, fines and damages come to " + dollars(loss) + ".");
}

}  // namespace

Deck lawsuitCards() {
    return {
        {card::CustomerSuit, customerSuit},
        {card::EmployeeSuit, employeeSuit},
        {card::CustomerVerdict, customerVerdict},
        {card::EmployeeVerdict, employeeVerdict},
    };
}

}  // namespace qv
