/*
 * Switches between two scenes that write their creation, phases, taps and end to the fixture's
 * log, so that one list of strings shows the whole order of a change. The fixture starts on scene
 * a with an empty log; a test then asks for a change and moves time on to look at its middle or
 * its end. The scenes hold a reference to the log and must go while it still exists.
 */
#include "engine/scene_manager.h"

#include "engine/bare_stage.h"
#include "engine/button.h"

namespace engine::test {
namespace {

class LoggingScene : public Scene {
public:
    LoggingScene(Group& parent, std::string name, Log& log) : Scene(parent), name_(std::move(name)), log_(log) {
        note("create");
        // So wide that a tap at (240, 160) meets the button even while the scene is moved
        // sideways.
        add<Button>({240, 160}, name_, Size{2000, 320}, [this] { note("tapped"); });
    }
    ~LoggingScene() override { note("destroy"); }

private:
    void show(Phase phase) override { note(phase == Phase::Will ? "will show" : "did show"); }
    void hide(Phase phase) override { note(phase == Phase::Will ? "will hide" : "did hide"); }
    void note(const std::string& event) { log_.push_back(name_ + " " + event); }

    std::string name_;
    Log& log_;
};

class Scenes : public BareStage {
protected:
    Scenes() {
        for (const char* name : {"a", "b"}) {
            scenes.add(name, [this, name](Group& parent, const Params& params) -> Scene& {
                // Thrown before the scene is added, so the parent gets no half-built child.
                if (params.get<bool>("broken")) throw std::runtime_error("cannot build");
                return parent.add<LoggingScene>({}, name, log);
            });
        }
        go("a", {Effect::fade, 5ms});
        // Lets the first change end, so that no test starts in the middle of one.
        wait(5ms);
        takeLog();
    }
    // The scenes write to the log as they go.
    ~Scenes() override {
        stage.run([this] { layer.removeChildren(); });
    }

    void go(const char* name, SceneChange change, const Params& params = {}) {
        stage.run([&] { scenes.gotoScene(name, change, params); });
    }

    Group& layer = root.add<Group>();
    SceneManager scenes{layer};
};

TEST_F(Scenes, PassThroughTheirPhasesAndTakeNoTouchMeanwhile) {
    stage.touch({Touch::Began, {240, 160}});
    stage.run([&] {
        scenes.gotoScene("b", {Effect::slideLeft, 600ms});
        log.emplace_back("callback returns");
    });
    wait(599ms);
    EXPECT_FALSE(tryPress("b"));
    // The change waits for the callback to return, and at 599 of 600ms neither "did" phase has
    // come.
    EXPECT_EQ(takeLog(), (Log{"callback returns", "b create", "a will hide", "b will show"}));

    wait(1ms);
    // This touch began on a before the change, and its end taps neither scene.
    stage.touch({Touch::Ended, {240, 160}});
    tap({240, 160});
    EXPECT_EQ(takeLog(), (Log{"a did hide", "b did show", "a destroy", "b tapped"}));
    EXPECT_EQ(scenes.previousName(), "a");
}

TEST_F(Scenes, MoveAsTheirEffectSays) {
    struct Case {
        Effect effect;
        double oldX, oldAlpha, newX, newAlpha;
    };
    // Half the time is three quarters of the way.
    for (const Case& c : {Case{Effect::slideLeft, -360, 1, 120, 1}, Case{Effect::slideRight, 360, 1, -120, 1},
                          Case{Effect::fromLeft, 0, 1, -120, 1}, Case{Effect::crossFade, 0, 0.25, 0, 0.75},
                          Case{Effect::fade, 0, 0, 0, 0.5}}) {
        // From the second round on, b gives way to a new b, so there are still two scenes to
        // compare.
        go("b", {c.effect, 600ms});  // which also ends the change that is under way
        wait(300ms);
        ASSERT_EQ(layer.children().size(), 2u);
        const Node& leaving = *layer.children()[0];
        const Node& coming = *layer.children()[1];
        // At 0.75 of the way across a width of 480 the old scene stands at -360 and the new one at
        // 480 - 360 = 120. With fade the old one has gone by then and the new one is half visible.
        // These values are exact in binary, so EXPECT_EQ will do.
        EXPECT_EQ(std::tuple(leaving.position.x, leaving.alpha, coming.position.x, coming.alpha),
                  std::tuple(c.oldX, c.oldAlpha, c.newX, c.newAlpha));
    }
}

TEST_F(Scenes, OneThatCannotBeBuiltLeavesTheCurrentOneWorking) {
    go("b", {Effect::fade, 5ms}, {{{"broken", true}}});
    tap({240, 160});
    EXPECT_EQ(errors, Log{"cannot build"});
    EXPECT_EQ(scenes.currentName(), "a");
    // There is no "a will hide" here: the new scene is built before the old one is told to leave.
    EXPECT_EQ(log, Log{"a tapped"});
}

}  // namespace
}  // namespace engine::test
