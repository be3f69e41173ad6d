// Bets and doubtful deals, each followed by what may come of it.
#include <cmath>

#include "core/state/product.h"
#include "events/rules/dealer.h"
#include "events/rules/follow_up.h"

namespace qv {
namespace {

// Makes the cards for wagers, purchases and shady offers, together with the cards that can follow
// them. A maker gets a Dealer, works out its sums and returns an eventCard. Changes written in a
// maker's body happen as the card is made, while those in the lambda passed last wait until the
// card's action is run. One card leaves state for another in the store and in temp, so policeSting
// has to come after the action of skyPirate. dealCards pairs the card ids with their makers.
eventCard diceBet(const Dealer& d) {
    const Wording words = d.pick({
        {"Dice", "A gambler with unusually wide sleeves invites you to stake {} on one roll of the dice. Do you play?"},
        {"Employee Bet", "An employee bets you {} on one roll of the dice. You must be paying too much. Are you in?"},
        {"Homeless Wager", "A homeless man offers to roll dice for {}. It is how he lost the house. Do you play?"},
        {"Gambling Addict",
         "A gambling addict begs you to stake {} on one roll of the dice, his very last. Do you take the bet?"},
        {"Sad Sack", "A sad sack who has never won anything asks you to roll dice for {}. He must be due. Will you?"},
        {"Tricky Jim", "Tricky Jim proposes one roll of the dice for {}. He says it is just a name. Do you play?"},
    });
    // The roll is the next card's business.
    return {words.with(dollars(d.diceStake())), "PNG/gamble.png", Sound::ooh, Effect::None, [] {}};
}

eventCard diceRoll(const Dealer& d) {
    // Asked for afresh instead of being handed over by diceBet, so the sum staked matches the one
    // quoted only while diceStake gives the same answer for both cards.
    const Money stake = d.diceStake();
    if (d.dice.random(1, 50) > 25) {
        // The winnings are paid at once, and the action then takes twice the stake: with a stake
        // of 100, cash goes up by 100 and later down by 200, a net loss of 100.
        d.store.CN += stake;
        // Double or nothing always loses.
        return {{"You Win!",
                 "You win the bet! Your opponent takes it suspiciously well and gets out another pair of dice. Double "
                 "or nothing?"},
                "PNG/gamble.png",
                Sound::gliss,
                Effect::Scatter,
                [=] { d.store.CN -= 2 * stake; }};
    }
    d.loseCash(stake);
    eventCard loss{
        {"You Lose!", "You lose your stake. As they say in Quarvelia, a gambler is a donor who likes suspense."},
        "PNG/gamble.png",
        Sound::baah};
    loss.outcome = Outcome::Lost;
    return loss;
}

// Only tells the story. The money is taken by the action of diceRoll's winning card, so a charge
// here would count twice.
eventCard doubleOrNothing(const Dealer&) {
    return {{"You Lose!",
             "The new dice turn on you. You lose your winnings and your stake. The time to quit was one roll ago."},
            "PNG/gamble.png",
            Sound::baah};
}

eventCard robots(const Dealer& d) {
    const Money price = d.perShelf(250, 500);
    const Wording words{
        "Robots",
        "For {}, robots can replace two of your employees and ignore customers around the clock. Do you buy?"};
    return {words.with(dollars(price)), "PNG/robots.png", Sound::ooh, Effect::None, [=] { d.buyRobots(price); }};
}

eventCard robotsReply(const Dealer&) {
    return {{"Labor Upset",
             "Your staff are upset, but there is nothing they can do. Complaints are now handled by a robot."},
            "PNG/robots.png",
            Sound::neutral};
}

// Half the units, with a lone unit left alone: 1 gives 0, 2 gives 1, and 5 goes to roundHalfUp as
// 2.5. Offer and handover both use this function, so the goods priced are the goods taken as long
// as the stock stays the same in between.
int piratesShare(int units) { return units > 1 ? static_cast<int>(roundHalfUp(0.5 * units)) : 0; }

eventCard skyPirate(const Dealer& d) {
    Money retailValue = 0;
    for (const int j : kProducts) retailValue += d.store.UP[j] * piratesShare(d.store.U[j]);
    const Money offer = 1.2 * retailValue;
    const Wording words{"Sky Pirate",
                        "A sky pirate who wants to try paying for once offers {} for half your goods. Do you sell?"};
    const auto handOver = [=] {
        for (int& units : d.store.U) units -= piratesShare(units);
        d.temp = offer;
    };
    return {words.with(dollars(offer)), "PNG/contraband.png", Sound::ooh, Effect::None, handOver};
}

eventCard policeSting(const Dealer& d) {
    // temp must still hold the pirate's offer: an offer of 1,230 gives 307.5 and so a fine of 307.
    // pettyThief stores a product index in the same place, so this card makes no sense after that
    // one.
    const Money fine = std::floor(0.25 * d.temp);
    d.store.CN -= fine;
    d.changeReputation(-350);
    const Wording words{
        "Police Sting",
        "So that is why the pirate had a whistle. The police keep the goods and fine you {}. Your reputation falls."};
    return {words.with(dollars(fine)), "PNG/police.png", Sound::police};
}

eventCard pettyThief(const Dealer& d) {
    const int units = freeSpace(d.g, d.store);
    const int j = d.drawDearProduct(units);
    // The singular text skips {0}, which is why the slots are numbered; the same three arguments
    // are passed for either text.
    const Wording words{
        "Petty Thief",
        units == 1
            ? "A very petty thief offers you one piece of {1} for {2}. It was his whole night's work. Do you buy?"
            : "A petty thief opens his coat and offers you {0} units of {1} at {2} per unit. Do you buy?"};
    const auto pay = [=] {
        d.store.CN -= kStolenUnitPrice * units;
        d.temp = j;
    };
    eventCard offer{words.with(commaFormat(units), product::name(j), dollars(kStolenUnitPrice)), "PNG/thief.png",
                    Sound::ooh, Effect::None, pay};
    // Units here, but a product index in the card from bargain. The product of this sale goes
    // through temp instead.
    offer.extra = units;
    return offer;
}

// Takes no goods away, because the action of pettyThief charges for them without adding them to
// the stock. The fine is worked out from shelf space and does not depend on what was paid.
eventCard busted(const Dealer& d) {
    const Money fine = d.perShelf(300, 500);
    d.store.CN -= fine;
    d.changeReputation(-350);
    const Wording words{
        "Busted",
        "The thief stole those goods from the police, who seize them and fine you {}. Your reputation suffers."};
    return {words.with(dollars(fine)), "PNG/police.png", Sound::police};
}

eventCard bribe(const Dealer& d) {
    const Money price = d.perShelf(300, 500);
    const Wording words = d.pick({
        {"Corrupt Official",
         "A corrupt official offers a building permit for a bribe of {}. He has a loyalty card, too. Do you pay?"},
        {"Sleazy Clerk",
         "A sleazy clerk thinks that a building permit might fall off his desk if {} fell onto it. Do you pay the "
         "bribe?"},
        {"Bureaucrat",
         "A bureaucrat will issue a building permit for a bribe of {}, offered in triplicate. Do you pay?"},
        {"Apparatchik",
         "An apparatchik says that building permits belong to the people, but a bribe of {} makes you the people. Do "
         "you pay?"},
        {"Sinful Servant",
         "A public servant is ashamed to ask a bribe of {} for a building permit, but manages. Is it a deal?"},
    });
    return {words.with(dollars(price)), "PNG/permit.png", Sound::ooh, Effect::None, [=] { d.buyPermit(price); }};
}

eventCard exposed(const Dealer& d) {
    // Takes back a permit such as bribe sells, so at least one must be held before this card is
    // dealt.
    d.store.PMT -= 1;
    d.changeReputation(-300);
    return {{"Exposed!",
             "Your bribe is all over town. You should not have asked for a receipt. The permit is void and your "
             "reputation ruined."},
            "PNG/permit_invalid.png",
            Sound::bwoon};
}

}  // namespace

Deck dealCards() {
    return {
        {card::DiceBet, diceBet},
        {card::DiceRoll, diceRoll},
        {card::DoubleOrNothing, doubleOrNothing},
        {card::Robots, robots},
        {card::RobotsReply, robotsReply},
        {card::SkyPirate, skyPirate},
        {card::PoliceSting, policeSting},
        {card::PettyThief, pettyThief},
        {card::Busted, busted},
        {card::Bribe, bribe},
        {card::Exposed, exposed},
    };
}

}  // namespace qv
