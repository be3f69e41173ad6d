/*
 * Feeds hand-made SDL events to sdl::Controls and checks what reaches the stage as touches, wheel
 * turns and named keys. A probe that is hit at any point and a key listener write to one shared
 * log, so the order of entries is checked too, and takeLog() empties it between steps. The tests
 * look both at what handle() returns and at the log. Requests to switch the screen go to a counter
 * instead.
 */
#include <SDL.h>
#include <fmt/core.h>

#include "engine/bare_stage.h"
#include "engine/sdl/controls.h"

namespace engine::test {
namespace {

// Writes down every touch and turn of the wheel that reaches it, wherever it lands.
class Probe : public Node {
public:
    Probe(Group& parent, Log& log) : Node(parent), log_(log) {}

    void draw(Canvas&, const Transform&, double) const override {}
    Node* hitTest(Point) override { return this; }
    void onTouch(const Touch& touch) override {
        constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
        // A cancelled touch leaves no entry. The phase is the index into kPhases, so the names
        // must keep the order of the phases' values.
        if (touch.phase != Touch::Cancelled)
            log_.push_back(fmt::format("{} {} {}", kPhases[touch.phase], touch.position.x, touch.position.y));
    }
    bool onWheel(double notches) override {
        log_.push_back(fmt::format("wheel {}", notches));
        return true;
    }

private:
    Log& log_;
};

// Real SDL events into the window's translation; the stage's half a pixel is the window's one.
class Controls : public BareStage {
protected:
    Controls() {
        root.add<Probe>({}, log);
        stage.addKeyListener(root, [this](const KeyEvent& event) {
            log.push_back(fmt::format("{} {}", keyName(event.key), event.phase == KeyEvent::Down ? "down" : "up"));
            return true;
        });
    }

    bool button(Uint32 type, Uint8 which, int x, int y) {
        // SDL's event structs all begin with the same type field, so event.type can be read
        // whichever member of the union was set. Fields not named here are zero.
        SDL_Event event{.button = {.type = type, .button = which, .x = x, .y = y}};
        return controls.handle(event);
    }
    bool motion(Uint32 buttons, int x, int y) {
        SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}};
        return controls.handle(event);
    }
    bool key(Uint32 type, SDL_Keycode code, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
        SDL_Event event{.key = {.type = type, .repeat = repeat, .keysym = {.sym = code, .mod = modifiers}}};
        return controls.handle(event);
    }
    // Down and up.
    void strike(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
        key(SDL_KEYDOWN, code, modifiers);
        key(SDL_KEYUP, code, modifiers);
    }

    int switches = 0;
    // Halves window coordinates, so a press at (100, 50) must be logged at (50, 25).
    sdl::Controls controls{stage, [](int x, int y) { return Point{x / 2.0, y / 2.0}; }, [this] { ++switches; }};
};

TEST_F(Controls, MakeTheLeftButtonAFingerAndTheWheelAScroll) {
    EXPECT_FALSE(motion(0, 300, 200));
    EXPECT_FALSE(motion(SDL_BUTTON_RMASK, 300, 200));
    EXPECT_TRUE(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
    EXPECT_TRUE(motion(SDL_BUTTON_LMASK, 120, 60));
    // The right button held as well must not end the drag; a test for equality with
    // SDL_BUTTON_LMASK would fail here.
    EXPECT_TRUE(motion(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, 140, 70));
    // The left button is still down, and the finger must neither move to these buttons' place nor
    // be lifted by them.
    for (Uint8 other : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1}) {
        EXPECT_FALSE(button(SDL_MOUSEBUTTONDOWN, other, 400, 400));
        EXPECT_FALSE(button(SDL_MOUSEBUTTONUP, other, 400, 400));
    }
    EXPECT_TRUE(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 80));

    // The two wheel fields differ in sign and size, so the log shows which was read: -1.5, not 1.
    SDL_Event wheel{.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = -1.5, .mouseX = 20, .mouseY = 20}};
    EXPECT_TRUE(controls.handle(wheel));
    EXPECT_EQ(takeLog(), (Log{"began 50 25", "moved 60 30", "moved 70 35", "ended 80 40", "wheel -1.5"}));
}

TEST_F(Controls, GiveThePhonesKeysAndTheNumberPadsOnce) {
    const std::pair<SDL_Keycode, const char*> keys[] = {
        {SDLK_ESCAPE, "back"},
        {SDLK_AC_BACK, "back"},
        {SDLK_PLUS, "volumeUp"},
        {SDLK_EQUALS, "volumeUp"},
        {SDLK_KP_PLUS, "volumeUp"},
        {SDLK_VOLUMEUP, "volumeUp"},
        {SDLK_MINUS, "volumeDown"},
        {SDLK_KP_MINUS, "volumeDown"},
        {SDLK_VOLUMEDOWN, "volumeDown"},
        {SDLK_0, "0"},
        {SDLK_5, "5"},
        {SDLK_9, "9"},
        {SDLK_KP_0, "0"},
        {SDLK_KP_1, "1"},
        {SDLK_KP_9, "9"},
        {SDLK_BACKSPACE, "clear"},
        {SDLK_DELETE, "clear"},
        {SDLK_RETURN, "enter"},
        {SDLK_KP_ENTER, "enter"},
    };
    // Press, held repeat, release. A volume key acts again on the repeat and gives down, down, up;
    // the others refuse it and give down, up.
    for (const auto& [code, name] : keys) {
        EXPECT_TRUE(key(SDL_KEYDOWN, code, KMOD_LSHIFT));
        const bool goesOn = std::string(name).starts_with("volume");
        EXPECT_EQ(key(SDL_KEYDOWN, code, KMOD_NONE, true), goesOn) << name;
        EXPECT_TRUE(key(SDL_KEYUP, code));
        Log expected{fmt::format("{} down", name), fmt::format("{} up", name)};
        if (goesOn) expected.insert(expected.begin() + 1, fmt::format("{} down", name));
        EXPECT_EQ(takeLog(), expected) << name;
    }
    for (SDL_Keycode other : {SDLK_a, SDLK_SPACE, SDLK_F1, SDLK_KP_PERIOD, SDLK_TAB}) strike(other);
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

TEST_F(Controls, SwitchTheScreenOnF11AndAltEnterWithoutTellingTheStage) {
    // The strike switches once and the long press once more, its repeat not counting: two in all.
    strike(SDLK_F11);
    key(SDL_KEYDOWN, SDLK_F11);
    key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, true);  // held
    key(SDL_KEYUP, SDLK_F11);
    EXPECT_EQ(switches, 2);
    strike(SDLK_RETURN, KMOD_LALT);
    // Alt may be let go before the Enter.
    key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT);
    // This release carries no Alt, yet it must not log "enter up", as the stage never got the
    // press.
    key(SDL_KEYUP, SDLK_KP_ENTER);
    EXPECT_EQ(switches, 4);
    EXPECT_THAT(takeLog(), testing::IsEmpty());

    strike(SDLK_RETURN);
    EXPECT_EQ(switches, 4);
    EXPECT_EQ(takeLog(), (Log{"enter down", "enter up"}));
}

}  // namespace
}  // namespace engine::test
