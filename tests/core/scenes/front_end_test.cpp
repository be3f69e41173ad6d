/*
 * Plays the scenes before a game through the Playtest harness: it presses controls by name and
 * then looks at the scene, the texts and images shown, the effects and the save files. A slot is
 * known in two places, by its marker in data.json and by its own g and p files, and many tests
 * make the two disagree to see which one counts. restart() starts the app again from the files on
 * disk, so what follows it shows what was really saved. takeEffects() hands over the effects
 * gathered so far, which lets a test prove that nothing was written.
 */
#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/state/save_json.h"
#include "core/state/save_root.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

using drive::Effects;
using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class FrontEnd : public Playtest {
protected:
    // Gives slots 1 to count a used marker and a game that can be told apart: slot 3 is in week 30
    // with 3,000 in cash. Counting down leaves slot 1 as the current one in the last root
    // installed, which by then carries the markers of all the slots.
    void fillSlots(int count) {
        SaveRoot root = startedGame();
        for (root.SLP = count; root.SLP >= 1; --root.SLP) {
            root.SL[root.SLP] = 200;
            root.g.GT = 10 * root.SLP;
            root.p[kPlayer].CN = 1'000 * root.SLP;
            install(root);
        }
    }

    // Gives an empty string for a file that cannot be opened, so a missing file shows up as a
    // failed comparison and not as an exception.
    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(folder.path() / name).rdbuf()).str();
    }
};

TEST_F(FrontEnd, TheFirstGameSkipsSlotAndLevelAndCanBeBackedOutOf) {
    press("PLAY GAME");
    EXPECT_EQ(scene(), "pickRole");
    back();
    // Choosing "PLAY GAME" alone must not claim a slot: after going back SLP is 0 again and
    // nothing has been written.
    EXPECT_EQ(myData().SLP, 0);
    EXPECT_THAT(takeEffects(), IsEmpty());

    press("PLAY GAME", "character6");
    EXPECT_EQ(takeEffects(), (Effects{"write data.json", "write g1.json", "write p1.json"}));
    EXPECT_EQ(std::tuple(scene(), g().LV, player().CH, myData().p[2].CH),
              std::tuple("wholesaler", Level::Beginner, Owner::Grix, Owner::Quila));
    EXPECT_THAT(texts(), Contains(HasSubstr("Go to WHOLESALER")));
}

TEST_F(FrontEnd, AGameResumesInThePlayersTurnOrAtTheRanking) {
    press("PLAY GAME", "character1", "home");
    restart();
    press("PLAY GAME");
    EXPECT_EQ(scene(), "wholesaler");

    press("endTurn", "YES");
    // Taken once the week is closed. The two presses after it go further, and the restart must
    // come back to exactly this state, with no file written on the way.
    const SaveRoot closed = myData();
    press("done", "done");
    restart();
    press("PLAY GAME");
    EXPECT_EQ(scene(), "rankorder");
    EXPECT_EQ(takeEffects(), Effects{"stop audio"});
    EXPECT_TRUE(myData() == closed);
}

TEST_F(FrontEnd, TheFirstGameSkipsTheSlotsUntilWeekFive) {
    press("PLAY GAME", "character1");
    // Week 4 is the last in which the button leads straight into the game; from week 5 the slots
    // are shown.
    for (const auto& [week, next] : {std::pair(4, "wholesaler"), {5, "newOrContinue"}}) {
        g().GT = week;
        press("home", "PLAY GAME");
        EXPECT_EQ(scene(), next);
    }
}

// Nor does the tutorial replace the game in slot 1 unasked.
TEST_F(FrontEnd, ARootMadeAfreshStillListsTheSavedGames) {
    fillSlots(3);
    const std::string root = read("data.json");
    // A merge patch replaces just the keys it names, so the rest of the root, including the slot
    // markers, stays as it was saved.
    const auto rootWith = [&](const Json& patch) {
        Json json = Json::parse(root);
        json.merge_patch(patch);
        return json.dump();
    };
    const std::string games[] = {read("g1.json"), read("g2.json"), read("g3.json")};
    SeededDice fresh(3);

    // An empty text stands for a file that is not there at all; the loop then writes none.
    const std::pair<const char*, std::string> losses[] = {
        {"lost", ""},
        {"unreadable", "{\"GP\":"},
        {"made afresh", loadsave::toJson(ZUL_init::userData(fresh))},
        {"without an open slot", rootWith({{"SLP", 0}})},
    };
    for (const auto& [loss, text] : losses) {
        SCOPED_TRACE(loss);
        std::filesystem::remove(folder.path() / "data.json");
        if (!text.empty()) std::ofstream(folder.path() / "data.json") << text;
        restart();
        press("PLAY GAME");
        EXPECT_EQ(scene(), "newOrContinue");
        // Three of the six slots read "New Game", so the other three list their saved games
        // although the root knows nothing of them or has no slot open.
        EXPECT_EQ(std::ranges::count(texts(), "New Game"), 3);
        EXPECT_GE(myData().GP, 2);
        // The files must match to the last character: rebuilding the root may read the games but
        // not rewrite them.
        for (int slot : {1, 2, 3}) EXPECT_TRUE(read(fmt::format("g{}.json", slot)) == games[slot - 1]) << slot;
        std::ofstream(folder.path() / "data.json") << root;
    }

    // When the first game went bankrupt, the tutorial starts over in its slot.
    std::ofstream(folder.path() / "data.json") << rootWith({{"SLP", 0}, {"GP", 0}});
    restart();
    press("PLAY GAME", "character2");
    // The old game is kept under a .bad name before its slot is taken, and the other slots are
    // left alone.
    EXPECT_TRUE(read("g1.json.bad") == games[0]);
    EXPECT_EQ(loadsave::parseGameState(read("g1.json")).tut, TutorialStep::Wholesaler);
    EXPECT_TRUE(read("g2.json") == games[1]);
}

TEST_F(FrontEnd, AFirstGameWhoseSlotIsGoneLeadsToTheSlots) {
    press("PLAY GAME", "character1", "home");
    // A marker of 1 counts as an empty slot, so the current slot no longer holds a game and the
    // player has to choose.
    myData().SL[1] = 1;
    press("PLAY GAME");
    EXPECT_EQ(scene(), "newOrContinue");

    myData().SL[1] = 200;
    std::ofstream(folder.path() / "p1.json") << "[";
    // Leaving and coming back makes the scene look at the files again.
    press("back", "PLAY GAME");
    // With half of its save unreadable, slot 1 is offered as new although its marker still says
    // used.
    EXPECT_EQ(std::ranges::count(texts(), "New Game"), 6);
    EXPECT_TRUE(myData().slotIsUsed(1));
}

TEST_F(FrontEnd, ANewGameGoesIntoTheChosenSlotAtTheChosenLevel) {
    fillSlots(1);
    press("PLAY GAME", "slot4", "BEGINNER");
    // Backs out from the role to the level and from there to the slots. Slot 4 must still be free
    // for the Master game below.
    back();
    back();

    const std::tuple<int, const char*, Level, Owner> games[] = {{4, "MASTER", Level::Master, Owner::Siggy},
                                                                {2, "EXPERT", Level::Expert, Owner::Zunk},
                                                                {6, "INTERMEDIATE", Level::Intermediate, Owner::Cass},
                                                                {3, "BEGINNER", Level::Beginner, Owner::Doc}};
    for (const auto& [slot, label, level, owner] : games) {
        press("slot" + std::to_string(slot), label, "character" + std::to_string(code(owner)));
        EXPECT_THAT(images(), Contains(fmt::format("PNG/s_store{}.png", code(owner))));
        press("home", "PLAY GAME");
    }
    // Read back in a second loop, after all four games exist, so a game saved over another one's
    // slot would be noticed.
    for (const auto& [slot, label, level, owner] : games) {
        const auto saved = myApp().files.loadSlot(slot).value();
        EXPECT_EQ(std::pair(saved.g.LV, saved.p[kPlayer].CH), std::pair(level, owner)) << label;
    }
    EXPECT_EQ(myData().GP, 6);
}

TEST_F(FrontEnd, EachPortraitStandsOnItsOwnersButton) {
    press("PLAY GAME");
    const drive::Sight sight = harness->look();
    // Stops here on a wrong count. The names end in a single digit, which is why name.back() below
    // is enough to find the portrait that belongs to a button.
    ASSERT_EQ(sight.controls.size(), 6u);
    for (const auto& [name, area] : sight.controls) {
        const auto portrait =
            std::ranges::find(sight.images, fmt::format("PNG/s_player{}.png", name.back()), &drive::SeenImage::file);
        EXPECT_TRUE(portrait != sight.images.end() && area.contains(portrait->bounds.center())) << name;
    }
}

TEST_F(FrontEnd, EachSlotShowsTheDayOfItsOwnSave) {
    fillSlots(2);
    for (const auto& [file, day] : {std::pair("g1.json", "03-14-2021"), {"g2.json", "11-02-2019"}}) {
        // The day goes straight into the file. The loaded game ends up with the second day, so
        // slot 1 can only show the first by reading its own file.
        g().DST = day;
        std::ofstream(folder.path() / file) << loadsave::toJson(g());
    }
    press("PLAY GAME");
    EXPECT_THAT(texts(),
                testing::ElementsAre("03-14-2021", "11-02-2019", "New Game", "New Game", "New Game", "New Game"));
}

TEST_F(FrontEnd, AResumedGameComesFromItsSlotAndGoesBackThere) {
    fillSlots(5);
    for (int slot : {3, 5, 2}) {
        press("PLAY GAME", "slot" + std::to_string(slot));
        EXPECT_EQ(std::pair(g().GT, player().CN), std::pair(10 * slot, 1'000.0 * slot));
        // One unit of cash marks the game as played, so the loop below can tell the slots that
        // were opened, 2, 3 and 5, from 1 and 4, which must keep their round sums.
        ++player().CN;
        press("home");
    }
    for (const auto& [slot, cash] : {std::pair(1, 1'000), {2, 2'001}, {3, 3'001}, {4, 4'000}, {5, 5'001}}) {
        EXPECT_EQ(myApp().files.loadSlot(slot).value().p[kPlayer].CN, cash);
    }
}

TEST_F(FrontEnd, DeletingASlotAsksFirstAndOnlyClearsItsMarker) {
    fillSlots(2);
    press("PLAY GAME", "delete2");
    back();
    press("delete2", "CANCEL");
    EXPECT_THAT(takeEffects(), IsEmpty());

    dice.load({150});  // the highest marker of an empty slot
    press("delete2", "YES");
    EXPECT_EQ(takeEffects(), Effects{"write data.json"});
    // Deleting changes the marker in data.json and nothing else, so the game in slot 2 can still
    // be loaded from its files.
    EXPECT_TRUE(myData().slotIsUsed(1) && !myData().slotIsUsed(2) && myApp().files.loadSlot(2));
    press("slot2");
    EXPECT_EQ(scene(), "pickLevel");

    // The new game keeps the deleted one before it takes the slot.
    const std::string deleted[] = {read("g2.json"), read("p2.json")};
    press("EXPERT", "character3");
    EXPECT_TRUE(read("g2.json.bad") == deleted[0] && read("p2.json.bad") == deleted[1]);
    EXPECT_EQ(myApp().files.loadSlot(2).value().g.LV, Level::Expert);
}

TEST_F(FrontEnd, TheSlotsFullNoticeComesThreeTimesAndTheBackKeyOnlyClosesIt) {
    fillSlots(kSlotCount);
    press("PLAY GAME");
    for (int visit = 1; visit <= 4; ++visit) {
        EXPECT_EQ(canPress("dismiss"), visit <= 3) << visit;
        // On the fourth visit there is no notice to close, and the back key would leave the scene
        // instead.
        if (visit <= 3) back();
        EXPECT_EQ(scene(), "newOrContinue");
        press("delete1", "CANCEL", "back", "PLAY GAME");  // leaves a back-key hook behind, if any can be
    }
    EXPECT_LT(myData().SMSG, 0);
}

TEST_F(FrontEnd, TheExitQuestionEndsTheAppOnlyOnYes) {
    back();
    EXPECT_EQ(controls(), (std::vector<std::string>{"Yes", "No"}));
    // The second back closes the question, or the "exit" button could not be pressed next.
    back();
    press("exit", "No");
    EXPECT_THAT(takeEffects(), IsEmpty());
    press("exit", "Yes");
    EXPECT_EQ(takeEffects(), Effects{"exit"});
}

TEST_F(FrontEnd, KeysAndSoundsFollowTheFlavour) {
    // More presses than the scale has steps, so the volume must stop at 0 for a single step up to
    // give 0.1.
    for (int presses = 0; presses < 12; ++presses) harness->key(engine::Key::volumeDown);
    harness->key(engine::Key::volumeUp);
    EXPECT_DOUBLE_EQ(harness->audio.volume(), 0.1);

    for (drive::Flavour flavour : {drive::Flavour::Apple, drive::Flavour::Simulator}) {
        const bool apple = flavour == drive::Flavour::Apple;
        options.flavour = flavour;
        // A new harness is built because changing the options does not reach the one already
        // running.
        harness.emplace(options, dice);
        settle();
        back();  // not heard, or the exit question would cover the buttons
        EXPECT_THAT(harness->effects, Contains(apple ? "sound SND/aacTheme.aac" : "sound SND/mp3Theme.mp3"));
        EXPECT_THAT(controls(), IsSupersetOf({"PLAY GAME", apple ? "about" : "exit"}));
    }
}

TEST_F(FrontEnd, OnlyTheDebugBuildWritesALog) {
    for (bool debug : {false, true}) {
        options.debugLog = debug;
        // A capture has to be closed before the next may begin, so both passes fetch their text
        // before checking it.
        testing::internal::CaptureStderr();
        restart();
        back();
        harness->stage.run([] { throw std::runtime_error("a \"fault\""); });
        // The fault was thrown on purpose, so its record is removed again.
        harness->errors.clear();
        const std::string log = testing::internal::GetCapturedStderr();
        for (const char* line : {"ZUL: FILE LOADED", "ZUL: FILE SAVED", "home: key down back", "textures",
                                 R"(errorMessage = "a \"fault\"")"}) {
            // Compared with debug and not just expected, so one loop proves that the lines appear
            // in the debug build and are absent without it.
            EXPECT_EQ(log.find(line) != std::string::npos, debug) << line;
        }
    }
}

}  // namespace
}  // namespace qv::test
