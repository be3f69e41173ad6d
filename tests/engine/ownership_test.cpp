/*
 * Moves a bare stage on by set times and compares what the callbacks wrote to the shared log with
 * what should outlive cancelling, replacing, removal and errors. wait runs the timers and moves
 * that fall due, and the order of the entries is part of what is checked.
 */
#include "engine/bare_stage.h"
#include "engine/button.h"

namespace engine::test {
namespace {

using Ownership = BareStage;

TEST_F(Ownership, TimersFireInOrderUnlessCancelledAndLetTheStageSleep) {
    root.after(105ms, logs("second"));
    root.after(101ms, logs("first"));
    root.after(50ms, logs("cancelled")).cancel();
    // The cancelled timer at 50ms no longer counts.
    EXPECT_EQ(stage.scheduler().timeToNextJob(), 101ms);
    wait(100ms);
    EXPECT_EQ(log, Log{});
    // At 116ms both are due, and they run by due time, though they were scheduled the other way
    // round.
    wait(16ms);
    EXPECT_EQ(log, (Log{"first", "second"}));
    EXPECT_FALSE(stage.scheduler().timeToNextJob());
}

TEST_F(Ownership, ANewMoveReplacesOnlyTheMoveOfTheSameProperty) {
    Group& node = root.add<Group>();
    node.animate({.x = 100, .time = 1s, .onComplete = logs("replaced")});
    node.animate({.alpha = 0, .time = 1s, .onComplete = logs("faded")});
    wait(500ms);
    node.animate({.x = 0, .time = 200ms, .delay = 100ms, .onComplete = logs("back")});
    wait(200ms);
    // The old move had brought x to 50; after the delay of 100ms, half of the 200ms back to 0
    // leaves 25.
    EXPECT_NEAR(node.position.x, 25, 1e-6);
    wait(1s);
    EXPECT_EQ(node.position.x, 0);
    EXPECT_EQ(log, (Log{"back", "faded"}));
}

TEST_F(Ownership, ACallbackMayRemoveItsOwnOwnerAndAllThatItScheduledEnds) {
    Group& panel = root.add<Group>();
    Group& elsewhere = root.add<Group>();
    elsewhere.removeWith(panel);
    const Ref<Group> tied = elsewhere;
    // The 100 captured characters are too many for a string's inner buffer, so reading the last
    // one after panel.remove() needs a closure that is still alive.
    Button& button = panel.add<Button>({50, 50}, "close", Size{40, 40}, [&, farewell = std::string(100, '!')] {
        panel.remove();
        panel.add<Group>().after(1ms, logs("scheduled after the removal"));
        log.push_back(farewell.substr(99));  // the handler itself is still there
    });
    button.after(10ms, logs("timer"));
    button.animate({.x = 0, .time = 10ms, .onComplete = logs("transition")});
    stage.addKeyListener(button, [this](const KeyEvent&) { return logs("key")(), true; });

    tap({50, 50});
    key(Key::back);
    wait(1s);
    EXPECT_EQ(log, Log{"!"});
    EXPECT_FALSE(tied);
    EXPECT_TRUE(root.children().empty());
}

TEST_F(Ownership, ATimerThatRemovesANodeStopsThatNodesTimerOfTheSameFrame) {
    Group& doomed = root.add<Group>();
    root.after(1ms, [&] { doomed.remove(); });
    doomed.after(2ms, logs("too late"));
    wait(16ms);
    EXPECT_EQ(log, Log{});
}

TEST_F(Ownership, AnErrorEndsItsHandlerAndNothingElse) {
    root.everyFrame([](double) -> bool { throw std::runtime_error("broken"); });
    root.after(1ms, logs("goes on"));
    root.add<Image>({}, "PNG/nothing.png", Size{10, 10});
    wait(100ms);
    screen.render(stage);
    // A throwing frame handler is dropped: 100ms pass, yet its error is there once.
    EXPECT_EQ(errors, (Log{"no picture PNG/nothing.png", "broken"}));
    EXPECT_EQ(log, Log{"goes on"});
}

}  // namespace
}  // namespace engine::test
