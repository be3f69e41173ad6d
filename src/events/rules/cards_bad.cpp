// Bad luck that asks no question, and what the insurance has to say about it.
#include <algorithm>

#include "events/rules/dealer.h"

namespace qv {
namespace {

// Counted in tenths of a percent. The texts say 35% outright and `moraleDrop` compares with 35, so
// a change here needs changes there too.
constexpr int kHardBlow = 350;  // 35% of the scale of morale or reputation

// Shows the pattern of the cards that strike: pick a wording, change the store, and return the
// filled text with a picture and a sound. The dealer is const, but the store reached through it is
// not, so a call deals the blow for good and cannot serve as a preview.
eventCard lowerCredit(const Dealer& d) {
    // Each wording needs a {} for the amount, and must make sense with what is left of the limit,
    // not with the size of the cut.
    const Wording words = d.pick({
        {"Lower Credit", "The bank has taken a closer look at you and lowers your credit limit to {}."},
        {"Hard Times", "Times are so hard that the bank is charging for the mints. Your credit limit shrinks to {}."},
        {"Financial Shortfall", "The bank counts its money and wishes it had not. It cuts your credit limit to {}."},
        {"Credit Risk",
         "All Quarvelia is declared a credit risk, what with the floating. Your credit limit sinks to {}."},
        {"Gov Meddling", "The government has been helping the banks again. What is left of your credit limit is {}."},
        {"Bankruptcies",
         "A rash of bankruptcies is going around. To avoid catching it, the bank cuts your credit limit to {}."},
    });
    // Must come before the text is filled in, because the wordings name the new figure. The other
    // way round, the card would announce the old one.
    d.store.ML -= kCreditStep;
    return {words.with(dollars(d.store.ML)), "PNG/banker.png", Sound::baah};
}

eventCard higherLoanRate(const Dealer& d) {
    // The percent sign belongs to the wording, since the return fills in a bare number.
    const Wording words = d.pick({
        {"Loan Rate", "To serve you better, the bank raises your loan rate to {}%."},
        {"Higher Risk", "An economist was seen running. Citing the risk, the bank puts your loan rate up to {}%."},
        {"Mounting Debt",
         "The bank is deep in debt and has thought of someone to pay it. Your loan rate rises to {}%."},
        {"Tighter Credit", "Credit is so tight that the banker squeaks when he walks. Your loan rate climbs to {}%."},
        {"Rising Inflation", "Inflation drives your loan rate to {}%. It was less when you began reading this."},
    });
    // One whole point, not one percent of the value: 8 becomes 9, and the card names the 9.
    d.store.LR += 1;
    return {words.with(d.store.LR), "PNG/banker.png", Sound::baah};
}

eventCard lowerSavingsRate(const Dealer& d) {
    // These name the rate after the drop, and they too bring their own percent sign.
    const Wording words = d.pick({
        {"Savings Rate", "The bank lowers your savings rate to {}%, but encloses a free calendar."},
        {"Deflation", "Deflation sets in, and your savings rate is found in a corner, wrinkled and down to {}%."},
        {"Penny Pinching", "The bank has been pinching pennies, yours among them. Your savings rate falls to {}%."},
        {"Financial Regulation",
         "A new regulation protects savers from too much excitement. Your savings rate drops to {}%."},
        {"Economic Forces",
         "Economic forces push your savings rate down to {}%. The banker has never seen them either."},
    });
    // Goes down by a whole point, from 5 to 4, again before the text is made.
    d.store.SR -= 1;
    return {words.with(d.store.SR), "PNG/banker.png", Sound::baah};
}

eventCard higherPremium(const Dealer& d) {
    // The 10% is written into each text and nothing is filled in, so these wordings have to agree
    // with what `raisePremium` does.
    const Wording words = d.pick({
        {"Higher Premium", "Your insurer rewards your loyalty by raising your premiums 10%."},
        {"High Risk", "The insurance inspector refuses to enter your store without a helmet. Your premiums go up 10%."},
        {"Poor Record", "Your poor record now fills a whole shelf at the insurance office. Your premiums go up 10%."},
        {"Profit Hungry", "The insurance company is hungry for profit, and you look tasty. Your premiums rise by 10%."},
        {"Pure Greed", "Your premiums climb 10%. In the box marked Reason, the agent has simply drawn a yacht."},
        {"More Claims", "People keep making claims, which the insurer never intended. It adds 10% to your premiums."},
    });
    d.raisePremium();
    return {words, "PNG/insurance.png", Sound::baah};
}

eventCard buildingDelay(const Dealer& d) {
    // The {} receives a finished phrase from `weeks`, unit included, so a wording must not add the
    // word itself.
    const Wording words = d.pick({
        {"Setback", "The plans were upside down. Getting the cellar off the roof delays construction by {}."},
        {"Lazy Workers", "Your builders have finished one thing so far, a hammock. Construction is set back {}."},
        {"Sick Laborers", "The whole crew falls ill on the first day of fishing season. Construction slips by {}."},
        {"Bad Weather", "It has been raining sideways, and once upward. Construction is delayed by {}."},
        {"Incompetent Worker", "One worker has bricked himself in again. Finding him holds up construction for {}."},
        {"Accidents", "A ladder, a plank and a bucket cause eleven accidents in a row, delaying construction by {}."},
        {"Supply Shortage", "The builders are out of nails, and string is not holding. Construction is delayed by {}."},
        {"Poor Materials", "The bargain bricks turn out to be stale cake. Replacing them delays construction by {}."},
    });
    // Drawn once and kept, so that the store and the text tell of the same delay.
    const int lost = d.dice.random(1, 3);
    // Adds to whatever is there: 5 with 2 lost becomes 7, and a second card of this kind lengthens
    // it further.
    d.store.CMP += lost;
    // The construction effect is named only here and in `costOverrun`; the other cards of this
    // deck leave that field at its default.
    return {words.with(weeks(lost)), "PNG/construction.png", Sound::baah, Effect::Construction};
}

eventCard costOverrun(const Dealer& d) {
    // Settled once, before anything is charged, so the sum taken and the sum told cannot differ.
    const Money cost = d.perShelf(500, 1000);
    const Wording words = d.pick({
        {"Cost Overruns", "Construction runs {} over budget. The builder says that this is the traditional amount."},
        {"Sloppy Work", "No two walls of your new wing meet. Introducing them costs an extra {}."},
        {"Bad Management",
         "Your site has nine managers and one bricklayer. The arrangement costs {} more than planned."},
        {"Bad Planning", "The architect forgot about doors. Adding some puts you {} over budget."},
        {"Wasteful Methods", "The carpenters have been using a fresh hammer for every nail. That will be {} extra."},
        {"Defective Materials", "The new beams droop in warm weather. Stiffer ones add {} to your building bill."},
        {"Price Gouging", "The contractor waits until your roof is off, then charges you an extra {}."},
    });
    // Only money goes. Unlike `buildingDelay`, this card leaves the building time alone.
    d.loseCash(cost);
    return {words.with(dollars(cost)), "PNG/construction.png", Sound::baah, Effect::Construction};
}

// Deals the blow shared by `laborTrouble` and `staffIncident`, which differ only in their
// wordings. Both pass sentences that lack their ending, and this function supplies it to suit the
// morale before the drop.
eventCard moraleDrop(const Dealer& d, const Wording& words) {
    // Has to be read before the morale changes. It is what can really be lost: 200 of a morale of
    // 200, and 350 of a morale of 500.
    const int drop = std::min(d.store.EMM, kHardBlow);
    // Passes the full blow and not `drop`, which serves the wording alone.
    d.changeMorale(-kHardBlow);
    // Compares what the player would read, after rounding. A drop of 200 shows as 20 and gives "to
    // 0%.", while one of 346 shows as 35 and gives "by 35%.", as the full 350 does.
    return {words.with(roundHalfUp(0.1 * drop) < 35 ? "to 0%." : "by 35%."), "PNG/labor.png", Sound::baah};
}

eventCard laborTrouble(const Dealer& d) {
    // The texts break off at the {} without a full stop, because the ending that `moraleDrop`
    // fills in brings its own. Each must read well with both "to 0%." and "by 35%."
    const Wording words = d.pick({
        {"Labor Issues", "Labor relations are now conducted by notes tied to bricks. Morale drops {}"},
        {"Miscommunication", "Your memo said the staff should be fired up. It lost its last word, and morale falls {}"},
        {"Poor Management", "Management calls a meeting to ask why there are so many meetings. Morale sinks {}"},
        {"Misunderstanding", "The union asked for a raise and you sent a ladder. The mix-up lowers morale {}"},
        {"Rotten Manager", "One rotten manager has spoiled the whole barrel, and morale goes down {}"},
        {"Troublemaker", "A troublemaker tells everyone what everyone else earns. Morale tumbles {}"},
        {"Long Hours", "Your staff work such long hours that their dogs bark at them. Morale sags {}"},
    });
    return moraleDrop(d, words);
}

eventCard staffIncident(const Dealer& d) {
    // The same rule holds as for `laborTrouble`: end on the {} with no full stop, and let the verb
    // before it fit both endings.
    const Wording words = d.pick({
        {"Manager Quits", "Your best manager quits to herd Vuggles, calling it cleaner work. Morale drops {}"},
        {"Incompetence", "You fire a clerk who could do nothing but remember birthdays. Morale falls {}"},
        {"Poaching", "A competitor poaches the only employee who can fix the coffee machine. Morale plunges {}"},
        {"Ranking", "A report ranks your store as a workplace just below the sewers. Morale slides {}"},
        {"Badmouth", "An employee has been badmouthing you, and does the voice very well. Morale slumps {}"},
        {"Infighting", "The war over the staff fridge spreads to aisle four. The fighting knocks morale down {}"},
    });
    return moraleDrop(d, words);
}

eventCard repairs(const Dealer& d) {
    // Asks for a smaller range than `costOverrun` does, 200 and 500 against 500 and 1,000. The
    // amount is again kept, to be both charged and told.
    const Money cost = d.perShelf(200, 500);
    // The sum may be called a bill, a cost or a fine, but the store pays it in the same way.
    const Wording words = d.pick({
        {"Lax Maintenance", "Someone dusts the cobwebs that were holding up the ceiling. Repairs come to {}."},
        {"Bad Plumbing", "Flushing the toilet now turns on the drinking fountain. The plumber wants {}."},
        {"Leaky Roof", "It has stopped raining outside, but not in your store. Mending the roof costs {}."},
        {"Ruptured Pipe", "A pipe bursts, and your store gains a deep end. The repair bill is {}."},
        {"Termites", "Termites give your store five stars and bring their families. New beams cost {}."},
        {"City Fine", "The city inspector leans on a wall and goes through it. You are fined {} for poor maintenance."},
        {"Electrical Problems", "A short circuit leaves the whole staff with curly hair. Rewiring costs {}."},
    });
    d.loseCash(cost);
    return {words.with(dollars(cost)), "PNG/building.png", Sound::baah};
}

eventCard burglary(const Dealer& d) {
    // The share is spelled out in words, so these texts have no {} and are returned as they are.
    const Wording words = d.pick({
        {"Burglary", "Crooks make off with a quarter of your merchandise and leave a note criticizing the rest."},
        {"Inside Job",
         "A crooked employee has been taking work home, and by now has stolen a quarter of your merchandise."},
        {"Thief", "A mysterious thief takes a quarter of your goods, leaving only one glove and a draft."},
        {"Crook",
         "A thug tunneling to the bank comes up in your store, and settles for a quarter of your merchandise."},
    });
    // The quarter that each wording names. Whoever changes one must change the other.
    d.loseGoods(0.25);
    return {words, "PNG/burglary.png", Sound::baah};
}

eventCard confiscation(const Dealer& d) {
    // Here too the share stands in the text, one third in each wording.
    const Wording words = d.pick({
        {"Contraband", "The police seize one third of your goods as contraband, and ask to have them gift wrapped."},
        {"Health Hazard",
         "The police confiscate one third of your goods over lead paint. So that is why they were so heavy."},
        {"Counterfeits", "One third of your goods are confiscated as counterfeits. They worked too well to be real."},
        {"Trade Policies", "Trade policy changed at noon. At five past, the police came for one third of your goods."},
        {"Banned Goods", "The police seize one third of your goods under a city ban so new that the ink is still wet."},
    });
    // A shade less than the third that the texts speak of: 300 times this is 99.99, not 100.
    d.loseGoods(0.3333);
    return {words, "PNG/police.png", Sound::baah};
}

eventCard vandalism(const Dealer& d) {
    // The mildest of the three cash losses here, with 100 and 300 as its range.
    const Money cost = d.perShelf(100, 300);
    const Wording words = d.pick({
        {"Vandalism",
         "Teenagers paint their opinions all over your store. The damage is {}, not counting the spelling."},
        {"Angry Employee", "A disgruntled employee gives notice with a forklift, doing {} of damage."},
        {"Irate Customer", "An irate customer returns an item through the front window. Repairs cost {}."},
        {"Hooligans", "Hooligans do {} of damage to your store. And their team had won."},
    });
    d.loseCash(cost);
    // Has a sound of its own, where the other blows in this deck share one.
    return {words.with(dollars(cost)), "PNG/vandalism.png", Sound::vandal};
}

eventCard badPress(const Dealer& d) {
    // The {} stands for a whole verb phrase, so each text must lead up to it with the reputation
    // as its subject.
    const Wording words = d.pick({
        {"Public Opinion",
         "Asked to name your public services, the public laughs until it coughs. Your reputation {}."},
        {"Silly Remarks",
         "Your manager tells a reporter that the store would run better without customers. Your reputation {}."},
        {"Nasty Comments",
         "An employee shares some nasty thoughts on shoppers with the loudspeaker on. Your reputation {}."},
        {"Bad Conduct",
         "A clerk in your uniform is seen taking candy from a baby, then billing it. Your reputation {}."},
        {"Uncaring", "People say you do not care about the community. You ask which one, and your reputation {}."},
    });
    // Chosen before the change below, or it would judge the reputation already lowered. Nothing is
    // rounded here, unlike in `moraleDrop`: 349 hits rock bottom, and 350 still falls 35%.
    const char* fall = d.store.REP < kHardBlow ? "hits rock bottom" : "falls 35%";
    d.changeReputation(-kHardBlow);
    return {words.with(fall), "PNG/marketing.png", Sound::baah};
}

// Changes nothing in the store; it only tells how the loss was settled.
eventCard insured(const Dealer& d) {
    // `temp` tells the two kinds of loss apart: above zero it picks the text about a cost,
    // otherwise the one about merchandise. It must therefore still hold the value meant for this
    // card when the card is dealt.
    const char* text =
        d.temp > 0 ? "Your insurance pays the whole cost. The agent looked hard for a loophole and is very sorry."
                   : "Your insurance replaces the lost merchandise at no cost, right down to the dust.";
    return {{"Insured", text}, "PNG/insurance.png", Sound::bless};
}

// Needs nothing from the dealer, but takes it all the same, so that the function has the shape
// that the deck's other entries have.
eventCard notCovered(const Dealer&) {
    return {{"Not Covered", "Your insurance does not cover this loss. See the long chapter called Your Own Fault."},
            "PNG/insurance.png",
            Sound::baah};
}

}  // namespace

// Ties each card number to the function that deals it. A new card needs both its number in the
// enum, just before `End`, and an entry in a deck. The last two entries are follow-ups, numbered
// from 56, and stand here because they settle losses. The strike threat and the two suits have
// numbers among the bad events but no entry in this deck.
Deck badCards() {
    return {
        {card::LowerCredit, lowerCredit},
        {card::HigherLoanRate, higherLoanRate},
        {card::LowerSavingsRate, lowerSavingsRate},
        {card::HigherPremium, higherPremium},
        {card::BuildingDelay, buildingDelay},
        {card::CostOverrun, costOverrun},
        {card::LaborTrouble, laborTrouble},
        {card::StaffIncident, staffIncident},
        {card::Repairs, repairs},
        {card::Burglary, burglary},
        {card::Confiscation, confiscation},
        {card::Vandalism, vandalism},
        {card::BadPress, badPress},
        {card::Insured, insured},
        {card::NotCovered, notCovered},
    };
}

}  // namespace qv
