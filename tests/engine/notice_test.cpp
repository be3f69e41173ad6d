/*
 * Opens the notice anew for each way of closing it, checks that three other keys leave it up, and
 * then expects one closing callback and no text left on the stage.
 */
#include "engine/alert.h"
#include "engine/bare_stage.h"

namespace engine::test {
namespace {

using Notice = BareStage;

TEST_F(Notice, ClosesOnATapAnywhereTheBackKeyOrEnterAndNothingElse) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"a tap on OK", [this] { EXPECT_TRUE(tryPress("OK")); }},
        {"a tap in the corner",
         [this] {
             tap({2, 318});
         }},
        {"the back key", [this] { key(Key::back); }},
        {"Enter", [this] { key(Key::enter); }},
    };
    for (const auto& [name, close] : ways) {
        // Shown inside the loop because the round before has closed the notice, and takeLog has
        // emptied the log.
        showNotice(stage, "Already running", "Another copy is open.", logs("closed"));
        for (Key other : {Key::digit5, Key::clear, Key::volumeUp}) key(other);
        EXPECT_THAT(look().texts, testing::Contains(testing::Field(&qv::drive::SeenText::text, "Already running")));
        close();
        EXPECT_EQ(takeLog(), Log{"closed"}) << name;
        EXPECT_THAT(look().texts, testing::IsEmpty()) << name;
        wait(500ms);  // no double click
    }
}

}  // namespace
}  // namespace engine::test
