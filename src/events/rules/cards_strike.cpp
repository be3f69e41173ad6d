// A strike, from the threat to the settlement.
#include <algorithm>
#include <cmath>

#include "core/rules/weekly_costs.h"
#include "events/rules/dealer.h"

namespace qv {
namespace {

// The new EMP is rounded down to a whole number: 333 with a raise of 10% gives 366.3 and is stored
// as 366. Morale gains 250 but never ends below 850, so any value up to 600, negative ones
// included, lands on exactly 850.
void grantRaise(const Dealer& d, int percent) {
    d.store.EMP = std::floor((1 + 0.01 * percent) * d.store.EMP);
    d.store.EMM = std::clamp(d.store.EMM + 250, 850, kFullGauge);
}

// The drawn strike morale is stored negated. EMPL goes to zero because the staff earn nothing
// while they are out; payWages fills it in again on reopening.
void closeStore(const Dealer& d) {
    d.store.EMM = -kStrikeMorale.draw(d.dice);
    d.store.EMMS = kStruckMarks.draw(d.dice);
    d.store.EMPL = 0;
}

// It leaves EMM alone, so after a strike the caller must first lift morale through grantRaise or
// backDown.
void openStore(const Dealer& d) { d.store.EMMS = kOpenMarks.draw(d.dice); }

// Staff who give in lose 150 points and end between 0 and 500: 900 becomes 500, 100 becomes 0, and
// the negative morale of a strike becomes 0.
void backDown(const Dealer& d) {
    d.store.EMM = std::clamp(d.store.EMM - 150, 0, 500);
    openStore(d);
}

// The week's expenses were paid without wages, since the staff were out.
void payWages(const Dealer& d) {
    d.store.EMPL = wages(d.store, d.store.EMPS);
    d.store.CN -= d.store.EMPL;
}

eventCard strikeThreat(const Dealer& d) {
    const Wording words = d.pick({
        {"Strike Threatened",
         "Labor will strike unless salaries rise by {}%. The signs are already painted. Do you agree?"},
        {"Bad Relations", "Your staff are not speaking to you, except to say {}% more pay or a strike. Do you agree?"},
        {"Friction",
         "Friction with the managers is starting to smoke. Only a raise of {}% will stop a strike. Do you agree?"},
        {"Dismal Management",
         "Labor wants {}% more for putting up with your management, or it walks out. Do you agree?"},
        {"Inflationary Pressures",
         "Everything has gone up but wages. Labor threatens to strike unless they rise by {}%. Do you agree?"},
        {"Dissatisfaction",
         "Your staff hate their jobs, but would hate them less for {}% more. Otherwise they strike. Do you agree?"},
        {"Living Costs",
         "Living costs so much that your staff can barely keep it up. They want {}% more or they strike. Do you "
         "agree?"},
        {"Social Inequities", "Labor has seen your house. It will strike unless salaries go up {}%. Do you agree?"},
        {"Greed", "Labor demands a raise of {}% or a strike, on the grounds that it likes money. Do you agree?"},
    });
    // Drawn once and captured by value, so the raise granted is the one the text named.
    const int percent = d.dice.random(1, 50);
    return {words.with(percent), "PNG/labor.png", Sound::baah, Effect::None, [=] { grantRaise(d, percent); }};
}

// Rolls of 41 to 100 bring the strike, 60 chances in 100. The outcome is applied as the card is
// made.
eventCard strikeVote(const Dealer& d) {
    if (d.dice.random(1, 100) > 40) {
        closeStore(d);
        return {{"Strike!", "Your employees strike and the store shuts down. You have never seen them so energetic."},
                "PNG/strike.png",
                Sound::bwoon,
                Effect::Zap};
    }
    // No payWages here: closeStore has not run on this path, so there are no withheld wages to
    // make up.
    backDown(d);
    return {
        {"Backs Down",
         "Only two people come to the picket line, one of them to ask the way. Labor backs down for lack of support."},
        "PNG/labor.png",
        Sound::whew};
}

eventCard strikeSettlement(const Dealer& d) {
    const Wording words{"Settle Strike?",
                        "Labor has run out of things that rhyme with unfair, and will settle the strike for a raise of "
                        "{}%. Do you agree?"};
    const int percent = d.dice.random(1, 50);
    // The raise comes first, so that payWages works from a store that already has it. A no changes
    // nothing here and leaves the staff out.
    const auto settle = [=] {
        grantRaise(d, percent);
        openStore(d);
        payWages(d);
    };
    return {words.with(percent), "PNG/labor.png", Sound::baah, Effect::None, settle};
}

// An even chance. Either the staff return at their old pay and get the week's wages, or closeStore
// draws the strike's morale and marks anew.
eventCard strikeStandoff(const Dealer& d) {
    if (d.dice.random(1, 100) > 50) {
        backDown(d);
        payWages(d);
        return {{"Backs Down",
                 "Footsore from all that picketing, labor finally backs down. Your store reopens in frosty silence."},
                "PNG/labor.png",
                Sound::whew};
    }
    closeStore(d);
    return {{"Strike!", "The strike goes on and your store stays closed. The pickets have started a vegetable garden."},
            "PNG/strike.png",
            Sound::bwoon,
            Effect::Zap};
}

}  // namespace

Deck strikeCards() {
    return {
        {card::StrikeThreat, strikeThreat},
        {card::StrikeVote, strikeVote},
        {card::StrikeSettlement, strikeSettlement},
        {card::StrikeStandoff, strikeStandoff},
    };
}

}  // namespace qv
