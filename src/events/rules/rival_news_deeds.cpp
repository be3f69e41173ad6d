// What a rival made of the requests and offers that the player gets too.
#include "events/rules/reporter.h"
#include "events/rules/staff_demands.h"

namespace qv {
namespace {

// The text is drawn before the gift is worked out, which works because the text holds only the
// placeholder {sum} and `report` puts the amount in at the end.
opEvent charity(const Reporter& r) {
    const char* text = r.pick({
        "The Grand Supremo thanks {name} for giving {sum} to charity anonymously, and spells the name twice.",
        "The Grand Supremo thanks {name} for giving {sum} to a government program, and names a drain after the donor.",
        "The Grand Supremo thanks {name} for giving {sum} toward palace repairs, from a balcony that now stays on.",
        "{name} is publicly thanked by the Grand Supremo for a gift of {sum}, which covers the national debt until "
        "lunch.",
        "The Grand Supremo throws a banquet to thank {name} for giving {sum} to the hungry.",
    });
    const Money gift = r.perShelf(200, 300);
    // The same amount goes to `buyGoodwill` and to `report`, so the news quotes the gift that was
    // booked. Calling `perShelf` a second time for the report could break that match.
    r.buyGoodwill(gift);
    return r.report("Donation", text, Sound::good, gift);
}

opEvent jobs(const Reporter& r) {
    // Hiring is told as a pure gain: the reputation moves by 150, no cash is booked, and neither
    // the texts nor the call below carry a sum.
    r.changeReputation(150);
    return r.goodNews(r.pick({
        "{name} gives jobs to refugees, who improve {his} reputation and, tactfully, {his} arithmetic.",
        "{name} hires the unemployed, a cure that had not occurred to anyone, and {his} reputation rises.",
        "{name} agrees to hire more minority workers and gains a fine reputation for doing the obvious.",
        "{name}'s reputation climbs when {he} hires disabled workers, who promptly fix {his} filing.",
    }));
}

opEvent supremosBill(const Reporter& r) {
    // The first list holds the refusals and the second the payments, six of each, so half of the
    // bills are paid. The tax text must stay at the head of the second list, because the headline
    // is chosen by its place: a draw of 7 is place 1 and runs as Good News, while 8 is place 2 and
    // runs as a Donation.
    const auto turn = r.pickTurn(
        {
            "The Grand Supremo calls {name} selfish for paying only the taxes that are due, when revenue is so short.",
            "{name} will not pay for the Grand Supremo's new nose, and is called selfish through the old one.",
            "The Grand Supremo, stuck with last year's air yacht, calls {name} selfish for not paying for a new one.",
            "{name} refuses to fund the Grand Supremo's divorce, and is called selfish by both sides.",
            "The Grand Supremo calls {name} selfish for not funding a spa treatment, and points out each wrinkle.",
            "{name} will not pay for the Grand Supremo's vacation, and is called selfish for the whole two weeks.",
        },
        {
            "The Grand Supremo calls {name} generous for plugging a hole in the tax revenue with {sum}.",
            "{name} gives {sum} for the Grand Supremo's new nose, and is called generous through the bandages.",
            "{name} is praised for giving {sum} toward the Grand Supremo's air yacht, and may wave to it any time.",
            "{name} donates {sum} to the Grand Supremo's divorce, and is called generous by both sides.",
            "From deep in a mud bath, the Grand Supremo praises {name} for paying the spa's bill of {sum}.",
            "{name} gives {sum} for the Grand Supremo's vacation, and is called generous on a postcard.",
        });
    // The bill is worked out for both ways, although only a store that pays makes use of it.
    const Money bill = r.perShelf(100, 300);
    if (turn.firstWay) {
        // Refusing costs 200 of reputation and no cash. The refusal texts leave out {sum}, as none
        // is passed with them.
        r.changeReputation(-200);
        return r.badNews(turn.text);
    }
    r.buyGoodwill(bill);
    // Making up for missing taxes is no donation.
    return r.report(turn.place == 1 ? "Good News" : "Donation", turn.text, Sound::good, bill);
}

opEvent staffPerk(const Reporter& r) {
    // Each of these texts has to say both that {sum} is spent and that morale rises, because the
    // headline tells only of the spending.
    const char* text = r.pick({
        "{name} builds a recreation room for {sum}, and morale rises, though {he} has not seen {his} staff since.",
        "{name} spends {sum} on an office party that lifts morale, though everyone has agreed never to mention it.",
        "{name} pays {sum} for an offsite meeting, which lifts morale and decides to hold another.",
        "{name} unveils new staff bathrooms costing {sum}, with a ribbon and a short speech, and morale rises.",
        "For {sum}, {name} buys the staff new uniforms that are visible from the next island, and morale rises.",
        "{name} pays {sum} for yoga. Morale rises, and {his} staff can now reach the bottom shelf.",
        "{name} spends {sum} on therapy for {his} employees, and morale improves, though {he} is the main topic.",
        "{name} pays {sum} for self-improvement courses, and morale improves, though {he} sees no need to attend.",
        "{name} pays {sum} for management training, and morale rises now that the whole staff can delegate.",
    });
    const Money cost = r.perShelf(100, 300);
    // The cost and the morale step go to `treatStaff` in one call, as for the other treats in this
    // file. The steps differ: 100 for a granted demand, 150 here, and 200 for a cure or for
    // counseling.
    r.treatStaff(cost, 150);
    return r.report("Spends $$$", text, Sound::ooh, cost);
}

opEvent sickEmployee(const Reporter& r) {
    // The first list pays for the cure and the second refuses it. `firstWay` below relies on that
    // order, and the five texts on each side make the two equally likely.
    const auto turn = r.pickTurn(
        {
            "{name} pays {sum} to cure a sick employee, and morale rises as the fever falls.",
            "{name} lifts morale by paying {sum} for a clerk's psychiatrist and not asking what was said.",
            "Morale rises as {name} spends {sum} on anger management for the head of customer service.",
            "{name} pays a psychologist {sum} to talk a cashier out of the stockroom, and morale improves.",
            "{name} covers an employee's medical bill of {sum} with hardly a whimper, and morale goes up.",
        },
        {
            "{name} prescribes more work for a sick employee, who gets worse, and morale falls.",
            "{name} buys a cheerful mug for an employee who needs a psychiatrist, and both patient and morale go "
            "downhill.",
            "{name} will not pay for a clerk's anger management, the clerk gets angrier, and morale falls.",
            "Morale sinks when {name} denies a worried cashier a psychologist, which is one more thing to worry about.",
            "{name} treats an employee's medical problem with packing tape, and it gets worse, as does morale.",
        });
    const Money cost = r.perShelf(50, 300);
    // Paying lifts morale by 200 and refusing lowers it by 150, so the two ways lie 350 apart.
    // Only the paying way passes the cost on, since the refusal texts name no amount.
    if (turn.firstWay) {
        r.treatStaff(cost, 200);
        return r.report("Good Deed", turn.text, Sound::ooh, cost);
    }
    r.changeMorale(-150);
    return r.badNews(turn.text);
}

opEvent staffDemand(const Reporter& r) {
    const Money cost = r.perShelf(200, 300);
    // The demand is drawn once and before the coin, so that both outcomes can name it. It is
    // joined to the text ahead of the formatting, so a brace in its wording would be read as a
    // placeholder.
    const std::string item = drawStaffDemand(r.dice);
    // Faces 6 to 10 grant the demand, which is half of the draws. A coin decides here instead of
    // `pickTurn` because each way has a single text.
    if (r.coinAbove(5)) {
        r.treatStaff(cost, 100);
        return r.report("Spends $$$",
                        "{name} caves in and pays {sum} to give {his} staff " + item + ", and morale goes up.",
                        Sound::ooh, cost);
    }
    // The refusal takes as much morale as giving in would have added, 100 either way, and the cost
    // worked out above goes unused.
    r.changeMorale(-100);
    return r.badNews("Morale falls when {name} refuses to pay for " + item + " and hides from the staff.");
}

opEvent diceBet(const Reporter& r) {
    // The first list is the lost bets and the second the won ones. At six texts each the game is
    // even, and the stake is the same size whichever way it goes.
    const auto turn = r.pickTurn(
        {
            "{name} loses {sum} at dice to Honest Mabel, who chose the nickname personally.",
            "{name} loses {sum} at dice to an employee, who kindly offers the boss a day off.",
            "A homeless man wins {sum} from {name} at dice and goes to look at houses.",
            "{name} loses {sum} at dice to a gambling addict, who learns entirely the wrong lesson.",
            "A sad sack wins {sum} from {name} at dice and is now merely a sack.",
            "{name} lets Tricky Jim bring the dice, and loses {sum}.",
        },
        {
            "{name} wins {sum} at dice from Honest Mabel, who had brought the fair pair by mistake.",
            "{name} wins {sum} at dice from an employee, and thinks of it as a refund of wages.",
            "{name} wins {sum} at dice from a homeless man, who surprises everyone by paying cash.",
            "{name} wins {sum} at dice from a gambling addict with a foolproof system.",
            "{name} wins {sum} at dice from a sad sack, who had expected nothing else.",
            "{name} wins {sum} at dice from Tricky Jim, who asks for lessons.",
        });
    const Money stake = r.diceStake();
    // The stake stays positive and only its sign in the booking turns with the outcome: a stake of
    // 300 takes 300 from the cash or adds 300 to it. The report gets the plain stake, since the
    // headline already says which way it went.
    r.store.CN += turn.firstWay ? -stake : stake;
    return turn.firstWay ? r.report("Loses Money", turn.text, Sound::baah, stake)
                         : r.report("Gets Lucky", turn.text, Sound::good, stake);
}

opEvent injuredAnimal(const Reporter& r) {
    const Money bill = r.perShelf(100, 250);
    // This is booked like a gift to charity, through `buyGoodwill`, though the amount comes from
    // lower bounds and there is a single text to tell it.
    r.buyGoodwill(bill);
    return r.report(
        "Good Deed",
        "The Pet Society makes {name} an honorary animal hero for paying {sum} to help an injured creature that bites.",
        Sound::good, bill);
}

opEvent beggar(const Reporter& r) {
    // The first list gives money away and the second gets it back, with six texts each. In both
    // lists {sum} is the amount that changes hands in that text: the gift in the first, the whole
    // repayment in the second.
    const auto turn = r.pickTurn(
        {
            "Having no smaller change, {name} gives a beggar {sum}.",
            "{name} gives {sum} to a man who is out of a job and was threatening to apply for one.",
            "A lost soul asks {name} for directions and is somehow given {sum} as well.",
            "{name} gives {sum} to an unlucky friend, in cash, on a very windy day.",
            "{name} gives {sum} to an old coworker who still has the office party photos.",
            "A needy person gets {sum} from {name}, who makes sure that people are looking.",
        },
        {
            "A beggar who has gone into banking repays {name} {sum}, 50% more than was borrowed.",
            "A jobless man finds work at the mint and repays {name} {sum}, 50% more than was borrowed.",
            "A lost soul, now found, repays {name} {sum}, 50% more than was borrowed.",
            "An unlucky friend miscounts and repays {name} {sum}, 50% more than was borrowed.",
            "Just to show off, an old coworker repays {name} {sum}, 50% more than was borrowed.",
            "A needy person who has run out of needs repays {name} {sum}, 50% more than was borrowed.",
        });
    // This amount serves both ways, as the gift itself or as the base from which the repayment is
    // reckoned.
    const Money gift = r.perShelf(200, 500);
    if (turn.firstWay) {
        r.store.CN -= gift;
        return r.report("Nice Deed", turn.text, Sound::ooh, gift);
    }
    // A base of 400 comes back as 600, which is the 50% more that the texts promise. The factor
    // and the texts have to be changed together, and it is `repaid`, not `gift`, that goes into
    // the report.
    const Money repaid = 1.5 * gift;
    r.store.CN += repaid;
    return r.goodNews(turn.text, repaid);
}

// `chooseOpEvent` swaps this item for a piece of good luck when a store's `EMN` is below 4.
// Nothing is tested here, so a caller that picks the number in some other way has to keep that
// rule itself.
opEvent robots(const Reporter& r) {
    const Money price = r.perShelf(250, 500);
    r.buyRobots(price);
    return r.report(
        "Gets Robots",
        "{name} pays {sum} to replace a couple of employees with robots. Morale falls, and customers remark on the "
        "warmer service.",
        Sound::ooh, price);
}

opEvent bribe(const Reporter& r) {
    // Half of all bribes come to light, and the story is always the same.
    constexpr const char* kExposed =
        "{name} pays a {sum} bribe for a permit and lists it on {his} tax return, so the permit is void and {his} "
        "reputation falls.";
    // The draw weighs texts and not ways, so the one story of exposure is listed five times to
    // balance the five that go well. Listed once, it would come up in one draw out of six. A sixth
    // text in the first list calls for a sixth copy in the second.
    const auto turn = r.pickTurn(
        {
            "{name} gets away with buying a building permit from a corrupt official for {sum}, plus tip.",
            "A sleazy clerk sells {name} a sandwich for {sum}, with a building permit in it.",
            "{name} gets a building permit by slipping {sum} to the bureaucrat in charge of stopping bribes.",
            "{name} buys a building permit for {sum} from an apparatchik who was officially never there.",
            "A sinful public servant sells {name} a building permit for {sum} and forgives them both.",
        },
        {kExposed, kExposed, kExposed, kExposed, kExposed});
    const Money price = r.perShelf(300, 500);
    // Both ways cost the store the price, and both texts quote it. Only the first goes through
    // `buyPermit`.
    if (turn.firstWay) {
        r.buyPermit(price);
        return r.report("Gets Permit", turn.text, Sound::ooh, price);
    }
    // The exposed bribe is taken straight from the cash, because going through `buyPermit` would
    // hand over the permit that the story calls void. The loss of 300 in reputation comes on top.
    r.store.CN -= price;
    r.changeReputation(-300);
    return r.badNews(turn.text, price);
}

opEvent counseling(const Reporter& r) {
    const Money cost = r.perShelf(200, 400);
    // The step of 200 matches the one for curing a sick employee, but there is no second way here:
    // a rival that gets this item has paid for it.
    r.treatStaff(cost, 200);
    return r.goodNews(
        "{name} pays {sum} for counseling, and morale soars once the staff agree on whose fault it all is.", cost);
}

opEvent privateLoan(const Reporter& r) {
    const char* text = r.pick({
        "{name} lends {sum} to a very old friend, on a thirty-year plan.",
        "{name} has to lend {sum} to a college pal who remembers the secret handshake.",
        "{name} lends {sum} to a distant relative, who at once becomes more distant.",
        "A former employee borrows {sum} from {name} and leaves the store's own stapler as security.",
        "{name} lends {sum} to {his} worst manager, who has already mislaid it.",
    });
    const Money loan = r.perShelf(100, 300);
    // Only the cash changes. This item books no claim and no later repayment, so for the store's
    // record the loan is money spent.
    r.store.CN -= loan;
    return r.report("Being Nice", text, Sound::ooh, loan);
}

}  // namespace

// Each number is paired with its function by hand, and the order of the lines has no effect on the
// draw. `kDeeds` and `kAnyItem` reach up to the number before news::End, so a new deed needs both
// a number there and a line here, or `applyOpEvent` throws when it comes up.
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
