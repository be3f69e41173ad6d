// Strokes of luck, and offers that are worth taking.
#include <cmath>

#include "core/rules/stock.h"
#include "core/state/product.h"
#include "events/rules/dealer.h"

namespace qv {
namespace {

// Deals out gifts and offers. A gift changes the store in the maker's body, so it is in force by
// the time the card is returned and the text can quote the new figure. An offer (bargain, adDeal,
// permitOffer, foreignTrader) only names its terms and leaves the change to the lambda it hands to
// the card. Where the text is picked from a list, one call fills the slots of whichever was
// picked, so the entries of a list must agree on the number and order of their slots. goodCards
// ties the makers to their card ids.
eventCard award(const Dealer& d) {
    const Wording words = d.pick({
        {"Award Winner",
         "Your public service earns you an award worth {}. You did it for love, but you take the check."},
        {"Best Store Award", "Yours is voted the best store in Quarvelia. The trophy is hideous. The {} prize is not."},
        {"Good Citizen", "The Good Citizen Award brings you {}. The judges searched all year and found only you."},
        {"Highest Honors", "The Council of Commerce wakes up long enough to give you its highest honors and {}."},
        {"Good Neighbor",
         "For returning a borrowed ladder, a first in these parts, you get the Good Neighbor Award and {}."},
    });
    // For each unit of shelf space this comes to 400 to 500 dollars, well above the 200 to 300 of
    // buriedFind. windfall uses the same formula but leaves reputation alone.
    const Money prize = 10 * d.perShelf(40, 50);
    d.store.CN += prize;
    d.store.REP += d.dice.random(100, 150);
    return {words.with(dollars(prize)), "PNG/award.png", Sound::gliss, Effect::Sparkle};
}

eventCard windfall(const Dealer& d) {
    const Wording words = d.pick({
        {"Inherit Money", "A great-aunt you never met leaves you {}. She had met the rest of the family."},
        {"Best Friend", "Your best friend's will leaves you {}, which nearly covers all those lunches."},
        {"Lost Treasure", "Ancient artifacts worth {} turn up in your warehouse, filed under Miscellaneous."},
        {"Lucky Day", "The paper stuck to your shoe since Main Street is a lottery ticket. It pays {}."},
        {"Lifelong Customer", "After sixty years of just looking, a faithful customer leaves you {} in her will."},
        {"Stimulus", "The government sends a stimulus grant of {}. You feel quite stimulated."},
        {"Golden Garbage", "That thing in the basement you keep tripping over is an antique. It fetches {}."},
    });
    const Money gain = 10 * d.perShelf(40, 50);
    d.store.CN += gain;
    return {words.with(dollars(gain)), "PNG/inheritance.png", Sound::gliss, Effect::Scatter};
}

// The texts all speak of a building site, but the maker does not look for one, so the card should
// be dealt only while something is being built.
eventCard buriedFind(const Dealer& d) {
    const Wording words = d.pick({
        {"Nature's Gift",
         "Digging your new wing, the builders strike rare minerals worth {}. Nobody can pronounce them."},
        {"Emeralds", "The green gravel on your building site turns out to be {} in emeralds. Stop the cement mixer!"},
        {"Petrified Moss",
         "Your expansion uncovers a bed of petrified moss. For reasons of their own, collectors pay you {}."},
        {"Jade", "The boulder that broke three shovels on your building site is solid jade, and worth {}."},
        {"Ancient Treasure", "Your new foundations hit an ancient treasure worth {}. The curse expired last spring."},
        {"Radioactive Rocks",
         "Your builders dig up radioactive rocks worth {}. They are positively glowing with pride."},
    });
    const Money worth = d.perShelf(200, 300);
    d.store.CN += worth;
    return {words.with(dollars(worth)), "PNG/construction.png", Sound::gliss, Effect::Construction};
}

eventCard aheadOfSchedule(const Dealer& d) {
    const Wording words = d.pick({
        {"Great Work",
         "Someone thought of building the walls before the roof. Such smart planning shortens construction by {}."},
        {"Hard Work", "Your builders try working hard, just to see what it is like. Construction is shortened by {}."},
        {"Quality Labor", "This crew builds everything only once, and that cuts construction time by {}."},
        {"Extra Help",
         "Extra workers join the site. With two digging and only six watching, construction is shortened by {}."},
        {"Extended Hours", "Nobody told the builders to go home. All that overtime speeds up construction by {}."},
        {"New Equipment", "The crew trades its spoons for a steam shovel, which shortens construction by {}."},
    });
    // Drawn once, for both the text and CMP. With 8 in CMP and 3 saved, 5 remain; the subtraction
    // has no lower bound of its own, so CMP must be large enough beforehand.
    const int saved = d.dice.random(1, 3);
    d.store.CMP -= saved;
    return {words.with(weeks(saved)), "PNG/construction.png", Sound::good, Effect::Construction};
}

eventCard lowerPremium(const Dealer& d) {
    const Wording words = d.pick({
        {"Lower Premiums", "Your insurance premiums drop by 10%. You read the letter twice, looking for the catch."},
        {"To Be Nice", "Your insurer takes 10% off your premiums just to be nice. A doctor has been sent for."},
        {"Fewer Accidents",
         "Hardly anyone has fallen off Quarvelia this year, so your insurance premiums fall 10% instead."},
        {"Government Pressure", "The government leans on your insurer until your premiums give way and drop by 10%."},
        {"New Regulations",
         "New regulations cut your premiums by 10%. They were in such fine print that the insurer signed."},
    });
    // Calls the Dealer's method, not this function again. The texts state the cut as a fixed 10%,
    // so a change to the method's rate has to be matched in every one of them.
    d.lowerPremium();
    return {words, "PNG/insurance.png", Sound::good};
}

eventCard goodPress(const Dealer& d) {
    const Wording words = d.pick({
        {"New Ad Campaign", "Nobody can get your new jingle out of their head. Your reputation rises anyway."},
        {"Good Press", "You make the front page of the Daily Velia without being arrested. Your reputation soars."},
        {"Star Endorsements",
         "A celebrity swears by your store, and nearly gets its name right. Your reputation climbs."},
        {"Patriotism Pays",
         "Your ads are now mostly flag. Shoppers salute as they pass, and your reputation flies high."},
        {"Clever PR", "Your PR team renames the checkout line a social club. It does wonders for your reputation."},
        {"Smart Marketing", "Your marketing manager has lifted your reputation, and has ninety slides to prove it."},
    });
    d.store.REP += d.dice.random(100, 150);
    return {words, "PNG/marketing.png", Sound::good};
}

// The bigger the store, the smaller the share of it that one bargain may fill.
int bargainQuantity(const Dealer& d) {
    // Works out the quantity in tenths of the capacity. With a capacity of 1,000 and 600 free, an
    // SS of 2 gives 500, an SS of 4 gives 400 and an SS of 7 gives 200.
    const int capacity = storeCapacity(d.g, d.store);
    const int space = freeSpace(d.g, d.store);
    // Rounded down before it is multiplied, so the share stays within the free space that its test
    // has just confirmed: with a capacity of 1,005 a tenth is 100, and five tenths are 500, not
    // 502.
    const int tenth = static_cast<int>(std::floor(0.1 * capacity));
    if (d.store.SS < 3 && space > 0.5 * capacity) return 5 * tenth;
    // A small store that fails the first test gets a second chance here: with an SS of 2, a
    // capacity of 1,000 and 450 free, the result is 400.
    if (d.store.SS < 6 && space > 0.4 * capacity) return 4 * tenth;
    // At a fifth of the capacity or less, the bargain takes all the space left, so 150 free out of
    // 1,000 gives 150 and a full store gives 0.
    return space > 0.2 * capacity ? 2 * tenth : space;
}

eventCard bargain(const Dealer& d) {
    const Wording words = d.pick({
        {"Mountain Merchant",
         "A Mountain Merchant would rather sell you {} for {} than climb back up loaded. Take the deal?"},
        {"Wind Sailor", "A Wind Sailor, blown badly off course, offers {} for {} before the next gust. Is it a deal?"},
        {"Sky Captain", "A Sky Captain is losing height and must part with {}. Yours for {}. Do you take the deal?"},
        {"Cloud Commander", "A Cloud Commander has {} going for {}, only slightly damp. Do you accept?"},
        {"Skyvelian", "A Skyvelian offers {} for {}, having misread the exchange rate. Take the deal?"},
        {"Peak Trader", "A Peak Trader, giddy from all the air down here, will sell {} for {}. Shake on it?"},
        {"Quarvelian Broker",
         "A Quarvelian Broker ordered {} by accident and will sell to you for just {}. Is it a deal?"},
    });
    const int units = bargainQuantity(d);
    // The price of the whole lot, at 5 to 25 dollars a unit in steps of 5: 200 units with a draw
    // of 3 cost 200 * 15 = 3,000.
    const Money price = units * 5.0 * d.dice.random(1, 5);
    const int j = d.drawDearProduct(units);
    // Count and product are joined into one phrase because the texts have one slot for the goods,
    // and a single unit needs different grammar.
    const std::string goods = (units == 1 ? "one unit of " : commaFormat(units) + " units of ") + product::name(j);
    const auto buy = [=] {
        d.store.CN -= price;
        // addStock gets the price of the whole lot, not of one unit: the same amount that has just
        // left the cash.
        addStock(d.store, j, units, price);
    };
    eventCard offer{words.with(goods, dollars(price)), "PNG/bargain.png", std::nullopt, Effect::None, buy};
    offer.extra = j;
    return offer;
}

eventCard adDeal(const Dealer& d) {
    const Wording words = d.pick({
        {"Ad Network",
         "A local ad network that nobody has heard of offers {} of advertising for only {}. Take the deal?"},
        {"Newspaper",
         "Nothing happened this week, so the newspaper has {} of ad space going for only {}. Is it a deal?"},
        {"Radio Station",
         "The radio station has broken its one record and offers {} of airtime for only {}. Do you accept?"},
        {"Billboard Company",
         "A billboard company with a view to hide will put up {} of ads for only {}. Shake on it?"},
        {"PR Agency", "A PR agency in need of good publicity offers you a campaign worth {} for only {}. Sign up?"},
    });
    // takeAdDeal is given no sums, so what it applies has to agree with adDealWorth and
    // adDealPrice as quoted here. If these depend on the store, it must not change between the
    // quote and the action.
    return {words.with(dollars(d.adDealWorth()), dollars(d.adDealPrice())), "PNG/marketing.png", Sound::good,
            Effect::None, [=] { d.takeAdDeal(); }};
}

eventCard permitOffer(const Dealer& d) {
    const Wording words = d.pick({
        {"Building Permit",
         "An official can sell you a building permit for {}, with no forms and no line. How about it?"},
        {"Revenue Shortfall",
         "The treasury is down to buttons, so the government offers a building permit for {}. How about it?"},
        {"Extra Permit",
         "Lucky day! Two building permits were stuck together, and the spare is yours for {}. How about it?"},
        {"Shady Agent",
         "A shady agent offers you a building permit for {}. To his own surprise, it is genuine. How about it?"},
        {"Old Friend",
         "An old friend has lost the urge to build and offers you a building permit for {}. How about it?"},
    });
    // Comes to 100 to 200 dollars for each unit of shelf space, against 300 to 500 in bribe, which
    // buys through the same method. The local is copied into the action, so the sum quoted is the
    // sum passed to buyPermit.
    const Money price = 10 * d.perShelf(10, 20);
    return {words.with(dollars(price)), "PNG/permit.png", Sound::good, Effect::Sparkle, [=] { d.buyPermit(price); }};
}

eventCard lowerLoanRate(const Dealer& d) {
    const Wording words = d.pick({
        {"Lower Rate", "The bank reduces your loan rate to {}%. The banker asks for a moment alone."},
        {"Good Finances", "Your books are so tidy that the bank frames a page and trims your loan rate to {}%."},
        {"Bank's Board", "A friend on the bank's board gets your loan rate cut to {}% while the others are at lunch."},
        {"Gov Regulations", "A new government rule limits how hard a bank may squeeze. Your loan rate eases to {}%."},
        {"Pressure", "Business owners sing outside the bank until it surrenders. Your loan rate falls to {}%."},
        {"Deflation", "With a long, sad hiss, deflation lets your loan rate down to {}%."},
        {"Economic Downturn", "The economy slides downhill and takes your loan rate down with it, to {}%."},
    });
    // Must come before the text is filled in, because the card quotes the new rate: 8 becomes 7,
    // and the card says 7%. The rate needs room to fall before this card is dealt, as no minimum
    // is applied here.
    d.store.LR -= 1;
    return {words.with(d.store.LR), "PNG/banker.png", Sound::good};
}

eventCard higherSavingsRate(const Dealer& d) {
    const Wording words = d.pick({
        {"Encourage Saving", "To coax money out of the nation's mattresses, the bank raises your savings rate to {}%."},
        {"Bank Competition",
         "A new bank opens across the street. Yours suddenly remembers your name and raises your savings rate to {}%."},
        {"Inflation", "Inflation lifts everything that is not tied down, including your savings rate, now {}%."},
        {"Strong Economy", "The economy is so strong that some of it reaches you. Your savings rate rises to {}%."},
        {"Gov Regulation", "By order of the government, the bank is delighted to raise your savings rate to {}%."},
    });
    // As with the loan rate, changed first so that the text shows the new figure, and with no
    // limit applied here.
    d.store.SR += 1;
    return {words.with(d.store.SR), "PNG/banker.png", Sound::good};
}

eventCard doubledBid(const Dealer& d) {
    // Not const, unlike in the other makers, because the text may be replaced below.
    Wording words = d.pick({
        {"Public Service",
         "Moved almost to tears by your public service, the Grand Supremo will double your bid in the next auction."},
        {"Business Acumen",
         "The Grand Supremo admires your business acumen, having none. He will double your next auction bid."},
        {"Special Talent",
         "You can wiggle one ear at a time. For this special talent, the Grand Supremo will double your next auction "
         "bid."},
        {"Political Connections",
         "Your cousin trims the Grand Supremo's mustache. It is arranged: your next auction bid will be doubled."},
        {"Returning Favor",
         "You never told anyone what you saw at the palace. In return, the Grand Supremo will double your bid in the "
         "next auction."},
    });
    d.store.DBL = kDoubledBidMarks.draw(d.dice);
    // With a bid already standing, the promise about the next auction gives way to a sum: for an
    // AB of 500 the text names 1,000. Only the text changes here. AB stays at 500, the title
    // picked above is kept, and DBL has been set in either case.
    if (d.store.AB > 0) {
        words.cardText = "Recognizing your public service, the Grand Supremo doubled your bid in the auction to " +
                         dollars(2 * d.store.AB) + ".  If you win the bid, he will pay the difference.";
    }
    return {words, "PNG/supremo.png", Sound::good};
}

eventCard happyStaff(const Dealer& d) {
    const Wording words = d.pick({
        {"Happy Workers", "Your employees love their jobs so much that you have to chase them out at night, and {}"},
        {"Morale Rising", "Somebody was heard whistling in the stockroom, on a Monday. There is no doubt that {}"},
        {"Motivated Workers",
         "The poster of the kitten on a branch has finally worked. Your staff are motivated and {}"},
        {"High Spirits", "Spirits are so good that inventory was taken in a conga line. The count is off, but {}"},
        {"Good Vibes", "The staff have started smiling at customers and meaning it. It is eerie, but {}"},
        {"Teamwork", "Your team now carries both ends of a crate in the same direction, and {}"},
    });
    // Both changes come before the text, which looks at EMM as it is afterwards: 799 reads as
    // rising, 800 as high.
    d.changeMorale(200);
    d.changeReputation(200);
    return {words.with(d.store.EMM < 800 ? "morale is rising." : "morale is high."), "PNG/labor.png", Sound::good};
}

eventCard foreignTrader(const Dealer& d) {
    const Wording words{
        "Foreign Trader",
        "A foreign trader who forgot to buy souvenirs offers {} for half your merchandise. Do you sell?"};
    // The offer is quoted by one method and carried out by another without being passed on, so the
    // two must arrive at the same sum. skyPirate instead keeps its offer in the lambda.
    return {words.with(dollars(d.tradersOffer())), "PNG/deal.png", std::nullopt, Effect::None,
            [=] { d.sellHalfToTrader(); }};
}

eventCard higherCredit(const Dealer& d) {
    const Wording words = d.pick({
        {"Credit Increase", "The bank feels that you could be in much more debt, and raises your credit limit to {}."},
        {"Cash Infusion",
         "After a cash infusion the vault will not shut. To make room, your credit limit goes up to {}."},
        {"Gov Stimulus",
         "A government stimulus package is left on the bank's doorstep. Your credit limit rises to {}."},
        {"Bull Market", "In this bull market the bank would lend to a hat stand. Your credit limit jumps to {}."},
        {"Record Profits",
         "The bank celebrates record profits with cake. You get no cake, but your credit limit rises to {}."},
    });
    // Raised first, so the card quotes the new limit: with a step of 1,000, a limit of 5,000 would
    // be shown as 6,000.
    d.store.ML += kCreditStep;
    return {words.with(dollars(d.store.ML)), "PNG/banker.png", Sound::good};
}

}  // namespace

// The deck holds the functions themselves, not finished cards, so nothing is drawn or changed
// until one of them is called with a Dealer. A new maker is not dealt from this deck until it has
// an entry here.
Deck goodCards() {
    return {
        {card::Award, award},
        {card::Windfall, windfall},
        {card::BuriedFind, buriedFind},
        {card::AheadOfSchedule, aheadOfSchedule},
        {card::LowerPremium, lowerPremium},
        {card::GoodPress, goodPress},
        {card::Bargain, bargain},
        {card::AdDeal, adDeal},
        {card::PermitOffer, permitOffer},
        {card::LowerLoanRate, lowerLoanRate},
        {card::HigherSavingsRate, higherSavingsRate},
        {card::DoubledBid, doubledBid},
        {card::HappyStaff, happyStaff},
        {card::ForeignTrader, foreignTrader},
        {card::HigherCredit, higherCredit},
    };
}

}  // namespace qv
