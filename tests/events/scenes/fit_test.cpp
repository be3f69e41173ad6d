// Every wording of every card, on its real screen and with the largest figures of a game.
#include <set>

#include "events/rules/event_card.h"
#include "events/rules/rival_news.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

// A roll from 1 to at most this is taken for the choice of a wording. A card with more wordings
// needs a higher value here, or the rest go unread.
constexpr int kMostVariants = 15;
constexpr int kLongestName = 35;  // no product has a longer one
constexpr int kRival = 3;         // nor any owner

// Picks the wanted variant, the largest amounts, and the high or the low side of every other choice.
class VariantDice : public Dice {
public:
    VariantDice(int variant, bool highSide) : variant_(variant), highSide_(highSide) {}

    std::vector<int> fallen;

private:
    int roll(int low, int high) override { return fallen.emplace_back(choose(low, high)); }

    int choose(int low, int high) {
        if (low == 30) return kLongestName;
        // Amounts are told from choices by their lower end, which is not 1, and get their highest
        // value.
        if (low != 1) return high;
        // The variant is spent on the first small roll, and later ones fall back on the chosen
        // side. Past the last wording it is cut down: variant 12 of 5 gives 5 again, and the
        // repeated text is dropped later.
        if (variant_ > 0 && high <= kMostVariants) return std::min(std::exchange(variant_, 0), high);
        return highSide_ ? high : low;
    }

    int variant_;
    bool highSide_;
};

class CardFit : public Playtest {
protected:
    CardFit() { crowded.g.WEP = kLongestName; }

    // The rolls that bring up each wording that `textOf` can give for the crowded game.
    std::vector<std::vector<int>> rollsOfVariants(const std::function<std::string(const Game&)>& textOf) const {
        std::set<std::string> seen;
        std::vector<std::vector<int>> rolls;
        for (int variant = 1; variant <= kMostVariants; ++variant) {
            for (const bool highSide : {true, false}) {
                // Telling a card changes the game, so each probe works on its own copy.
                SaveRoot copy = crowded;
                VariantDice probe(variant, highSide);
                // Only the first rolls that give a text are kept. The 30 probes thus shrink to one
                // list per distinct wording.
                if (seen.insert(textOf(Game(copy, probe))).second) rolls.push_back(probe.fallen);
            }
        }
        return rolls;
    }

    void expectFits(const std::string& name, const Params& params, const std::vector<int>& rolls) {
        // Puts back the crowded game, which the card shown before has altered.
        myData() = crowded;
        dice.load(rolls);
        ASSERT_TRUE(harness->gotoScene(name, params));
        harness->wait(50ms);
        expectReadable(13);

        const drive::Sight sight = harness->look();
        // A title and a body, then one label per button. If that fails, the first two texts can't
        // be taken for title and body.
        ASSERT_EQ(sight.texts.size(), 2 + sight.controls.size());
        for (const auto& words : {sight.texts[0], sight.texts[1]}) {
            SCOPED_TRACE(words.text);
            EXPECT_THAT(words.text, testing::MatchesRegex("[ -z]+"));  // plain, and with no brace left in it
            EXPECT_GE(words.bounds.x, 210) << "over the picture";
            EXPECT_LE(words.bounds.right(), 470);
            for (const auto& button : sight.controls) EXPECT_LE(words.bounds.bottom(), button.bounds.y);
        }
    }

    void expectCardFits(int n, double temp) {
        const auto textOf = [&](const Game& game) {
            // A copy for each probe, because showevent may write to the value it is handed.
            double handedOn = temp;
            return endturn::showevent(game, handedOn, n)->cardText;
        };
        for (const auto& rolls : rollsOfVariants(textOf)) {
            myApp().temp = temp;
            expectFits(card::isNews(n) ? "event_0" : "event_1", {{{"event", n}}}, rolls);
        }
    }

    SaveRoot crowded = crowdedGame();
};

TEST_F(CardFit, ThePlayersCards) {
    crowded.p[kPlayer].AB = 0;
    for (int n = card::Award; n < card::End; ++n) expectCardFits(n, 160'000'000);
    for (const int n : {card::Insured, card::SupremosReply, card::SickEmployeeReply}) expectCardFits(n, -100);

    // The second round is for cards that depend on a low reputation, a bid as large as the cash or
    // a nearly full store.
    storeRecord& store = crowded.p[kPlayer];
    store.AB = store.CN;
    store.REP = 0;
    store.U[1] += freeSpace(crowded.g, store) - 1;
    for (const int n : {card::DoubledBid, card::BadPress, card::Bargain, card::PettyThief}) expectCardFits(n, 0);
}

TEST_F(CardFit, NewsAboutRivals) {
    // Without it the chooser would turn AdDeal and ForeignTrader into other items, and the screen
    // would not show the text that was probed.
    crowded.p[kRival].TT = true;
    for (int n = news::Award; n < news::End; ++n) {
        const bool disaster = n >= news::FirstDisaster && n <= news::LastDisaster;
        // A disaster comes only in its own week: the first one needs warning 1, the next warning
        // 2. Other items need a quiet week.
        crowded.g.WE = disaster ? WorldEvent{n - news::FirstDisaster + 1} : WorldEvent::LastQuiet;
        for (auto rolls : rollsOfVariants([n](const Game& game) { return applyOpEvent(game, kRival, n).opText; })) {
            // The probe starts at the telling, but the real screen first rolls for the item, so
            // that roll goes in front.
            rolls.insert(rolls.begin(), n);
            expectFits("event_op", {{{"op", kRival}}}, rolls);
        }
    }
}

}  // namespace
}  // namespace qv::test
