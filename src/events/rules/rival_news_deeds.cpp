// What a rival made of the requests and offers that the player gets too.
#include "events/rules/reporter.h"
#include "events/rules/staff_demands.h"

namespace qv {
namespace {

opEvent charity(const Reporter& r) {
    const char* text = r.pick({
        "The Grand Supremo thanks {name} for giving {sum} to charity anonymously, and spells the name twice.",
        "{name} donates {sum} to a government program, and the Grand Supremo names a drain after {him}.",
        "The Grand Supremo thanks {name} for {sum} in palace repairs, from a balcony that now stays on.",
        "{name} is publicly thanked by the Grand Supremo for {sum}, which covers the national debt until lunch.",
        "The Grand Supremo throws a banquet to thank {name} for giving {sum} to the hungry.",
    });
    const Money gift = r.perShelf(200, 300);
    r.buyGoodwill(gift);
    return r.report("Donation", text, Sound::good, gift);
}

opEvent jobs(const Reporter& r) {
    r.changeReputation(150);
    return r.goodNews(r.pick({
        "{name} gives jobs to refugees, who improve {his} reputation and, tactfully, {his} arithmetic.",
        "{name} hires the unemployed, a cure that had not occurred to anyone, and {his} reputation rises.",
        "{name} agrees to hire more minority workers and gains a fine reputation for doing the obvious.",
        "{name}'s reputation climbs when {he} hires disabled workers, who promptly fix {his} filing.",
    }));
}

opEvent supremosBill(const Reporter& r) {
    const auto turn = r.pickTurn(
        {
            "The Grand Supremo calls {name} selfish for paying only the taxes that {he} owes.",
            "{name} will not pay for the Grand Supremo's new nose, and is called selfish through the old one.",
            "The Grand Supremo, forced to fly last year's yacht, denounces {name} as selfish.",
            "{name} refuses to fund the Grand Supremo's divorce, and both sides agree that {he} is selfish.",
            "The Grand Supremo blames his wrinkles on selfish {name}, who would not send him to the spa.",
            "Denied a vacation by {name}, the Grand Supremo spends the two weeks calling {him} selfish.",
        },
        {
            "{name} plugs a hole in the tax revenue with {sum}, and the Grand Supremo calls {him} generous.",
            "The Grand Supremo praises {name} for giving {sum} toward his nose, which is now less generous than {he} "
            "is.",
            "Generous {name} gives {sum} for the Grand Supremo's air yacht, and may wave to it any time.",
            "The Grand Supremo praises {name} for donating {sum} to his divorce, and promises {him} the next one.",
            "From deep in the mud, the Grand Supremo hails {name}'s generous gift of {sum} for his spa cure.",
            "{name} gives {sum} for the Grand Supremo's vacation, and is called generous on a postcard.",
        });
    const Money bill = r.perShelf(100, 300);
    if (turn.firstWay) {
        r.changeReputation(-200);
        return r.badNews(turn.text);
    }
    r.buyGoodwill(bill);
    // Making up for missing taxes is no donation.
    return r.report(turn.place == 1 ? "Good News" : "Donation", turn.text, Sound::good, bill);
}

opEvent staffPerk(const Reporter& r) {
    const char* text = r.pick({
        "{name} builds a recreation room for {sum} and has not seen {his} staff since.",
        "{name} spends {sum} on an office party that everyone has agreed never to mention.",
        "{name} pays {sum} for an offsite meeting, which decides to hold another.",
        "{name} unveils new staff bathrooms costing {sum}, with a ribbon and a short speech.",
        "For {sum}, {name} buys the staff new uniforms that are visible from the next island.",
        "{name} pays {sum} for yoga, and {his} staff can now reach the bottom shelf.",
        "{name} spends {sum} on therapy for {his} employees, and comes up in it a lot.",
        "{name} pays {sum} for self-improvement courses, though {he} sees no need to attend.",
        "After {sum} of management training, everyone at {name}'s store can delegate.",
    });
    const Money cost = r.perShelf(100, 300);
    r.treatStaff(cost, 150);
    return r.report("Spends $$$", text, Sound::ooh, cost);
}

opEvent sickEmployee(const Reporter& r) {
    const auto turn = r.pickTurn(
        {
            "{name} pays {sum} to cure a sick employee, and morale spreads instead.",
            "{name} lifts morale by paying {sum} for a clerk's psychiatrist and not asking what was said.",
            "Morale rises as {name} spends {sum} on anger management for the head of customer service.",
            "{name} pays a psychologist {sum} to talk a cashier out of the stockroom, and morale improves.",
            "{name} covers an employee's medical bill of {sum} with hardly a whimper, and morale goes up.",
        },
        {
            "{name} prescribes a sick employee more work, and the patient gets worse.",
            "An employee who needs a psychiatrist gets a cheerful mug from {name}, and goes downhill.",
            "{name} will not pay for a clerk's anger management, and the clerk takes it worse every day.",
            "Refused a psychologist by {name}, a worried cashier now has one more thing to worry about.",
            "{name} treats an employee's medical problem with packing tape, and it gets worse.",
        });
    const Money cost = r.perShelf(50, 300);
    if (turn.firstWay) {
        r.treatStaff(cost, 200);
        return r.report("Good Deed", turn.text, Sound::ooh, cost);
    }
    r.changeMorale(-150);
    return r.badNews(turn.text);
}

opEvent staffDemand(const Reporter& r) {
    const Money cost = r.perShelf(200, 300);
    const std::string item = drawStaffDemand(r.dice);
    if (r.coinAbove(5)) {
        r.treatStaff(cost, 100);
        return r.report("Spends $$$",
                        "{name} caves in and pays {sum} to give {his} staff " + item + ", and morale goes up.",
                        Sound::ooh, cost);
    }
    r.changeMorale(-100);
    return r.badNews("Morale falls when {name}'s staff ask for " + item + " and {he} pretends to be a coat rack.");
}

opEvent diceBet(const Reporter& r) {
    const auto turn = r.pickTurn(
        {
            "{name} loses {sum} at dice to Honest Mabel, who is not.",
            "{name} rolls dice with an employee, loses {sum}, and is told to take the day off.",
            "A homeless man wins {sum} from {name} at dice and goes to look at houses.",
            "{name} loses {sum} at dice to a gambling addict, who learns entirely the wrong lesson.",
            "A sad sack takes {sum} off {name} at dice and is now merely a sack.",
            "{name} lets Tricky Jim bring the dice, and is out {sum}.",
        },
        {
            "{name} wins {sum} from Honest Mabel, who had brought the wrong dice.",
            "One roll of the dice with an employee wins {name} back {sum} in wages.",
            "{name} wins {sum} at dice from a homeless man, and has some questions.",
            "A gambling addict with a foolproof system for dice hands {name} {sum}.",
            "{name} wins {sum} at dice from a sad sack, who had expected nothing else.",
            "{name} takes {sum} from Tricky Jim at dice, and Jim asks for lessons.",
        });
    const Money stake = r.diceStake();
    r.store.CN += turn.firstWay ? -stake : stake;
    return turn.firstWay ? r.report("Loses Money", turn.text, Sound::baah, stake)
                         : r.report("Gets Lucky", turn.text, Sound::good, stake);
}

opEvent injuredAnimal(const Reporter& r) {
    const Money bill = r.perShelf(100, 250);
    r.buyGoodwill(bill);
    return r.report(
        "Good Deed",
        "The Pet Society makes {name} an honorary animal hero for paying {sum} to mend a creature that then bit {him}.",
        Sound::good, bill);
}

opEvent beggar(const Reporter& r) {
    const auto turn = r.pickTurn(
        {
            "Having nothing smaller on {him}, {name} gives a beggar {sum}.",
            "{name} gives {sum} to a man who is out of a job, in the hope that he will not apply.",
            "A lost soul asks {name} for directions and somehow leaves with {sum}.",
            "{name} hands {sum} to an unlucky friend, on a very windy day.",
            "{name} gives {sum} to an old coworker who still has the office party photos.",
            "A needy person gets {sum} from {name}, who makes sure that people are looking.",
        },
        {
            "A beggar who has gone into banking repays {name} {sum}, 50% more than he borrowed.",
            "A jobless man whom {name} helped has found work at the mint, and repays {sum}, 50% more than he borrowed.",
            "A lost soul, now found, brings {name} {sum}, which is 50% more than he borrowed.",
            "{name}'s unlucky friend miscounts and pays back {sum}, 50% more than he borrowed.",
            "Just to show off, an old coworker repays {name} {sum}, 50% more than she borrowed.",
            "A needy person who needed less than she thought returns {sum} to {name}, 50% more than she borrowed.",
        });
    const Money gift = r.perShelf(200, 500);
    if (turn.firstWay) {
        r.store.CN -= gift;
        return r.report("Nice Deed", turn.text, Sound::ooh, gift);
    }
    const Money repaid = 1.5 * gift;
    r.store.CN += repaid;
    return r.goodNews(turn.text, repaid);
}

opEvent robots(const Reporter& r) {
    const Money price = r.perShelf(250, 500);
    r.buyRobots(price);
    return r.report(
        "Gets Robots",
        "{name} pays {sum} to replace a couple of employees with robots, and customers remark on the warmer service.",
        Sound::ooh, price);
}

opEvent bribe(const Reporter& r) {
    // Half of all bribes come to light, and the story is always the same.
    constexpr const char* kExposed =
        "{name} lists an illegal {sum} permit under Bribes on {his} tax return, which voids the permit and {his} "
        "reputation.";
    const auto turn = r.pickTurn(
        {
            "{name} gets away with buying a building permit from a corrupt official for {sum}, plus tip.",
            "A sleazy clerk sells {name} a sandwich for {sum}, with a building permit in it.",
            "{name} slips a bureaucrat {sum} for a building permit, and the inquiry is put in the same man's hands.",
            "An apparatchik who was never there takes {sum} from {name} for a building permit that is.",
            "A sinful public servant sells {name} a building permit for {sum} and forgives them both.",
        },
        {kExposed, kExposed, kExposed, kExposed, kExposed});
    const Money price = r.perShelf(300, 500);
    if (turn.firstWay) {
        r.buyPermit(price);
        return r.report("Gets Permit", turn.text, Sound::ooh, price);
    }
    r.store.CN -= price;
    r.changeReputation(-300);
    return r.badNews(turn.text, price);
}

opEvent counseling(const Reporter& r) {
    const Money cost = r.perShelf(200, 400);
    r.treatStaff(cost, 200);
    return r.goodNews(
        "{name} pays {sum} for counseling, and morale soars once the staff agree on whose fault it all is.", cost);
}

opEvent privateLoan(const Reporter& r) {
    const char* text = r.pick({
        "{name} lends {sum} to a very old friend, on a thirty-year plan.",
        "A college pal remembers the secret handshake, so {name} has to lend him {sum}.",
        "{name} lends {sum} to a distant relative, who at once becomes more distant.",
        "A former employee borrows {sum} from {name} and leaves the store's own stapler as security.",
        "{name} lends {sum} to {his} worst manager, who has already mislaid it.",
    });
    const Money loan = r.perShelf(100, 300);
    r.store.CN -= loan;
    return r.report("Being Nice", text, Sound::ooh, loan);
}

}  // namespace

NewsDesk rivalDeeds() {
    return {
        {news::Charity, charity},
        {news::Jobs, jobs},
        {news::SupremosBill, supremosBill},
        {news::StaffPerk, staffPerk},
        {news::SickEmployee, sickEmployee},
        {news::StaffDemand, staffDemand},
        {news::DiceBet, diceBet},
        {news::InjuredAnimal, injuredAnimal},
        {news::Beggar, beggar},
        {news::Robots, robots},
        {news::Bribe, bribe},
        {news::Counseling, counseling},
        {news::PrivateLoan, privateLoan},
    };
}

}  // namespace qv
