/*
 * Plays touches, drags and wheel turns on a bare stage and reads from the shared log which
 * controls answered, and in what order. The stage remembers the last tap that reached a control: a
 * second one within 400 ms at nearly the same place goes to that control or to nobody, so a test
 * that wants a fresh tap on one spot has to wait first. The table tests build on the same helpers
 * and learn the scroll position from the row that answers near the top.
 */
#include "engine/bare_stage.h"
#include "engine/table_view.h"

namespace engine::test {
namespace {

class Touches : public BareStage {
protected:
    Button& addButton(Group& parent, Point at, const std::string& name, Size size = {40, 40}) {
        return parent.add<Button>(at, name, size, logs(name));
    }

    // Long enough after the last one not to count as the second half of a double click.
    void tapAfresh(Point at) {
        wait(400ms);
        tap(at);
    }
};

TEST_F(Touches, ReachTheTopmostShownButton) {
    Button& under = addButton(root, {100, 100}, "under");
    under.setFace("PNG/transparent.png", "PNG/transparent.png");
    Group& cover = root.add<Group>();
    addButton(cover, {100, 100}, "over");
    root.add<Rect>({100, 100}, Size{80, 80}, Color{});  // takes no touches

    tap({100, 100});
    cover.alpha = 0;
    tapAfresh({100, 100});
    cover.alpha = 0.1;
    cover.visible = false;
    tap({100, 100});
    tap({121, 100});
    cover.visible = true;
    under.toFront();
    tap({100, 100});
    EXPECT_EQ(log, (Log{"over", "under", "under", "under"}));
}

TEST_F(Touches, FollowTurnedScaledAndMirroredGroups) {
    Group& group = root.add<Group>({200, 100});
    group.rotation = 90;
    group.xScale = -2;
    addButton(group, {20, 0}, "button", {10, 4});  // on the screen: x 198..202, y 50..70
    // Where the button would lie without the turn, without the mirroring, or if the scale also
    // doubled its height of 4.
    for (Point miss : {Point{240, 100}, Point{200, 140}, Point{204, 60}}) tap(miss);
    EXPECT_EQ(log, Log{});
    // Only the doubled width reaches y 52; unscaled, the button would span 55 to 65.
    tap({201, 52});
    EXPECT_EQ(log, Log{"button"});
}

TEST_F(Touches, PressAButtonOnlyWhileTheyStayOnIt) {
    Button& button = addButton(root, {100, 100}, "button");
    button.setFace("PNG/slot1.png", "PNG/slot2.png");
    const auto face = [&] { return look().images.at(0).file; };

    stage.touch({Touch::Began, {100, 100}});
    EXPECT_EQ(face(), "PNG/slot2.png");
    stage.touch({Touch::Moved, {150, 100}});
    EXPECT_EQ(face(), "PNG/slot1.png");
    stage.touch({Touch::Moved, {100, 100}});
    // The touch has left the button once, so coming back does not press it.
    stage.touch({Touch::Ended, {100, 100}});

    drag({10, 10}, {100, 100});

    stage.touch({Touch::Began, {100, 100}});
    addButton(root, {100, 100}, "came later");
    // Neither button answers: the first is covered by now, and the newcomer did not get the start
    // of the touch.
    stage.touch({Touch::Ended, {100, 100}});
    EXPECT_EQ(log, Log{});
}

TEST_F(Touches, ThatRepeatTheLastOneReachOnlyItsControl) {
    // A repeat comes less than 400 ms later and close by. 6 units away still counts as the same
    // place, but an offset of (5, 4) is 6.4 away and makes a new tap.
    const std::tuple<Duration, Point, bool, Log> cases[] = {
        {150ms, {100, 100}, false, {"first", "first"}},
        {399ms, {100, 106}, true, {"first"}},
        {400ms, {100, 100}, true, {"first", "uncovered"}},
        {0ms, {105, 104}, true, {"first", "uncovered"}},
    };
    addButton(root, {100, 100}, "uncovered");
    for (const auto& [pause, at, firstGoes, reached] : cases) {
        Button& first = addButton(root, {100, 100}, "first");
        tapAfresh({100, 100});
        if (firstGoes) first.remove();
        wait(pause);
        tap(at);
        EXPECT_EQ(takeLog(), reached) << pause.count();
        if (!firstGoes) first.remove();
    }
}

TEST_F(Touches, ThatAreDroppedOrMissEverythingDelayNoOther) {
    Button& first = addButton(root, {100, 100}, "first");
    tap({100, 100});
    first.remove();
    addButton(root, {100, 100}, "second");
    for (int taps = 0; taps < 3; ++taps) {
        // The taps fall 150, 300 and 450 ms after the first. Two are dropped and the third gets
        // through, as a dropped tap does not start the 400 ms anew.
        wait(150ms);
        tap({100, 100});
    }
    EXPECT_EQ(takeLog(), (Log{"first", "second"}));

    // The button ends at 120, so this misses and leaves nothing to repeat; the tap 4 units away
    // counts at once.
    tapAfresh({122, 100});
    tap({118, 100});
    EXPECT_EQ(takeLog(), Log{"second"});
}

class Table : public Touches {
protected:
    Table() {
        table.onRowTouch = [this](int row) { log.push_back("row" + std::to_string(row)); };
        for (int row = 1; row <= 20; ++row) addButton(table.insertRow(), {180, 0}, "buy" + std::to_string(row));
    }

    int rowAtTop() {
        // Touches the row 10 units below the table's top edge, left of the buttons. The result is
        // the number after "row", or 0 if nothing answered.
        tapAfresh({20, 60});
        const Log taken = takeLog();
        return taken.empty() ? 0 : std::stoi(taken.back().substr(3));
    }

    // Initialized before the constructor's body, which fills it. The height of 200 shows four rows
    // of 50.
    TableView& table = root.add<TableView>({0, 50}, Size{200, 200}, 50);
};

TEST_F(Table, ClipsAndScrollsWithinItsEndsAndADragIsNoTap) {
    tap({20, 260});
    EXPECT_EQ(look().controls.size(), 8u);

    drag({180, 225}, {180, 125});  // from a button in a row
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(rowAtTop(), 3);

    stage.wheel({20, 100}, -100);
    // 20 rows of 50 less the 200 in view leave 800 to scroll, which is 16 rows.
    EXPECT_EQ(rowAtTop(), 17);
    stage.wheel({400, 100}, 1);  // beside the table
    stage.wheel({20, 100}, 2);
    EXPECT_EQ(rowAtTop(), 15);
    drag({20, 60}, {20, 5000});
    EXPECT_EQ(rowAtTop(), 1);

    // Strokes in quick succession are no double click, whichever end of the last one they start from.
    drag({20, 240}, {20, 140});
    drag({20, 240}, {20, 140});
    drag({20, 140}, {20, 90});
    EXPECT_EQ(rowAtTop(), 6);
}

TEST_F(Table, CoastsAfterAFlickButNotAfterAPause) {
    const auto flick = [&](Duration pause) {
        stage.touch({Touch::Began, {20, 240}});
        for (int y = 220; y >= 140; y -= 20) {
            wait(16ms);
            stage.touch({Touch::Moved, {20, y}});
        }
        wait(pause);
        stage.touch({Touch::Ended, {20, 140}});
        wait(3s);
    };
    flick(300ms);
    EXPECT_EQ(rowAtTop(), 3);
    flick(0ms);
    // The stroke of 100 units alone would end at row 5.
    EXPECT_GT(rowAtTop(), 8);
    // Coasting has to come to rest and leave no job behind.
    EXPECT_FALSE(stage.scheduler().timeToNextJob());
}

}  // namespace
}  // namespace engine::test
