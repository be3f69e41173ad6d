// A rival's good luck.
#include <algorithm>

#include "events/rules/reporter.h"

namespace qv {
namespace {

// The text is chosen first, then the prize is drawn and last the reputation points. Keep that
// order if the same dice must go on giving the same news.
opEvent award(const Reporter& r) {
    const char* text = r.pick({
        "{name} wins a public service award worth {sum}, and has practiced looking surprised.",
        "{name} wins {sum} for having the best store in the land, from a jury that never came to yours.",
        "{name} is Citizen of the Year, which brings {sum} and a sash that {he} now wears to bed.",
        "The Council of Commerce honors {name} with {sum} and a dinner that nobody can identify.",
        "For keeping {his} hedge a pleasant shape, {name} collects a good neighbor prize of {sum}.",
    });
    // One draw from 40 to 50 serves the whole store, and the factor of ten outside makes that 400
    // to 500 for each unit of capacity. By StruckStore::perShelf, a capacity of 100 and a draw of
    // 45 give 4,500, so the prize is 45,000.
    const Money prize = 10 * r.perShelf(40, 50);
    // The prize is kept in a variable because the report needs the same figure that the cash
    // gained. A second perShelf call would draw again and could name another sum.
    r.store.CN += prize;
    r.changeReputation(r.dice.random(100, 150));
    return r.report("Good News", text, Sound::gliss, prize);
}

// Works as award does, with the same range for the money, but leaves the reputation alone.
opEvent windfall(const Reporter& r) {
    const char* text = r.pick({
        "{name} inherits {sum} from an uncle and is bearing the loss remarkably well.",
        "{name} inherits {sum} from a late friend, who must have been thinking of someone nicer.",
        "The shelf props in {name}'s warehouse prove to be ancient artifacts worth {sum}.",
        "{name} picks up litter for the first time in {his} life, and it is a lottery ticket worth {sum}.",
        "An old customer bequeaths {name} {sum} and a drawer full of expired coupons.",
        "{name} receives a government grant of {sum} for being the only one to finish the form.",
        "Looking for the fuse box, {name} finds an antique worth {sum} in {his} basement.",
    });
    const Money gain = 10 * r.perShelf(40, 50);
    r.store.CN += gain;
    return r.report("Good News", text, Sound::gliss, gain);
}

// The call inside goes to the reporter's own lowerPremium, not back to this function. By
// StruckStore's rule the new premium is 90% of the old, rounded up: 3,001 becomes 2,700.9 and then
// 2,701.
opEvent lowerPremium(const Reporter& r) {
    r.lowerPremium();
    return r.goodNews(r.pick({
        "{name} gets 10% off {his} premiums by laughing at all the insurance agent's jokes.",
        "Nothing has fallen on anyone at {name}'s store for a month, so {his} premiums drop 10%.",
        "The insurer cuts {name}'s premiums by 10% on condition that the phone calls stop.",
    }));
}

// Draws the same 100 to 150 points as award, but moves no money. That is why it ends in goodNews,
// which takes no amount, and why no variant contains {sum}.
opEvent goodPress(const Reporter& r) {
    const char* text = r.pick({
        "{name}'s new ad campaign has a puppy in it, and {his} reputation soars.",
        "The Daily Velia lifts {name}'s reputation with a glowing story, right next to {his} full-page ad.",
        "{name}'s reputation rises when a famous yodeler sings the store's praises, with echoes.",
        "{name} boosts {his} reputation with ads hinting that traitors shop elsewhere.",
        "{name} lifts {his} reputation by being photographed kissing a baby, who is expected to recover.",
        "{name}'s reputation improves once a new marketing manager keeps {name}'s face out of the ads.",
    });
    r.changeReputation(r.dice.random(100, 150));
    return r.goodNews(text);
}

// By StruckStore::takeAdDeal, both sides of the bargain scale with SS: at SS = 2 the rival pays
// 2,000 and ADL grows by 40,000. The texts name no price, so report gets no amount.
opEvent adDeal(const Reporter& r) {
    r.takeAdDeal();
    const char* text = r.pick({
        "{name} gets a bargain from an ad network, and {his} face is now on the inside of every egg carton.",
        "The newspaper sells {name} so much cheap ad space that the news has moved to the margin.",
        "{name} buys cheap airtime from the radio station, which now plays songs between {his} ads.",
        "{name} gets a bargain from a billboard company, and {his} ads now hide the sunset.",
        "A PR agency promotes {name}'s store for next to nothing, because it enjoys a challenge.",
    });
    return r.report("Good Deal", text, Sound::good);
}

opEvent permitDeal(const Reporter& r) {
    const char* text = r.pick({
        "An official who wants to go home early lets {name} have a building permit for {sum}.",
        "The government holds a yard sale, where {name} picks up a building permit for {sum}.",
        "{name} stands in the wrong line at city hall and comes out with a building permit for {sum}.",
        "An agent with two names sells {name} a building permit for {sum}, and it checks out.",
        "{name} gets a building permit for {sum} through a suddenly very dear friend.",
    });
    // A quarter to two fifths of what award pays per unit: 100 to 200. With a capacity of 100 and
    // a draw of 15, the permit costs 15,000.
    const Money price = 10 * r.perShelf(10, 20);
    // Takes the price from CN and adds one to PMT. It must get the price that was already drawn,
    // since the report quotes that one.
    r.buyPermit(price);
    return r.report("Good Deal", text, Sound::good, price);
}

opEvent lowerLoanRate(const Reporter& r) {
    // The rate falls by one step but not below 1: 5 becomes 4, while 1 would become 0 and is held
    // at 1.
    r.store.LR = std::max(r.store.LR - 1, 1);
    return r.goodNews(r.pick({
        "{name} cries in the bank lobby until {his} loan rate is lowered.",
        "Both sets of {name}'s books look so healthy that the bank cuts {his} loan rate.",
        "{name}'s loan rate drops, by pure coincidence just after a bank director is allowed to win at golf.",
        "A new regulation lowers loan rates for store owners who are named {name}.",
        "{name} threatens to take {his} debts elsewhere, and the bank reduces {his} loan rate.",
        "Deflation shrinks {name}'s loan rate, for which {he} takes full credit.",
        "The economy slumps, which lowers {name}'s loan rate and cheers {him} up no end.",
    }));
}

opEvent higherSavingsRate(const Reporter& r) {
    // The mirror image of the loan rate, with a ceiling of 5: 4 becomes 5, and 5 stays 5.
    r.store.SR = std::min(r.store.SR + 1, 5);
    return r.goodNews(r.pick({
        "The bank raises {name}'s savings rate to get {his} money out of that sock.",
        "Two banks fight over {name}, who holds their coats and comes away with a higher savings rate.",
        "Inflation raises {name}'s savings rate, and {he} is quite puffed up about it.",
        "With business booming, the bank raises {name}'s savings rate and throws in a toaster.",
        "A clerk's sneeze raises {name}'s savings rate, and the bank never admits a mistake.",
    }));
}

opEvent happyStaff(const Reporter& r) {
    // Both gains are a fixed 200, with no draw, so this lifts the reputation more than award or
    // goodPress can. Each gauge stops at kFullGauge by itself, so a full one does not hold back
    // the other.
    r.changeMorale(200);
    r.changeReputation(200);
    return r.goodNews(r.pick({
        "Morale is so high at {name}'s store that the staff come in on Sundays just to look at it.",
        "{name} was away all week, and morale at {his} store has never been better.",
        "Morale is so high that {name}'s staff have written a company song, with actions.",
        "{name} learns the names of {his} employees, and morale goes through the roof.",
        "Spirits are high at {name}'s store, where someone has been leaving muffins.",
        "Morale is high among {name}'s employees, who now finish each other's coffee breaks.",
    }));
}

opEvent foreignTrader(const Reporter& r) {
    // The offer has to be read before the sale, because it is worked out from the units in stock
    // and would shrink once they are halved. sellHalfToTrader works it out again before it removes
    // anything, so the cash paid equals the sum reported. Five units priced at 101 are worth 505,
    // and 55% of that, rounded up, is 278; three units stay. A single unit earns nothing and is
    // not taken.
    const Money offer = r.tradersOffer();
    r.sellHalfToTrader();
    return r.report("Great Deal",
                    "A foreign trader with a faulty phrase book buys half of {name}'s merchandise for {sum}.",
                    Sound::good, offer);
}

opEvent higherCredit(const Reporter& r) {
    // Raises the limit by a flat 50,000 whatever the size of the store, and adds no cash.
    r.store.ML += kCreditStep;
    return r.goodNews(r.pick({
        "{name} wears a very good hat to the bank and leaves with a higher credit limit.",
        "The bank finds money behind its sofa and adds it to {name}'s credit limit.",
        "Told to stimulate somebody, the bank raises {name}'s credit limit.",
        "{name} says the word synergy twice, and the bank raises {his} credit limit on the spot.",
        "The bank raises {name}'s credit limit, curious to see what {he} will do next.",
    }));
}

}  // namespace

// Pairs each kind of news with the function that carries it out. Nothing happens to a store here:
// the effects come when a caller runs an entry with a Reporter. The functions are local to this
// source, so a new one can be reached from elsewhere only once it has an entry in this table.
NewsDesk goodRivalNews() {
    return {
        {news::Award, award},
        {news::Windfall, windfall},
        {news::LowerPremium, lowerPremium},
        {news::GoodPress, goodPress},
        {news::AdDeal, adDeal},
        {news::PermitDeal, permitDeal},
        {news::LowerLoanRate, lowerLoanRate},
        {news::HigherSavingsRate, higherSavingsRate},
        {news::HappyStaff, happyStaff},
        {news::ForeignTrader, foreignTrader},
        {news::HigherCredit, higherCredit},
    };
}

}  // namespace qv
