/*
 * Opens the help topics from the game's screens and from the tips screen, pages through them and
 * checks that each text stays inside the panel. The helper expectTopic() starts on page one of an
 * open topic and leaves it on the last page, which later steps rely on. Other tests act while a
 * panel is still sliding, to fix which touch or key counts.
 */
#include <fmt/core.h>

#include "support/playtest.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::Not;

class Help : public Playtest {
protected:
    // Reads an open topic to its end. The panel's texts are the last to be drawn, from its title on.
    void expectTopic(const char* title, int pages) {
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) press("nextPage");
            // Page one has no way back and, as checked after the loop, the last page has no way
            // on.
            EXPECT_EQ(canPress("prevPage"), page > 1);
            const auto seen = harness->look().texts;
            const auto label =
                std::ranges::find(seen, fmt::format("(Page {} of {})", page, pages), &drive::SeenText::text);
            // Stops the helper before the neighbours of a label that was not found are read. It
            // ends this function alone; the calling test carries on.
            ASSERT_NE(label, seen.end()) << title << " " << page;
            // The title is drawn immediately before the page label, and everything after the label
            // is taken as the page's body.
            EXPECT_EQ(std::prev(label)->text, title);
            for (auto block = std::next(label); block != seen.end(); ++block) {
                const Bounds& box = block->bounds;
                // The limits are strict: a text whose right edge lies exactly at 426 fails.
                EXPECT_TRUE(block->size >= 14 && box.x > 54 && box.right() < 426 && box.bottom() < 310) << block->text;
            }
        }
        EXPECT_FALSE(canPress("nextPage"));
    }
};

TEST_F(Help, EveryTipButtonOpensItsTopicAndEveryPageFits) {
    install(lateGame());
    const std::tuple<const char*, const char*, int> topics[] = {
        {"accounting", "Accounting", 5}, {"bank", "Bank", 3},
        {"building", "Building", 4},     {"marketing", "Marketing", 3},
        {"labor", "Labor", 2},           {"insurance", "Insurance", 3},
        {"turnorder", "Turn Order", 2},  {"salesresult_3", "Sales Data", 4},
        {"wholesaler", "Wholesaler", 6}, {"myStore", "My Store", 6},
    };
    player().U[1] = 1;
    for (const auto& [name, title, pages] : topics) {
        enter(name);
        press("tip");
        expectTopic(title, pages);
    }
    // Depends on "myStore" being the last topic in the table, since its sixth page is still open
    // here.
    EXPECT_THAT(texts(), Contains(fmt::format("{}) Quila (me)", player().TOD)));
    press("prevPage");
    EXPECT_THAT(texts(), Contains("(Page 5 of 6)"));

    back();
    touch("tip");
    // Short enough to catch the panel in motion; a single back() must then give the menu button
    // back.
    harness->wait(200ms);
    back();  // while it is still sliding in
    EXPECT_TRUE(canPress("menu"));
}

TEST_F(Help, EachEntryOfTheTipsScreenOpensItsOwnTopic) {
    press("TIPS & HINTS");
    for (const char* topic :
         {"Wholesaler", "My Store", "Insurance", "Marketing", "Labor", "Accounting", "Building", "Bank"}) {
        press(topic);
        EXPECT_THAT(texts(), Contains(topic).Times(2)) << "as the entry, and as the panel's title";
        press("close");
    }
    press("Go Back");
    EXPECT_EQ(scene(), "home");
}

TEST_F(Help, TheTipsScreenShowsOneTopicAtATime) {
    press("TIPS & HINTS");
    // The second touch comes before the first panel has settled, and the first one wins. My Store
    // has five pages here, against six when it is opened during a game.
    touch("My Store");
    touch("Labor");
    settle();
    expectTopic("My Store", 5);

    touch("close");
    harness->wait(400ms);
    press("Insurance");  // while the other is sliding out
    expectTopic("Insurance", 3);
    touch("close");
    // Had this back() left the tips screen, the next entry could not be pressed.
    back();  // meant for the topic, not for the screen
    press("End My Turn");
    expectTopic("End My Turn", 1);

    // Between them the two keys must close the topic and leave the tips screen, because PLAY GAME
    // is pressed next.
    harness->key(engine::Key::back);
    harness->key(engine::Key::back);
    EXPECT_THAT(texts(), Not(Contains("(Page 1 of 1)")));
    settle();
    press("PLAY GAME");
    EXPECT_EQ(scene(), "home") << "a newcomer's buttons wait half a second";
    press("PLAY GAME");
    EXPECT_EQ(scene(), "pickRole");
}

}  // namespace
}  // namespace qv::test
