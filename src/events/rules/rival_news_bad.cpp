// A rival's bad luck.
#include <algorithm>
#include <iterator>

#include "events/rules/reporter.h"

namespace qv {
namespace {

// It is joined to a text before `report` fills in the placeholders, which is why it can use {name}
// itself. The leading space keeps it apart from the sentence before.
constexpr const char* kHasInsurance = " Annoyingly, {name} has insurance.";
// Said of a lost lawsuit, whoever pays the damages.
constexpr const char* kReputationSuffers = " {name}'s reputation suffers.";

// Computer stores buy no policies: a coin above `face` says that this loss is covered.
opEvent insurableLoss(const Reporter& r, const std::string& text, Money cost, int face,
                      const char* cover = kHasInsurance) {
    // The coin has ten faces, so a `face` of 5 covers half of the losses and a `face` of 4 covers
    // six in ten. A covered loss leaves the cash alone, but the cost is still passed on because
    // the text quotes it through {sum}.
    if (r.coinAbove(face)) return r.badNews(text + cover, cost);
    r.store.CN -= cost;
    return r.badNews(text, cost);
}

// The new rate is in force before the text is drawn, and the texts name no figure, so they fit
// whatever step is taken here.
opEvent higherLoanRate(const Reporter& r) {
    // The rate climbs one point at a time and stops at 15: 14 becomes 15, and 15 stays 15 while
    // the item is reported all the same.
    r.store.LR = std::min(r.store.LR + 1, 15);
    return r.badNews(r.pick({
        "{name} walks off with the bank's pen, and {his} loan rate goes up.",
        "The bank finally reads {name}'s business plan and raises {his} loan rate.",
        "The bank needs a new marble staircase, so {name}'s loan rate climbs a step.",
        "Credit tightens, mostly around {name}, whose loan rate goes up.",
        "The bank raises {name}'s loan rate, blaming inflation and {his} tone of voice.",
    }));
}

opEvent lowerSavingsRate(const Reporter& r) {
    // This mirrors the loan rate with a floor instead of a ceiling: 4 becomes 3, and 3 stays 3.
    r.store.SR = std::max(r.store.SR - 1, 3);
    return r.badNews(r.pick({
        "The bank is losing interest in {name}, and lowers {his} savings rate to prove it.",
        "{name}'s savings rate sinks with a slow hiss, which the bank calls deflation.",
        "The bank lowers {name}'s savings rate to cover the cost of writing to tell {him}.",
        "{name} is upgraded to a Premier account, which has a gold card and a lower savings rate.",
        "The invisible hand of the market is caught lowering {name}'s savings rate.",
    }));
}

opEvent higherPremium(const Reporter& r) {
    // The step is not passed in or handed back, and all the texts below spell out 10%. A different
    // step in `raisePremium` has to be carried into each of them by hand.
    r.raisePremium();
    return r.badNews(r.pick({
        "{name}'s premiums rise 10% after a purely hypothetical question to the insurer.",
        "The insurer sees how {name} stacks {his} shelves and adds 10% to {his} premiums.",
        "{name} becomes a warning in the insurer's training manual, and {his} premiums rise 10%.",
        "The insurer had a good year and would like a better one, so it raises {name}'s premiums by 10%.",
        "The insurance agent notices {name}'s costly new shoes and raises {his} premiums by 10%.",
        "{name}'s latest claim for the same sandwich pushes {his} premiums up by 10%.",
    }));
}

opEvent laborTrouble(const Reporter& r) {
    // Morale is the only thing that this item changes. No sum goes to `badNews`, so a {sum} in one
    // of these texts would be filled from the default of 0.
    r.changeMorale(-350);
    return r.badNews(r.pick({
        "Morale drops at {name}'s store, where labor and management now use separate doors.",
        "{name} forgets to tell the staff that their picnic is off, and morale drops after three hours in the rain.",
        "{name} manages by flipping a coin, and morale sinks when the staff ask to report to the coin.",
        "Morale falls after {name} quarrels with the union over the shape of the bargaining table.",
        "A rotten manager is ruining morale at {name}'s store and beginning to attract flies.",
        "A troublemaker reads {name}'s suggestion box aloud, with names, and morale collapses.",
        "{name} finds a way to fit nine days into the work week, and morale suffers.",
    }));
}

// It takes the same 350 from morale as `laborTrouble` does. The two items differ only in their
// texts, but as two numbers they give a drop in morale two places in the draw.
opEvent staffIncident(const Reporter& r) {
    r.changeMorale(-350);
    return r.badNews(r.pick({
        "Morale drops when {name}'s best manager goes out for lunch and resigns by postcard.",
        "{name} fires the one clerk everybody liked, halfway through a birthday song, and morale plunges.",
        "Morale sags at {name}'s store after the employee who knew where things go is poached.",
        "A report on {name}'s workplace awards it half a star, and morale drops to match.",
        "An employee publishes a nasty book about {name}, and morale falls with every chapter.",
        "Morale drops after {name}'s employees settle an argument with mops.",
    }));
}

// The text is chosen first, then the cost, and the coin for the insurance falls last, inside
// `insurableLoss`. The texts must therefore read well with the cost paid and with the sentence
// about insurance added.
opEvent repairs(const Reporter& r) {
    const char* text = r.pick({
        "The tape holding {name}'s store together gives way, and repairs cost {sum}.",
        "{name} tries to fix {his} own plumbing, which brings the repair bill up to {sum}.",
        "Having run out of buckets, {name} needs a roof repair costing {sum}.",
        "A burst pipe carries {name} out to the parking lot and does {sum} of damage.",
        "Termites eat {sum} worth of {name}'s store, starting with the termite traps.",
        "The city fines {name} {sum} for poor upkeep, and the door falls off as they nail up the notice.",
        "{name} plugs in one thing too many, and the short circuit costs {sum}.",
    });
    // With a `face` of 5, half of the repairs are covered. This cover sentence takes the place of
    // the usual one, and the {sum} that it refers to is the one already named in the text.
    return insurableLoss(r, text, r.perShelf(200, 450), 5, " {name}'s insurance pays for it.");
}

// No goods leave the store record: the quarter exists only in the text, and the insurance sentence
// is added every time to account for that. No coin is tossed, unlike in `insurableLoss`.
opEvent burglary(const Reporter& r) {
    const std::string text = r.pick({
        "Burglars take a quarter of {name}'s merchandise while {his} guard dog holds the door.",
        "{name}'s Employee of the Month leaves town with a quarter of the merchandise.",
        "A thief steals a quarter of {name}'s goods, and nobody notices for three days.",
        "A crook with a clipboard steals a quarter of {name}'s stock, and even gets help loading the van.",
    });
    // `text` is a std::string because two plain character pointers cannot be joined with +.
    return r.badNews(text + kHasInsurance);
}

// This works as `burglary` does, with a third in place of a quarter: the loss is told as covered
// and the record stays as it was. A new text has to name the same share as the others and do
// without {sum}.
opEvent confiscation(const Reporter& r) {
    const std::string text = r.pick({
        "Officials seize a third of {name}'s goods from crates marked Not Contraband.",
        "Health inspectors carry off a third of {name}'s merchandise with very long tongs.",
        "A third of {name}'s stock is confiscated because the word Genuine is misspelled.",
        "Customs takes a third of {name}'s goods in a trade war with a country nobody can find.",
        "The city impounds a third of {name}'s merchandise for being an illegal shade of mauve.",
    });
    return r.badNews(text + kHasInsurance);
}

opEvent vandalism(const Reporter& r) {
    const char* text = r.pick({
        "Teenagers do {sum} of damage to {name}'s store, and rearrange the letters on the sign.",
        "An angry employee shows real effort at last and wrecks {name}'s store, doing {sum} of damage.",
        "Refused a refund, a customer smashes up {name}'s store with an umbrella, doing {sum} of damage.",
        "Hooligans hold their annual meeting in {name}'s store, and the cleanup costs {sum}.",
    });
    // The same even coin as for `repairs` decides who pays, but with the usual insurance sentence,
    // since no other cover is given.
    return insurableLoss(r, text, r.perShelf(100, 300), 5);
}

// The first way is the lost case, which leaves that share of the reputation whoever pays.
opEvent lawsuit(const Reporter& r, const Reporter::Turn& turn, double share) {
    // The damages are worked out before the outcome is looked at, so this call is made for a won
    // case too, where its result goes unused.
    const Money damages = r.perShelf(250, 750);
    // A won case returns before anything in the record changes. No sum is passed, so the texts of
    // the second way must not mention {sum}.
    if (!turn.firstWay) return r.report("Good News", turn.text, Sound::whew);
    // The reputation is cut before the coin for the insurance is tossed, because a policy pays
    // only the damages. A reputation of 1000 falls to 350 with a `share` of 0.35.
    r.scaleReputation(share);
    // A `face` of 4 leaves four lost cases in ten for the store to pay. If half of the suits are
    // lost, two suits in ten cost it cash. The insurance sentence, if any, comes after the one
    // about the reputation.
    return insurableLoss(r, turn.text + std::string(kReputationSuffers), damages, 4);
}

opEvent customerSuit(const Reporter& r) {
    // The lost cases must stay in the first list, because `lawsuit` takes `firstWay` to mean lost.
    // With five texts on each side, the case is lost half of the time, and a text added to one
    // list alone would shift those odds.
    const auto turn = r.pickTurn(
        {
            "An angry customer proves in court that the customer is always right, and wins {sum} from {name}.",
            "{name} loses a suit for {sum} to a dishonest merchant, who simply lied better.",
            "Sued by a trader, {name} saves money on a lawyer and loses {sum} in damages.",
            "A devout believer sues {name} for discrimination, prays for {sum}, and wins every dollar.",
            "An injured customer limps into court, wins {sum} from {name}, and skips home.",
        },
        {
            "{name} wins in court when the angry customer demands to see the judge's manager.",
            "{name} wins a lawsuit when the dishonest merchant who brought it pockets the gavel.",
            "A trader loses a lawsuit against {name} after getting a good offer for the evidence.",
            "Sued for discrimination by a devout believer, {name} wins by being equally rude to everyone.",
            "{name} wins a lawsuit when the injured customer forgets which leg it was.",
        });
    // A lost case against a customer leaves 35% of the reputation, a far harder blow than the 85%
    // that `employeeSuit` leaves.
    return lawsuit(r, turn, 0.35);
}

opEvent employeeSuit(const Reporter& r) {
    // These lists keep the order of `customerSuit`, lost cases first, and the same even odds of
    // five to five. Each lost text needs {sum}, as the damages are named nowhere else.
    const auto turn = r.pickTurn(
        {
            "An employee sues {name}, shows the jury the break room, and wins {sum}.",
            "{name} loses {sum} in court to a former partner, who kept the napkin that they both signed.",
            "A worker whom {name} fired by singing telegram sues and wins {sum}.",
            "A malicious former manager wins {sum} from {name} just by reading old memos to the court.",
            "A negligent vendor, careful for once, wins a lawsuit against {name} for {sum}.",
        },
        {
            "{name} wins a suit brought by an employee, who called in sick to the trial.",
            "{name}'s former partner sues for half of everything, sees the debts, and loses on purpose.",
            "A fired worker loses a lawsuit against {name}, having never actually been hired.",
            "{name} wins in court after a malicious former manager cackles under oath.",
            "{name} wins a suit brought by a negligent vendor, who delivered the evidence to the wrong address.",
        });
    return lawsuit(r, turn, 0.85);
}

opEvent badPress(const Reporter& r) {
    // This takes the same step of 350 from the reputation as `laborTrouble` takes from morale, and
    // costs no cash.
    r.changeReputation(-350);
    return r.badNews(r.pick({
        "{name}'s reputation falls because {his} only public service is a bench with a meter.",
        "{name} makes a silly remark, then explains it for an hour, and {his} reputation sinks.",
        "Asked for a comment, {name} has several nasty ones ready, and {his} reputation falls.",
        "{name}'s reputation falls after conduct at the town picnic that the paper will not print.",
        "All that {name} has ever given back to the community is a rake, and {his} reputation drops.",
    }));
}

// In the order of their warnings.
constexpr const char* kDisasters[] = {
    "A terrifying twister gives {name}'s store a second location, doing {sum} of damage.",
    "A major storm washes {name}'s windows, and then washes them away, at a cost of {sum}.",
    "A severe earthquake brings down {name}'s shelves, prices and all, doing {sum} of damage.",
    "Record cold freezes {name}'s store solid, and thawing it out costs {sum}.",
    "A nasty fire makes {name}'s store the hottest in town and does {sum} of damage.",
    "Toxic spores do {sum} of damage to {name}'s store, though the smell has improved.",
    "A Blubber Worm gets stuck in {name}'s drain, and coaxing it out costs {sum}.",
    "Unable to pass it off as a display, {name} must have an earth tumor removed for {sum}.",
    "A flying Vuggle drops a huge turd on {name}'s store, its worst review yet, doing {sum} of damage.",
};
// The count of disasters follows from the warnings in WorldEvent, so a warning added there stops
// the build until a text is added here. Only the count is checked: a text in the wrong place would
// still compile and be told for another disaster.
static_assert(std::size(kDisasters) == news::LastDisaster - news::FirstDisaster + 1);

}  // namespace

// The entries may stand in any order, since `byNumber` sorts them into a map. What matters is that
// each number that can be drawn has an entry, because `applyOpEvent` looks it up with `at`, which
// throws for a missing one.
NewsDesk badRivalNews() {
    NewsDesk desk{
        {news::HigherLoanRate, higherLoanRate},
        {news::LowerSavingsRate, lowerSavingsRate},
        {news::HigherPremium, higherPremium},
        {news::LaborTrouble, laborTrouble},
        {news::StaffIncident, staffIncident},
        {news::Repairs, repairs},
        {news::Burglary, burglary},
        {news::Confiscation, confiscation},
        {news::Vandalism, vandalism},
        {news::CustomerSuit, customerSuit},
        {news::EmployeeSuit, employeeSuit},
        {news::BadPress, badPress},
    };
    // It is an int and not a news::Number, because a plain enum cannot be stepped with ++.
    int n = news::FirstDisaster;
    for (const char* text : kDisasters) {
        // The numbers run on from 24 with the texts, so the fifth one, the fire, becomes item 28.
        // The lambda copies the pointer, not the loop variable, and the literal behind it lasts as
        // long as the program, so the entry stays valid after this function returns. Six disasters
        // in ten are covered.
        desk.emplace_back(n++, [text](const Reporter& r) { return insurableLoss(r, text, r.perShelf(250, 500), 4); });
    }
    return desk;
}

}  // namespace qv
