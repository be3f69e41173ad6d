// Everyone who wants something from the player, each followed by the reply.
#include "events/rules/dealer.h"
#include "events/rules/staff_demands.h"

namespace qv {
namespace {

// The gift is drawn once, before the wording, and the same figure goes into the text and the yes
// action. Each wording needs exactly one {} for it. No second action is passed, so a refusal
// changes nothing here.
eventCard charity(const Dealer& d) {
    const Money gift = d.perShelf(200, 300);
    const Wording words = d.pick({
        {"Charity",
         "The Grand Supremo asks for {} for his favorite charity, which he promises is not himself. Do you give?"},
        {"New Program",
         "The Grand Supremo needs {} for a program to count the other government programs. Will you chip in?"},
        {"Palace Repairs",
         "The palace roof is dripping on the throne. The Grand Supremo asks {} for repairs. Do you pay?"},
        {"National Debt", "The Grand Supremo is passing his crown around for the national debt. Will you drop in {}?"},
        {"The Needy", "Between courses, the Grand Supremo asks you for {} to feed the hungry. Do you donate?"},
    });
    // The action holds its own copies of the dealer and the gift, because it runs after this
    // function has returned and its locals are gone.
    const auto give = [=] { d.buyGoodwill(gift); };
    return {words.with(dollars(gift)), "PNG/supremo.png", Sound::ooh, Effect::None, give};
}

// It only reports: charity's yes action has already paid. It does not look at temp either, so the
// praise fits a yes and nothing else.
eventCard charityReply(const Dealer& d) {
    const Wording words = d.pick({
        {"Praise Worthy", "The Grand Supremo praises your generosity in a speech that is only mostly about himself."},
        {"Generous", "The Grand Supremo thanks you for your public service with a signed portrait, life size."},
        {"Role Model", "The Grand Supremo holds you up as a model to the whole land, until his arms get tired."},
    });
    return {words, "PNG/supremo.png", Sound::good};
}

// This appeal names no sum, so its wordings have no {} and are used without with(). A yes costs no
// cash here and moves reputation by 150; a no does nothing.
eventCard jobsAppeal(const Dealer& d) {
    const Wording words = d.pick({
        {"Help Refugees",
         "An island has drifted off without its people. The Grand Supremo asks you to give the refugees jobs. Will "
         "you?"},
        {"Help Unemployed",
         "The Grand Supremo has heard good things about work, and asks you to hire the unemployed. Do you agree?"},
        {"Help Minorities",
         "The Grand Supremo, whose staff are all his nephews, urges you to hire more minority workers. Will you?"},
        {"Help Disabled",
         "From the top of his endless stairs, the Grand Supremo calls on you to hire more disabled workers. Do you "
         "agree?"},
    });
    return {words, "PNG/supremo.png", Sound::ooh, Effect::None, [=] { d.changeReputation(150); }};
}

// The reputation it speaks of was changed by the yes action of jobsAppeal. Changing it here as
// well would count the deed twice. The dealer is unused, but the parameter stays so that the
// function fits the deck like the other makers.
eventCard jobsReply(const Dealer&) {
    return {
        {"Public Opinion", "Word of your good deed gets around, with very little pushing. Your reputation improves."},
        "PNG/marketing.png",
        Sound::good};
}

// Both answers to this request have consequences and a reply of their own. Each action therefore
// records the answer in temp, and supremosReply picks its text from that.
eventCard supremosBill(const Dealer& d) {
    const Money bill = d.perShelf(100, 350);
    const Wording words = d.pick({
        {"Tax Shortfall",
         "Tax revenue is {} short, and the Grand Supremo is looking straight at you. Do you pay the difference?"},
        {"Surgery Bill",
         "The Grand Supremo's nose no longer matches the one on the coins. Will you pay {} for the surgery?"},
        {"New Yacht",
         "The Grand Supremo's air yacht is too small to carry his other air yacht. Will you put {} toward a new one?"},
        {"Divorce", "The Grand Supremo's divorce is a national occasion, and your share is {}. Do you pay?"},
        {"Spa Treatment",
         "Worn out from waving, the Grand Supremo has had a spa treatment. Will you settle the bill of {}?"},
        {"Vacation", "For {}, the Grand Supremo will go on vacation. Many would call that a bargain. Do you pay?"},
    });
    // The flag and the payment belong together: without the flag, supremosReply would judge by
    // whatever an earlier card left in temp.
    const auto pay = [=] {
        d.temp = Dealer::kAgreed;
        d.buyGoodwill(bill);
    };
    // Unlike charity, a refusal here has a price: 200 points of reputation. supremosReply only
    // tells of it.
    const auto refuse = [=] {
        d.temp = Dealer::kRefused;
        d.changeReputation(-200);
    };
    return {words.with(dollars(bill)), "PNG/supremo.png", Sound::ooh, Effect::None, pay, refuse};
}

// temp must still hold the answer to supremosBill when this runs. Other cards use the same field
// for sums of money, and a leftover sum above zero would read as a yes.
eventCard supremosReply(const Dealer& d) {
    // The test is for a positive value, not for kAgreed itself, so kAgreed has to stay above zero
    // and kRefused must not.
    if (d.temp > 0) {
        return {{"Accolades",
                 "The Grand Supremo hails your generosity and declares you his dearest friend, whoever you are."},
                "PNG/supremo.png",
                Sound::good};
    }
    return {{"Criticizes",
             "The Grand Supremo denounces your selfishness from the larger of his gold balconies. Your reputation "
             "suffers."},
            "PNG/supremo.png",
            Sound::baah};
}

// Only a yes has an effect, and perkReply has a single text, so the answer is not stored in temp.
// treatStaff gets the same cost that the text names, along with 150; the sick employee and
// counseling cards pass 200, a staff demand 100.
eventCard staffPerk(const Dealer& d) {
    const Money cost = d.perShelf(100, 300);
    const Wording words = d.pick({
        {"Rec Room", "Your employees want a recreation room for {}, so as to stop bowling in aisle two. Do you pay?"},
        {"Office Party", "The staff ask for {} for an office party. You are not exactly invited. Do you pay?"},
        {"Offsite",
         "Your employees could discuss thrift much better at a luxury resort. Will you spend {} on the meeting?"},
        {"New Bathrooms", "The staff would like new bathrooms, indoors this time. Will you pay the {}?"},
        {"New Uniforms", "Your employees are tired of being mistaken for the sofas. Will you buy new uniforms for {}?"},
        {"Yoga Training", "You asked the staff to be more flexible. They ask for {} for yoga training. Do you pay?"},
        {"Esteem Therapy",
         "Your employees would like {} for self-esteem therapy, if you think they are worth it. Do you pay?"},
        {"Self Improvement", "The staff want {} for self-improvement courses. You can see their point. Do you pay?"},
        {"Training",
         "Your employees ask for {} for management training, as somebody here should have some. Do you agree?"},
    });
    return {words.with(dollars(cost)), "PNG/labor.png", Sound::ooh, Effect::None, [=] { d.treatStaff(cost, 150); }};
}

// The morale was dealt with by treatStaff when the player agreed, so this card carries no action
// and changes nothing.
eventCard perkReply(const Dealer&) {
    return {{"Happy Days", "The staff are so delighted that they take your picture off the dartboard. Morale rises."},
            "PNG/labor.png",
            Sound::good};
}

// It works like supremosBill: either answer leaves its mark in temp for the reply to read, and
// either has an effect on the store.
eventCard sickEmployee(const Dealer& d) {
    const Money cost = d.perShelf(50, 300);
    const Wording words = d.pick({
        {"Sick Employee", "An employee has come out in stripes, and they are moving. Will you pay {} for treatment?"},
        {"Depressed Employee",
         "A depressed employee has a small cloud following him, and it rains on the stock. Will you pay {} for his "
         "care?"},
        {"Anger Issues", "An angry employee has bitten through a second counter. Treatment costs {}. Do you pay?"},
        {"Neurotic Employee",
         "A neurotic cashier counts the change until it wears thin. Will you spend {} on her therapy?"},
        {"Manic Manager",
         "Your manic manager has reorganized the store nine times since breakfast. Do you pay {} to get him help?"},
    });
    // The reply is made later by a separate function that sees none of these locals, so temp is
    // what carries the answer across.
    const auto pay = [=] {
        d.temp = Dealer::kAgreed;
        d.treatStaff(cost, 200);
    };
    // Turning the employee away costs 150 points of morale at once, before sickEmployeeReply
    // reports it.
    const auto refuse = [=] {
        d.temp = Dealer::kRefused;
        d.changeMorale(-150);
    };
    return {words.with(dollars(cost)), "PNG/labor.png", Sound::ooh, Effect::None, pay, refuse};
}

// It reads the flag left by sickEmployee and changes nothing, so making the card twice does no
// harm to morale. Anything in temp that is not above zero gives the bad ending.
eventCard sickEmployeeReply(const Dealer& d) {
    if (d.temp > 0) {
        return {{"Smart Move",
                 "Your employee gets well and tells everyone that you have a heart. Morale rises on the rumor."},
                "PNG/labor.png",
                Sound::good};
    }
    return {{"Bad to Worse", "Your advice to walk it off has not worked. The employee gets worse, and morale falls."},
            "PNG/labor.png",
            Sound::bwoon};
}

// A refusal costs 100 points of morale but is not recorded in temp, since demandReply has only the
// one happy text and so suits a yes alone.
eventCard staffDemand(const Dealer& d) {
    const Money cost = d.perShelf(200, 300);
    const std::string item = drawStaffDemand(d.dice);
    // The two {} are filled in order, the item first and the cost second. A rewording has to keep
    // that order or the arguments to with() must be swapped too.
    const Wording words{"Demanding",
                        "Your staff cannot go on another day without {}, at a cost of {}. Do you give in?"};
    return {
        words.with(item, dollars(cost)), "PNG/labor.png", Sound::baah, Effect::None, [=] { d.treatStaff(cost, 100); },
        [=] { d.changeMorale(-100); }};
}

// treatStaff ran when the player gave in; this card only tells of the result.
eventCard demandReply(const Dealer&) {
    return {{"Happy Workers", "Your staff are happy to work for you, and expect to stay so until about Thursday."},
            "PNG/labor.png",
            Sound::good};
}

// The vet's bill is paid through buyGoodwill, as with charity. Walking past costs nothing, for no
// second action is given.
eventCard injuredAnimal(const Dealer& d) {
    const Money bill = d.perShelf(100, 250);
    const Wording words{
        "Injured Animal",
        "An injured animal lies outside your store, making very large eyes at you. Will you pay {} for the vet?"};
    return {words.with(dollars(bill)), "PNG/injured.png", Sound::ooh, Effect::None, [=] { d.buyGoodwill(bill); }};
}

// The honor is in the words alone: what the rescue brings was settled by buyGoodwill in the yes
// action.
eventCard petSociety(const Dealer&) {
    return {{"Pet Society", "The Pet Society honors you for the rescue with a medal and a scratch behind the ears."},
            "PNG/injured.png",
            Sound::good};
}

// Here temp carries a sum instead of a yes or no, because repayment has to know how much was
// given.
eventCard beggar(const Dealer& d) {
    const Money gift = d.perShelf(200, 500);
    const Wording words = d.pick({
        {"Beggar", "A beggar who believes in aiming high asks if you can spare {}. Can you?"},
        {"Out of Work", "A lighthouse keeper, out of work since the sea fell off, begs you for {}. Do you give it?"},
        {"Lost Soul", "A lost soul wanders in and begs for {} to go and find himself. Will you help?"},
        {"Needy Person", "A needy person comes to the store with an itemized list of needs. It totals {}. Do you pay?"},
        {"Unlucky Friend",
         "Your unlucky friend has had his horseshoe factory struck by lightning. He begs for {}. Do you give it?"},
        {"Old Coworker", "An old coworker, who once lent you a pencil, begs for {} to make you even. Do you pay?"},
    });
    // temp is written only on a yes. After a no it keeps its old value, so repayment may follow
    // only when the gift was made.
    const auto give = [=] {
        d.store.CN -= gift;
        d.temp = gift;
    };
    return {words.with(dollars(gift)), "PNG/beggar.png", Sound::ooh, Effect::None, give};
}

// The credit happens while the card is being made, with no answer needed. A gift of 400 took 400
// from CN and brings back 600, so the player ends 200 ahead.
eventCard repayment(const Dealer& d) {
    d.store.CN += 1.5 * d.temp;
    // Clearing must come after the credit, which reads temp. With temp at zero, making this card
    // again adds nothing, and no later card mistakes the old gift for its own figure.
    d.temp = 0;
    return {
        {"Grateful",
         "The poor soul you helped comes back in a fine new hat and repays 150% of your gift. You have to sit down."},
        "PNG/beggar.png",
        Sound::good};
}

// A yes passes the quoted cost and 200 to treatStaff. A no has no effect here, although the texts
// speak of trouble among the staff.
eventCard counseling(const Dealer& d) {
    const Money cost = d.perShelf(200, 400);
    const Wording words = d.pick({
        {"Infighting", "Your employees are bickering over who started the bickering. Will you pay {} for counseling?"},
        {"Harassment?",
         "A manager is accused of harassment, and his defense makes it worse. Do you pay {} for counseling?"},
        {"Stress?",
         "Your staff are so stressed that they scream when the door chimes. Counseling costs {}. Do you pay?"},
        {"Debts?", "Your employees are deep in debt, mostly to each other. Will you spend {} on financial counseling?"},
    });
    return {words.with(dollars(cost)), "PNG/labor.png", Sound::ooh, Effect::None, [=] { d.treatStaff(cost, 200); }};
}

// It fits only a yes to counseling, since it declares success without checking anything. The
// change in morale belongs to the treatStaff call there.
eventCard harmony(const Dealer&) {
    return {{"Harmony", "The counseling works. Calm returns, morale rises, and everyone thanks everyone for sharing."},
            "PNG/labor.png",
            Sound::good};
}

// The loan never comes back.
eventCard privateLoan(const Dealer& d) {
    const Money loan = d.perShelf(100, 300);
    const Wording words = d.pick({
        {"Friend in Need",
         "A friend asks to borrow {}, only until Tuesday. He does not say which one. Do you lend it?"},
        {"College Pal",
         "A college pal needs a loan of {} for a plan that, like the last six, cannot fail. Are you in?"},
        {"Distant Relative", "A distant relative has come a lot closer and would like to borrow {}. Do you agree?"},
        {"Former Employee", "A former employee asks for a loan of {} and gives you as a reference. Do you lend it?"},
        {"Poor Manager", "One of your managers, poor in both senses, asks you to lend him {}. Will you?"},
    });
    // Unlike beggar, the action leaves temp alone, so no record of the loan remains for repayment
    // to work from. The cash leaves CN and no goodwill is bought with it.
    return {words.with(dollars(loan)), "PNG/beggar.png", Sound::ooh, Effect::None, [=] { d.store.CN -= loan; }};
}

}  // namespace

// Requests and replies are tied together by their card numbers, not by their order in this list.
// Each number must be paired with the right maker: a swapped reply would still compile, since all
// makers have the same signature, but could read a meaningless temp.
Deck requestCards() {
    return {
        {card::Charity, charity},
        {card::CharityReply, charityReply},
        {card::JobsAppeal, jobsAppeal},
        {card::JobsReply, jobsReply},
        {card::SupremosBill, supremosBill},
        {card::SupremosReply, supremosReply},
        {card::StaffPerk, staffPerk},
        {card::PerkReply, perkReply},
        {card::SickEmployee, sickEmployee},
        {card::SickEmployeeReply, sickEmployeeReply},
        {card::StaffDemand, staffDemand},
        {card::DemandReply, demandReply},
        {card::InjuredAnimal, injuredAnimal},
        {card::PetSociety, petSociety},
        {card::Beggar, beggar},
        {card::Repayment, repayment},
        {card::Counseling, counseling},
        {card::Harmony, harmony},
        {card::PrivateLoan, privateLoan},
    };
}

}  // namespace qv
