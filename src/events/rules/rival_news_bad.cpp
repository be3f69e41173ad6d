// A rival's bad luck.
#include <algorithm>

#include "events/rules/reporter.h"

namespace qv {
namespace {

constexpr const char* kHasInsurance = " Annoyingly, {he} has insurance.";

// Computer stores buy no policies: a coin above `face` says that this loss is covered.
opEvent insurableLoss(const Reporter& r, const std::string& text, Money cost, int face,
                      const char* cover = kHasInsurance) {
    if (r.coinAbove(face)) return r.badNews(text + cover, cost);
    r.store.CN -= cost;
    return r.badNews(text, cost);
}

opEvent higherLoanRate(const Reporter& r) {
    r.store.LR = std::min(r.store.LR + 1, 15);
    return r.badNews(r.pick({
        "{name} walks off with the bank's pen, and {his} loan rate goes up.",
        "The bank finally reads {name}'s business plan and raises {his} loan rate.",
        "The bank needs a new marble staircase, so {name}'s loan rate climbs a step.",
        "Credit tightens, mostly around {name}, who must pay more for {his} loans.",
        "The bank raises {name}'s loan rate, blaming inflation and {his} tone of voice.",
    }));
}

opEvent lowerSavingsRate(const Reporter& r) {
    r.store.SR = std::max(r.store.SR - 1, 3);
    return r.badNews(r.pick({
        "The bank has lost interest in {name}, and so have {his} savings.",
        "{name}'s savings rate springs a slow leak, which the bank calls deflation.",
        "The bank lowers {name}'s savings rate to cover the cost of writing to tell {him}.",
        "{name} is upgraded to a Premier account, which has a gold card and a lower savings rate.",
        "The invisible hand of the market is found in {name}'s savings, trimming the rate.",
    }));
}

opEvent higherPremium(const Reporter& r) {
    r.raisePremium();
    return r.badNews(r.pick({
        "{name} asks the insurer a purely hypothetical question, and {his} premiums rise 10%.",
        "The insurer sees how {name} stacks {his} shelves and adds 10% to the premiums.",
        "{name} is now a chapter in the insurer's training manual, at 10% higher premiums.",
        "The insurer had a good year and would like a better one, so {name} pays 10% more.",
        "{name}'s premiums go up 10% after the agent notices {his} new shoes.",
        "{name}'s third claim for the same sandwich pushes {his} premiums up by 10%.",
    }));
}

opEvent laborTrouble(const Reporter& r) {
    r.changeMorale(-350);
    return r.badNews(r.pick({
        "Morale drops at {name}'s store, where labor and management now use separate doors.",
        "{name} tells nobody that the staff picnic is off, and morale is left out in the rain.",
        "{name} manages by flipping a coin, and morale sinks when the staff ask to report to the coin.",
        "Morale falls after {name} quarrels with the union over the shape of the bargaining table.",
        "A rotten manager is ruining morale at {name}'s store and beginning to attract flies.",
        "A troublemaker reads {name}'s suggestion box aloud, with names, and morale collapses.",
        "{name} finds a way to fit nine days into the work week, and morale suffers.",
    }));
}

opEvent staffIncident(const Reporter& r) {
    r.changeMorale(-350);
    return r.badNews(r.pick({
        "{name}'s best manager goes out for lunch and sends a postcard, taking morale with her.",
        "{name} fires the one clerk everybody liked, during his birthday song, and morale plunges.",
        "Morale sags at {name}'s store after the employee who knew where things go is poached.",
        "A report on {name}'s workplace awards it half a star, and morale drops to match.",
        "An employee publishes a book about {name} called Why, and morale falls with every chapter.",
        "{name}'s employees settle an argument with mops, and morale is the main casualty.",
    }));
}

opEvent repairs(const Reporter& r) {
    const char* text = r.pick({
        "The tape holding {name}'s store together gives way, and repairs cost {sum}.",
        "{name} tries to fix {his} own plumbing, which brings the bill to {sum}.",
        "Having run out of buckets, {name} needs a roof repair costing {sum}.",
        "A burst pipe carries {name} out to the parking lot and does {sum} of damage.",
        "Termites eat {sum} worth of {name}'s store, starting with the termite traps.",
        "The city fines {name} {sum} for poor upkeep, and the door falls off as they nail up the notice.",
        "{name} plugs in one thing too many, and the short circuit costs {sum}.",
    });
    return insurableLoss(r, text, r.perShelf(200, 450), 5, " {His} insurance pays for it.");
}

opEvent burglary(const Reporter& r) {
    const std::string text = r.pick({
        "Burglars take a quarter of {name}'s merchandise while {his} guard dog holds the door.",
        "{name}'s Employee of the Month leaves town with a quarter of the merchandise.",
        "A thief lifts a quarter of {name}'s goods, and it takes {him} three days to notice.",
        "A crook with a clipboard has {name} help load a quarter of the stock into his van.",
    });
    return r.badNews(text + kHasInsurance);
}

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
        "Teenagers rearrange the letters on {name}'s sign, among other damage costing {sum}.",
        "An angry employee puts real effort into {name}'s store at last, doing {sum} of damage.",
        "Refused a refund, a customer takes {sum} out of {name}'s store with an umbrella.",
        "Hooligans hold their annual meeting in {name}'s store, and the cleanup costs {sum}.",
    });
    return insurableLoss(r, text, r.perShelf(100, 300), 5);
}

// The first way is the lost case, which leaves that share of the reputation whoever pays.
opEvent lawsuit(const Reporter& r, const Reporter::Turn& turn, double share) {
    const Money damages = r.perShelf(250, 750);
    if (!turn.firstWay) return r.report("Good News", turn.text, Sound::whew);
    r.scaleReputation(share);
    return insurableLoss(r, turn.text, damages, 4);
}

opEvent customerSuit(const Reporter& r) {
    const auto turn = r.pickTurn(
        {
            "An angry customer proves in court that he is always right, and wins {sum} from {name}.",
            "{name} loses a suit for {sum} to a dishonest merchant, who simply lied better.",
            "A trader sues {name}, who acts as {his} own lawyer and talks the damages up to {sum}.",
            "A devout believer sues {name} for discrimination, and his prayers are answered with {sum}.",
            "An injured customer limps into court against {name} and skips out with {sum}.",
        },
        {
            "{name} wins in court when the angry customer demands to see the judge's manager.",
            "A dishonest merchant loses his suit against {name} after pocketing the gavel.",
            "A trader's case against {name} collapses when he sells the evidence.",
            "{name} beats a discrimination suit by showing a devout believer that {he} is rude to everyone.",
            "{name} wins a lawsuit when the injured customer forgets which leg it was.",
        });
    return lawsuit(r, turn, 0.35);
}

opEvent employeeSuit(const Reporter& r) {
    const auto turn = r.pickTurn(
        {
            "An employee shows the jury the break room and is awarded {sum} from {name}.",
            "{name}'s former partner kept the napkin that they signed, and it wins him {sum} in court.",
            "A worker whom {name} fired by singing telegram sues and gets {sum}.",
            "A malicious former manager reads {name}'s memos to the court, which awards him {sum}.",
            "A negligent vendor, careful for once, wins a lawsuit against {name} for {sum}.",
        },
        {
            "{name} wins a suit brought by an employee, who called in sick to the trial.",
            "{name}'s former partner sues for half of everything, sees the debts, and loses on purpose.",
            "A fired worker loses his case against {name}, having never actually been hired.",
            "{name} wins in court after a malicious former manager cackles under oath.",
            "A negligent vendor delivers his lawyer to the wrong address, and {name} wins the case.",
        });
    return lawsuit(r, turn, 0.85);
}

opEvent badPress(const Reporter& r) {
    r.changeReputation(-350);
    return r.badNews(r.pick({
        "{name}'s only public service is a bench with a meter, and {his} reputation pays for it.",
        "{name} makes a silly remark, then explains it for an hour, and {his} reputation sinks.",
        "Asked for a comment, {name} has several nasty ones ready, and {his} reputation falls.",
        "{name} loses {his} reputation at the town picnic, in a way that the paper will not print.",
        "All that {name} has ever given back to the community is a rake, and {his} reputation drops.",
    }));
}

// In the order of their warnings.
constexpr const char* kDisasters[] = {
    "A terrifying twister gives {name}'s store a second location, doing {sum} of damage.",
    "A major storm washes {name}'s windows, and then washes them away, at a cost of {sum}.",
    "A severe earthquake brings {name}'s prices down, shelves and all, for a loss of {sum}.",
    "Record cold freezes {name}'s assets, and thawing them out costs {sum}.",
    "A nasty fire makes {name}'s the hottest store in town and does {sum} of damage.",
    "Toxic spores do {sum} of damage to {name}'s store, though the smell has improved.",
    "A Blubber Worm gets stuck in {name}'s drain, and coaxing it out costs {sum}.",
    "Unable to pass it off as a display, {name} must have an earth tumor removed for {sum}.",
    "A flying Vuggle drops a huge turd on {name}'s store, a review that does {sum} of damage.",
};

}  // namespace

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
    int n = news::FirstDisaster;
    for (const char* text : kDisasters) {
        desk[n++] = [text](const Reporter& r) { return insurableLoss(r, text, r.perShelf(250, 500), 4); };
    }
    return desk;
}

}  // namespace qv
