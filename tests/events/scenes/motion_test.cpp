// What moves on the cards, and that it stops with them.
#include <set>

#include "events/rules/card_numbers.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CardMotion : public Playtest {
protected:
    CardMotion() { install(lateGame()); }

    // Waits only 20ms instead of settling, so that the tests catch the animation from its start.
    void showCard(int n, const std::vector<int>& rolls = {}) {
        dice.load(rolls);
        ASSERT_TRUE(harness->gotoScene(card::isNews(n) ? "event_0" : "event_1", {{{"event", n}}}));
        harness->wait(20ms);
    }

    void leave() { harness->key(engine::Key::back); }

    // The values that one measure of a picture takes in the frames of that time.
    std::set<long> watch(const std::string& file, double Bounds::*measure, engine::Duration time) {
        std::set<long> values;
        // Steps of 17ms are about one frame at 60 a second, so a second gives 59 looks.
        for (; time > 0ms; time -= 17ms) {
            harness->wait(17ms);
            for (const auto& image : harness->look().images) {
                // Rounded to whole units, so that tiny differences don't count as movement.
                if (image.file == file) values.insert(std::lround(image.bounds.*measure));
            }
        }
        return values;
    }
};

TEST_F(CardMotion, ParticlesFlyUntilTheirCardIsLeft) {
    struct Case {
        int card;
        std::vector<int> rolls;
        const char* particle;
    };
    const Case cases[] = {
        {card::Award, {}, "PNG/sparkle64x64.png"},
        {card::Windfall, {}, "PNG/coin62x62.png"},
        {card::BuriedFind, {}, "PNG/rock16x16.png"},
        {card::Tornado, {}, "PNG/rock16x16.png"},
        {card::Storm, {}, "PNG/drop30x30.png"},
        {card::FreezeWarning, {}, "PNG/snow30x30.png"},
        {card::FireWarning, {}, "PNG/flame32x32.png"},
        {card::Spores, {}, "PNG/spore30x30.png"},
        {card::EarthTumor, {}, "PNG/bulb30x30.png"},
        {card::StrikeVote, {100}, "PNG/zap16x38.png"},
        {card::CustomerVerdict, {100}, "PNG/star30x30.png"},
    };
    for (const Case& c : cases) {
        showCard(c.card, c.rolls);
        EXPECT_THAT(watch(c.particle, &Bounds::y, 1s), Not(IsEmpty())) << c.particle;
        leave();
        // Must be empty from the first frame after leaving, not just by the end of the 700ms.
        EXPECT_THAT(watch(c.particle, &Bounds::y, 700ms), IsEmpty()) << c.particle;
    }
}

TEST_F(CardMotion, TheQuakeBobsAndTheWormPulsesUntilTheCardIsLeft) {
    showCard(card::EarthquakeWarning);
    // The picture jumps between two heights and takes none in between.
    EXPECT_THAT(watch("PNG/earthquake.png", &Bounds::y, 300ms), ElementsAre(42, 58));
    leave();
    // One value means that the picture is still seen while its card goes, but no longer moves.
    // None at all would fail too.
    EXPECT_EQ(watch("PNG/earthquake.png", &Bounds::y, 700ms).size(), 1);

    showCard(card::BlubberWorm);
    harness->wait(900ms);
    const std::set<long> widths = watch("PNG/worm.png", &Bounds::w, 2500ms);
    // The set is sorted, so its ends are the narrowest and the widest: the worm swells and shrinks
    // by 7 around 180.
    EXPECT_EQ(*widths.begin(), 173);
    EXPECT_EQ(*widths.rbegin(), 187);
    leave();
    EXPECT_EQ(watch("PNG/worm.png", &Bounds::w, 700ms).size(), 1);
}

TEST_F(CardMotion, TheSplatPlaysOnce) {
    showCard(card::Vuggle);
    // Grows from half to twice its 240 in the first half second, then is gone for good.
    EXPECT_THAT(watch("PNG/splat240x240.png", &Bounds::w, 550ms), testing::IsSupersetOf({120, 480}));
    EXPECT_THAT(watch("PNG/splat240x240.png", &Bounds::w, 1s), IsEmpty());
}

TEST_F(CardMotion, TheGavelFallsOnlyOnItsOwnCard) {
    showCard(card::EmployeeVerdict, {1});
    // Looks on both sides of the blow: the gavel is still raised after 420ms, and down with its
    // sound by 570ms.
    harness->wait(400ms);
    EXPECT_THAT(images(), Contains("PNG/gavel1.png"));
    harness->wait(150ms);
    EXPECT_THAT(images(), testing::IsSupersetOf({"PNG/gavel2.png", "PNG/ex115x115.png"}));
    EXPECT_THAT(takeEffects(), ElementsAre("sound SND/mp3Gavel.mp3"));

    showCard(card::EmployeeVerdict, {1});
    // Leaves before the blow is due. The first gavel's sound has been taken already, so one found
    // now could come only from a blow that outlived its card.
    leave();
    EXPECT_THAT(watch("PNG/gavel2.png", &Bounds::y, 1s), IsEmpty());
    EXPECT_THAT(takeEffects(), Not(Contains("sound SND/mp3Gavel.mp3")));
}

}  // namespace
}  // namespace qv::test
