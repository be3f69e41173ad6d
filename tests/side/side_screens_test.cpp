/*
 * Walks through the screens beside the game itself: settings, links, brochures, the rate prompt
 * and the best scores. The tests press controls by name, then compare the texts on show and the
 * effects, which are the record of files written, sounds played and links opened. Taking the
 * effects empties the list, so an expectation covers only what happened since the last take, and a
 * test that skips one would see older effects in the next.
 */
#include "support/playtest.h"

namespace qv::test {
namespace {

using drive::Effects;
using drive::Flavour;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Side : public Playtest {
protected:
    void restartAs(Flavour flavour, bool offline = false) {
        options.flavour = flavour;
        // The options outlive a restart, so offline is set each time, and goes back to false
        // unless asked for.
        options.offline = offline;
        restart();
    }

    // The title of each page, and what its icon opens.
    std::vector<std::string> leafThrough() {
        std::vector<std::string> seen;
        do {
            expectReadable(14);
            seen.push_back(texts().front());
            // A page without an icon adds its title alone, so in the lists below two titles can
            // stand side by side.
            if (harness->tryPress("icon")) seen.push_back(takeEffects().at(0));
        } while (harness->tryPress("nextPage"));
        return seen;
    }
};

TEST_F(Side, TheSoundSettingSurvivesARestartByAnyWayOut) {
    press("settings", "sound");
    EXPECT_EQ(takeEffects(), Effects{"stop audio"});
    back();
    // Not restart(), which would throw away the effects of starting up, and those are what is
    // checked here.
    harness.emplace(options, dice);
    settle();
    EXPECT_EQ(takeEffects(), Effects{"write data.json"}) << "no theme";

    press("settings", "sound", "More");
    restart();
    myApp().audio.play(Sound::boip);
    EXPECT_THAT(takeEffects(), IsEmpty());
    press("settings");
    EXPECT_THAT(texts(), Contains("Sound Off"));
    press("sound");
    EXPECT_THAT(texts(), Contains("Sound On"));
    press("close");
    EXPECT_EQ(takeEffects(), (Effects{"sound SND/mp3Theme.mp3", "write data.json"}));

    // With nothing changed, closing neither writes the file nor starts the theme again.
    press("settings", "close");
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(Side, FeedbackAndLinksNeedANetwork) {
    press("settings", "Feedback", "Privacy Policy", "notice");
    EXPECT_THAT(
        takeEffects(),
        ElementsAre(
            "open mailto:support@example.com?subject=Feedback%20on%20Quarvelia&body=Here%27s%20my%20feedback%3A%20",
            "open " + myApp().config.privacyUrl, "open " + myApp().config.makerUrl));

    // All three run as Simulator. Offline, Feedback still says "not connected", so the missing
    // network is reported ahead of the flavour.
    const std::tuple<bool, const char*, const char*> refusals[] = {{true, "notice", "not connected"},
                                                                   {true, "Feedback", "not connected"},
                                                                   {false, "Feedback", "not available on Simulator"}};
    for (const auto& [offline, control, message] : refusals) {
        restartAs(Flavour::Simulator, offline);
        press("settings", control);
        // ElementsAre with one matcher also requires that the message is the only text on show.
        EXPECT_THAT(texts(), ElementsAre(HasSubstr(message)));
        press("dismiss", "close");
        EXPECT_THAT(takeEffects(), IsEmpty());
    }
}

TEST_F(Side, TheBrochuresFollowTheFlavour) {
    press("settings", "More");
    EXPECT_THAT(leafThrough(), ElementsAre("QUARVELIA", HasSubstr("id=com.example.quarvelia&store=google"),
                                           "HELMOX TEAM", "PLENTIMORE", HasSubstr("plentimore"), "QUOMBARY",
                                           HasSubstr("quombary"), "SELLANDRO", HasSubstr("sellandro")));
    back();
    press("Games");
    EXPECT_THAT(leafThrough(), ElementsAre("Glyphmere!", HasSubstr("glyphmere"), "Clinkwort!", HasSubstr("clinkwort"),
                                           "Hopplebug!", HasSubstr("hopplebug")));
    press("close", "Games");
    back();
    EXPECT_EQ(scene(), "home");
    press("MORE GAMES", "close");
    EXPECT_EQ(scene(), "home");

    restartAs(Flavour::Apple);
    press("about");
    // Here the brochure ends after two pages, and the other titles start under More, where the
    // first flavour showed them all in one row.
    EXPECT_THAT(leafThrough(),
                ElementsAre("QUARVELIA", testing::EndsWith("id=" + myApp().config.appleStoreId), "HELMOX TEAM"));
    press("close", "settings", "More");
    EXPECT_EQ(texts().front(), "PLENTIMORE");
}

TEST_F(Side, TheRatePromptCountsShowingsAndAnswers) {
    const std::string ourPage = "open https://store.example.com/app?id=com.example.quarvelia&store=google";
    // Each case holds the answer, then RA, the scene and the effects expected after it. The last
    // one leaves by the back key: RA is 1 by then, but nothing has been written.
    const std::tuple<std::string, int, const char*, Effects> cases[] = {
        {"NOPE", 2, "turnorder", {"write data.json"}},
        {"SURE!", -1, "turnorder", {"write data.json", ourPage}},
        {"", 1, "home", {}}};
    for (const auto& [answer, counter, next, effects] : cases) {
        // A fresh game for each case, so that RA does not carry over from the one before.
        install(startedGame());
        enter("rateme");
        answer.empty() ? back() : press(answer);
        EXPECT_EQ(std::tuple(myData().RA, scene(), takeEffects()), std::tuple(counter, next, effects)) << answer;
    }
}

TEST_F(Side, BestScoresStandByLevel) {
    // Set in memory only, with no save, and for one level, so that a score shown beside the wrong
    // level would fail the test.
    myData().HS[code(Level::Expert)] = 1'234'567;
    press("scores");
    EXPECT_THAT(texts(), ElementsAre("Highest Winning Score", "Beginner:", "0", "Intermediate:", "0",
                                     "Expert:", "1,234,567", "Master:", "0", "Score = Total Net Cash / Turns Played"));
    press("close");
    EXPECT_EQ(scene(), "home");
}

}  // namespace
}  // namespace qv::test
