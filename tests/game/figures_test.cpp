// Every screen is held to what it must show of a game in which no two fields agree.
#include "core/kit/mycolor.h"
#include "core/state/product.h"
#include "events/rules/card_numbers.h"
#include "support/playtest.h"
#include "support/today.h"
#include "support/varied_game.h"

namespace qv::test {
namespace {

using namespace mycolor;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

using Lines = std::vector<std::string>;

// Doc, Grix, Quila, Cass, Siggy and Zunk.
constexpr PerStore<Color> kStoreColors{{kGreen, kRed, kBlue, kPink, kPurple, kOrange}};

// The products whose icons stand in a group, by the frames that are cut from the two sheets of five by five.
void collectIcons(const Group& group, std::vector<int>& products) {
    // Walks the group depth first, in the order in which the children stand, and appends to
    // products without clearing it. So the numbers come out in the order of the tree and can be
    // compared with a list as they are.
    for (const auto& child : group.children()) {
        if (const auto* inner = dynamic_cast<const Group*>(&*child)) collectIcons(*inner, products);
        const auto* image = dynamic_cast<const Image*>(&*child);
        // The underscore tells the two shared sheets from the pictures that have a file to
        // themselves, such as PNG/prod17.png, which are passed over here.
        if (!image || !image->picture().file.starts_with("PNG/prod_")) continue;
        const auto& [file, frame] = image->picture();
        // A frame is 40 wide and high and a row holds five, so 5 * y + x, divided by 40, counts
        // the frames row by row. In the first sheet a frame at x 40, y 120 gives 1 + 640 / 40 =
        // 17; in the second, x 0, y 40 gives 26 + 200 / 40 = 31. Whatever is not the first sheet
        // is numbered from 26.
        products.push_back((file == "PNG/prod_1.png" ? 1 : 26) + static_cast<int>(5 * frame.y + frame.x) / 40);
    }
}

// Tests here either call visit for each case, or visit once, alter the game that this installed
// and enter a screen to see the change.
class Figures : public Playtest {
protected:
    // A scene of the varied game, and the controls to press there.
    void visit(const Lines& road) {
        // Installed anew on each visit, so that what one case buys or builds does not lower the
        // bank balance that the next one expects.
        install(variedGame());
        // The road must not be empty, as its first name is taken unchecked. The same op goes to
        // whichever screen is entered.
        enter(road.front(), {{{"op", 3}}});
        for (std::size_t k = 1; k < road.size(); ++k) press(road[k]);
        // Rendered after the last press, because lengthOf reads these pixels and not the stage.
        harness->screen.render(harness->stage);
    }

    // How many pixels have that colour, from one point to another straight below or beside it.
    int lengthOf(Color color, Point from, Point to) {
        // Both ends are counted, so a point given twice yields 1 or 0, which is how the pies and
        // lines are probed. If the second point lies left of the first or above it, no pixel is
        // read and the result is 0.
        int count = 0;
        for (int x = static_cast<int>(from.x); x <= to.x; ++x) {
            for (int y = static_cast<int>(from.y); y <= to.y; ++y) {
                const Color seen = harness->screen.pixel(x, y);
                // The comparison is worked out before the +=, so a match adds 1 and anything else
                // 0. The differences of the three channels are summed, which lets a slight
                // rounding pass but not a pixel that is clearly blended with another colour.
                count += std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) < 0.02;
            }
        }
        // This is a count of matches, not the length of an unbroken run: a gap makes it smaller,
        // and something else of that colour on the way makes it larger.
        return count;
    }
};

// Several figures follow from others in the table. Buying MAX takes 347 at $170, or $58,990, so
// the bank falls from $2,345,678 to $2,286,688, and the store goes from 271 to 618 of 840, shown
// as 73%. Wages are 68 times $8,250, or $561,000; with $65,800, $191,100, $128,800 and $203,000
// they make the recurring $1,149,700. Starting to build takes $757,500 and leaves $1,588,178.
TEST_F(Figures, EachScreenShowsItsOwnInOrder) {
    // The first name in the road is the screen, and those after it are pressed in turn. A case
    // that names no picture is held to the main background.
    struct Case {
        Lines road;
        Lines lines;  // one after the other, among whatever else is shown
        std::string picture = "PNG/bg_main.png";
    };
    // clang-format off
    const Case cases[] = {
        {{"newOrContinue"}, {"New Game", "New Game", "New Game", today(), "New Game", "New Game"},
         "PNG/s_player5.png"},
        {{"myStats"}, {"Beginner:", "94,400", "Intermediate:", "83,300", "Expert:", "72,200", "Master:", "61,100"}},
        {{"acOption"}, {"Music Off"}},

        {{"wholesaler"}, {"My Store 32% filled (271/840)", "Expert Game",
                          "x334", "$40", "x347", "$170", "x361", "$310", "x368", "$380", "x376", "$460"}},
        {{"wholesaler", "row2"}, {"Bank: $2,345,678", "Profit Estimate: $333",
                                  "My/All Stores: 47/312", "Demand: 553", "Wholesale: 347"}},
        {{"wholesaler", "row2", "buy"}, {"Cost:  $170", "Available:  347", "In My Store:  47"}, "PNG/prod17.png"},
        {{"wholesaler", "row2", "buy", "LOW"}, {"86"}},
        {{"wholesaler", "row2", "buy", "MID"}, {"173"}},
        {{"wholesaler", "row2", "buy", "MID", "down"}, {"148"}},
        {{"wholesaler", "row2", "buy", "MAX", "down", "up"}, {"322"}},
        {{"wholesaler", "row2", "buy", "MAX", "BUY"}, {"My Store 73% filled (618/840)", "Bank: $2,286,688",
                                                       "Profit Estimate: $333", "My/All Stores: 394/659"}},
        {{"myStore"}, {"x34", "$233", "x47", "$883", "x53", "$1,183", "x61", "$1,583", "x76", "$2,333"},
         "PNG/store5.png"},
        {{"myStore", "row4"}, {"Profit Estimate: $813", "My/All Stores: 61/396", "Demand: 679", "Wholesale: 361"}},
        {{"myStore", "row4", "edit"}, {"Store Price: $1,583", "Profit Estimate: $813", "Good Deal: $1,712"},
         "PNG/prod31.png"},
        {{"myStore", "row4", "edit", "up", "NOTES"}, {"SAVE PRICE", "$1,683"}},
        {{"myStore", "row4", "edit", "picture"}, {"Yodel Boxes", product::description(31)}},

        {{"accounting"}, {"History (Net Cash): Week 26", "Doc (me)", "$2,401K", "Grix", "$2,502K", "Quila", "$1,303K",
                          "Cass", "$3,104K", "Siggy", "$1,105K", "Zunk", "$2,706K"}},
        {{"accounting", "Size"}, {"Store Size Last Week", "Doc (me)", "720", "Grix", "360", "Quila", "240",
                                  "Cass", "600", "Siggy", "120", "Zunk", "480"}},
        {{"accounting", "Overhead"}, {"HR:  $561,000", "Insurance:  $0", "Maintenance:  $65,800", "Ads:  $191,100",
                                      "Store Image:  $128,800", "Loan Interest:  $0", "Public Service:  $203,000",
                                      "Total Recurring Expenses:", "$1,149,700",
                                      "Profit from Sales Last Week:", "$1,582,617"}},
        {{"accounting", "Sales", "row2"}, {"Priced at: $804", "Units Sold: 267", "Unsold Units: 157", "Returned: 8",
                                           "Reputation: 78%", "Ads Spent: $109,200", "Doc 16%", "$166,584", "Tap Chart",
                                           "$44,844", "$166,584", "$225,132", "$305,070", "$378,117"}},

        {{"bank"}, {"My Cash:  $2,345,678", "Savings Rate (APR):  4%", "Interest Earned:  $1,847", "My Loan:  $0",
                    "Loan Rate:  9% per week", "Credit Limit:  $350,000"}},
        {{"building"}, {"Bank: $2,345,678", "Building Permits:  1", "Construction Time:  14 weeks", "Cost:  $757,500",
                        "Start Now", "Maintenance:  $65,800", "Level:  Less Effort", "State:  Good Shape"}},
        {{"building", "Start Now"}, {"Bank: $1,588,178", "Construction in Progress", "Remaining Time:  14 weeks",
                                     "Building Permits:  0"}},
        {{"building", "Start Now", "In Progress"}, {"Construction is in progress."}},
        {{"insurance"}, {"Insurance:  $69,300", "Premium:  High", "Buy Now", "Auto-Buy:  Low"}},
        {{"labor"}, {"Morale:  64%", "Employees: 68", "Weekly Salary: $8,250", "Total Wages: $561,000",
                     "Pay Scale: Generous"}},
        {{"marketing"}, {"My Reputation:  78%", "Advertising: $191,100", "Level:  TV", "Store Image: $128,800",
                         "Level:  Pleasant", "Public Service: $203,000", "Level:  Philanthropist"}},

        {{"event_tax"}, {"You must pay $101,731 in taxes on profits this quarter."}},
        {{"event_auction", "OK"}, {"Bank: $2,345,678", "Credit Limit: $350,000"}},
        {{"event_op"}, {"OK"}, "PNG/player1.png"},
        {{"rankorder"}, {"Week 26", "Ranking Order", "1) Cass:  $3,278,901", "2) Zunk:  $2,890,123",
                         "3) Doc:  $2,345,678 (me)", "4) Quila:  $2,167,890", "5) Grix:  $1,456,789",
                         "6) Siggy:  $989,012", "Winning Point: $10,000,000", "Difficulty Level: Expert"},
         "PNG/player5.png"},
        {{"event_bankrupt"},
         {"Sorry, you exceeded your credit limit of $350,000 and went bankrupt. You lost the game."}, "PNG/store5.png"},
        {{"event_winner"}, {"You Lost", "Cass won this round.  Do you want to set a new winning point and continue?"},
         "PNG/ex115x115.png"},
        {{"event_gameover"}, {"Game Over", "Cass made it to the very end with over $1 billion in profits!"},
         "PNG/player5.png"},

        {{"turnorder"}, {"Week 26", "Turn Order", "Based On", "Public Service",
                         "1) Siggy", "2) Quila", "3) Zunk", "4) Doc", "5) Cass", "6) Grix"}},
        {{"event_auction_result"}, {"Winning Bid", "Quila at $163,000", "Second Highest Bid", "Zunk at $152,000"},
         "PNG/player1.png"},
        {{"construction_result"}, {"Doc: ", "840", "Grix: ", "600", "Quila: ", "360", "Cass: ", "960", "Siggy: ", "240",
                                   "Zunk: ", "480"}},
        {{"salesresult_1"}, {"(Difficulty Level: Expert)", "Doc", "$1,582K", "Grix", "$1,801K", "Quila", "$1,512K",
                             "Cass", "$1,727K", "Siggy", "$1,443K", "Zunk", "$1,654K"}},
        {{"salesresult_2"}, {"Profit from Sale: $1,582,617", "Overhead: $906,000"}, "PNG/shelf_4_180x180.png"},
        {{"salesresult_3", "row2", "pie"}, {"Priced at: $843", "Units Sold: 297", "Unsold Units: 187", "Returned: 11",
                                            "Reputation: 53%", "Ads Spent: $136,500", "Grix 19%", "$193,875"}},
        {{"salesresult_3", "row2", "edit"}, {"Store Price: $883", "Profit Estimate: $333", "Bad Deal: $942"}},
    };
    // clang-format on
    for (const auto& [road, lines, picture] : cases) {
        // Names the road in each failure of this turn of the loop, even one that is reported from
        // within a helper.
        SCOPED_TRACE(testing::PrintToString(road));
        visit(road);
        const Lines shown = texts();
        // The lines must be neighbours, so a text drawn between two of them fails the case. A case
        // without lines would fail too, since a search for nothing yields an empty range.
        EXPECT_FALSE(std::ranges::search(shown, lines).empty()) << testing::PrintToString(shown);
        EXPECT_THAT(images(), Contains(picture));
    }
}

TEST_F(Figures, EachProductHasItsOwnPicture) {
    // The lists are compared whole and in order, so a missing, doubled or swapped icon fails. The
    // numbers also help to read the amounts expected above: the wholesaler has 334 of product 4
    // and 347 of product 17, which is 330 more than the number, and the store has 34 and 47, which
    // is 30 more.
    const std::pair<Lines, std::vector<int>> lists[] = {{{"wholesaler"}, {4, 17, 31, 38, 46}},
                                                        {{"myStore"}, {4, 17, 23, 31, 46}},
                                                        {{"salesresult_3"}, {4, 17, 23, 31, 38, 46}}};
    for (const auto& [road, products] : lists) {
        visit(road);
        // A new vector for each screen, because collectIcons only appends.
        std::vector<int> icons;
        collectIcons(harness->stage.root(), icons);
        EXPECT_EQ(icons, products) << scene();
    }

    // The fourth row of the store is product 31, as in the list above.
    visit({"myStore", "row4", "edit", "picture"});
    EXPECT_THAT(images(), Contains("PNG/prod31.png").Times(2)) << "in the editor, and on the panel over it";

    enter("event_1", {{{"event", card::Bargain}}});
    // Which product the bargain is for is not fixed here. The test finds the product whose picture
    // is on show and then expects its name in one of the texts. Whole file names are compared, so
    // product 1 is not mistaken for 17.
    const Lines shown = images();
    const auto pictured = std::ranges::find_if(
        kProducts, [&](int j) { return std::ranges::count(shown, "PNG/prod" + std::to_string(j) + ".png") > 0; });
    // Ends the test if no product is pictured, since the next line reads through the iterator.
    ASSERT_NE(pictured, kProducts.end());
    EXPECT_THAT(texts(), Contains(HasSubstr(product::name(*pictured))));
}

TEST_F(Figures, WordsAndShelvesChangeAtTheirBoundaries) {
    visit({"building"});
    // A boundary belongs to the upper word: at 69 the state is Standard, at 70 it is Good Shape.
    const std::tuple<int, const char*, const char*> conditions[] = {{20, "Falling Apart", "Neglected"},
                                                                    {40, "Neglected", "Standard"},
                                                                    {70, "Standard", "Good Shape"},
                                                                    {90, "Good Shape", "Tip-Top Shape"}};
    for (const auto& [boundary, below, from] : conditions) {
        for (int condition : {boundary - 1, boundary}) {
            player().MNTS = condition;
            // Entered again after the change, so that the screen is made from the new value.
            enter("building");
            EXPECT_THAT(texts(), Contains(std::string("State:  ") + (condition < boundary ? below : from)));
        }
    }

    // A tenth of the gauge, rounded down, and never below 0.
    const std::tuple<const char*, int storeRecord::*, int, const char*> tenths[] = {
        {"marketing", &storeRecord::REP, 789, "My Reputation:  78%"},
        {"labor", &storeRecord::EMM, 789, "Morale:  78%"},
        {"labor", &storeRecord::EMM, -170, "Morale:  0%"}};
    // The pointer to a member lets one loop set different fields of the record. Rounded to the
    // nearest, 789 would read 79%, and without the lower limit -170 would read -17%.
    for (const auto& [screen, gauge, value, reading] : tenths) {
        player().*gauge = value;
        enter(screen);
        EXPECT_THAT(texts(), Contains(reading)) << value;
    }

    // With room for 100 units and the varied game's own stock cleared away, the units of product 4
    // set below are also the percentage to which the store is full.
    player().SS = 1;
    g().BSS = 100;
    player().U = {};
    // The pairs stand on either side of each change: 24 still shows shelf 2 and 25 shows shelf 4.
    // A single unit is enough to leave the empty shelf.
    const std::pair<int, const char*> shelves[] = {{0, "0"},  {1, "2"},  {24, "2"}, {25, "4"}, {44, "4"},
                                                   {45, "7"}, {74, "7"}, {75, "9"}, {89, "9"}, {90, "10"}};
    for (const auto& [fill, shelf] : shelves) {
        player().U[4] = fill;
        enter("salesresult_2");
        EXPECT_THAT(images(), Contains(std::string("PNG/shelf_") + shelf + "_180x180.png")) << fill << "% full";
    }
}

TEST_F(Figures, ALoanShowsAtItsOwnRate) {
    // Visited for the varied game that this installs; the fields are changed before the bank is
    // entered.
    visit({"wholesaler"});
    // Cash below zero is a loan: the bank shows $0 of cash and $20,000 owed.
    player().CN = -20'000;
    // Differs from 9% of the loan, which is $1,800, so the interest paid in the bank and the loan
    // interest in the accounting cannot be mistaken for each other.
    player().IPL = -1'700;
    player().IN = true;
    enter("bank");
    // The whole list is compared, so a line that belongs to a player without a loan, such as the
    // interest earned, must be gone.
    EXPECT_EQ(texts(), (Lines{"My Cash:  $0", "Savings Rate (APR):  4%", "My Loan:  $20,000", "Loan Rate:  9% per week",
                              "Interest Paid:  $1,700", "Credit Limit:  $350,000"}));
    enter("accounting");
    press("Overhead");
    // The total is the varied game's $1,149,700 with $1,800 for the loan and, now that IN is set,
    // $69,300 for the insurance.
    EXPECT_THAT(texts(), IsSupersetOf({"Loan Interest:  $1,800", "Insurance:  $69,300", "$1,220,800"}));
}

TEST_F(Figures, NamesWearTheirOwnersColoursAndPricesThoseOfTheirNotes) {
    // The colour can depend on the screen as well as on the figure: the profit estimate of $813 is
    // blue at the wholesaler and grey in the store.
    const std::tuple<Lines, const char*, Color> cases[] = {
        {{"rankorder"}, "1) Cass:  $3,278,901", kPink},
        {{"turnorder"}, "1) Siggy", kPurple},
        {{"event_auction_result"}, "Zunk at $152,000", kOrange},
        {{"construction_result"}, "600", kRed},
        {{"salesresult_1"}, "$1,512K", kBlue},
        {{"salesresult_3", "pie"}, "Ads Spent: $136,500", kRed},
        {{"salesresult_3"}, "$305,070", kBlue},
        {{"wholesaler"}, "$170", kRed},
        {{"wholesaler", "row3"}, "Profit Estimate: $813", kBlue},
        {{"myStore", "row4"}, "Profit Estimate: $813", kGrey},
        {{"myStore"}, "$1,583", kBlue},
        {{"myStore"}, "$2,333", kGrey},
    };
    for (const auto& [road, line, color] : cases) {
        visit(road);
        // Kept in a variable, because the search below returns an iterator into it.
        const auto seen = harness->look().texts;
        const auto text = std::ranges::find(seen, line, &drive::SeenText::text);
        // The end is tested first, so the colour of a line that was not found is never read.
        EXPECT_TRUE(text != seen.end() && text->color == color) << scene() << ": " << line;
    }
}

TEST_F(Figures, BarsAreAsLongAsTheirFigures) {
    visit({"salesresult_1"});
    // The heights follow the profits that the same screen shows: Grix, with $1,801K, has the
    // tallest bar at 156, and Siggy, with $1,443K, the lowest at 124.
    constexpr PerStore<int> kProfitBars{{137, 156, 130, 149, 124, 143}};
    for (int i : kStores) {
        // The bars stand 46 apart. One column of pixels through each is enough, since its count is
        // the bar's height.
        const int x = 26 + 46 * i;
        EXPECT_EQ(lengthOf(kStoreColors[i], {x, 70}, {x, 300}), kProfitBars[i]) << "store " << i;
    }

    visit({"wholesaler", "row2"});
    // The largest of the screen's three figures, the demand of 553, has a bar of 100. The 312 in
    // all stores give 312 / 553, or 56, and the 347 at the wholesaler give 62, both rounded down.
    EXPECT_EQ(lengthOf(kBlue, {290, 105}, {290, 225}), 56);
    EXPECT_EQ(lengthOf(kOrange, {340, 105}, {340, 225}), 100);
    EXPECT_EQ(lengthOf(kGreen, {390, 105}, {390, 225}), 62);
    // This gauge is measured across, along a single row of pixels.
    EXPECT_NEAR(lengthOf(kGaugeBlue, {120, 20}, {420, 20}), 91, 3) << "the gauge's frame covers a little of it";
}

TEST_F(Figures, PiesAndLinesFollowEachStore) {
    // The parts are given in the order of the stores, and their sum must be the whole, or the
    // later wedges are looked for in the wrong place.
    const auto expectWedges = [&](Point center, double radius, const PerStore<int>& parts, double whole) {
        double start = -90;
        for (int i : kStores) {
            // With 6 parts of 21, Doc's wedge sweeps about 103 degrees, from -90 to about 13.
            const double sweep = 360 * parts[i] / whole;
            // Probes 4 degrees inside each edge, which finds a wedge that is too narrow or turned
            // too far. A wedge must be wider than 8 degrees for this; the narrowest here, 1 of 21,
            // has about 17.
            for (double angle : {start + 4, start + sweep - 4}) {
                const Point at = center + engine::polar(radius, angle);
                EXPECT_EQ(lengthOf(kStoreColors[i], at, at), 1) << "store " << i << " at " << angle;
            }
            start += sweep;
        }
    };
    visit({"accounting", "Size"});
    // The parts are last week's store sizes divided by 120: 720 gives 6 and 360 gives 3.
    expectWedges({240, 145}, 70, {{6, 3, 2, 5, 1, 4}}, 21);
    visit({"salesresult_3", "row2"});
    // These are percentages, of which the screen also prints Grix's 19%.
    expectWedges({414, 162}, 36, {{16, 19, 15, 18, 15, 17}}, 100);

    // The band runs from Siggy's oldest cash, $272,575, to Cass's newest.
    visit({"accounting"});
    // Cass's newest cash stands at the full 156. Siggy's $1,105K lies 832 of 2,831 thousands up
    // the band, which gives 0.294 * 156, or about 46.
    constexpr PerStore<int> kLastHeights{{117, 123, 57, 156, 46, 134}};
    for (int i : kStores) {
        // Heights are taken from 250, because y grows downwards.
        const Point dot{313, 250 - kLastHeights[i]};
        EXPECT_EQ(lengthOf(kStoreColors[i], dot, dot), 1) << "store " << i;
    }
}

}  // namespace
}  // namespace qv::test
