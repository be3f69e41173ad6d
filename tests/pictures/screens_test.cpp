// Every screen and dialog as the player sees it, drawn by the driver and compared with its reference picture. To draw
// the references again after a change to the screens, run tools/redraw-references.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>

#include "core/state/save_json.h"
#include "drive/driver.h"
#include "events/rules/card_numbers.h"
#include "pictures/reference_pictures.h"
#include "support/full_disk.h"
#include "support/games.h"
#include "support/temp_folder.h"

namespace qv::test {
namespace {

using engine::Size;

// Where the frame is drawn, and the name that the reference takes for it.
struct View {
    const char* suffix;
    double scale = 1;
    Size window{};  // in pixels, where it is not the screen at that scale
};

constexpr View k1x{""};
constexpr View k1_5x{"@1.5x", 1.5};  // the smallest scale with the sharper pictures
constexpr View k2_5x{"@2.5x", 2.5};
constexpr View kWide{"@wide", 1, {1041, 480}};      // at 1.5, with bars at the sides half a pixel off the grid
constexpr View kTall{"@tall", 1, {601, 641}};       // at a little over 1.25, with bars above and below
constexpr View kFullHd{"@1080p", 1, {1920, 1080}};  // at 3.375, with the sharpest pictures

enum class Saved {
    Nothing,     // the first start, with the tutorial to come
    Early,       // the first turn of a second game, in slot 1
    Late,        // week 60 of an Expert game, the third game
    Unsaveable,  // the early game, on a disk too full for its slot to be saved
};

using Change = void (*)(SaveRoot&);

struct Screen {
    const char* name;
    Saved saved;
    // Commands of the driver, or "hold NAME", which leaves a finger down on a control. Time for any slide to end
    // follows each.
    std::vector<std::string> steps;
    std::vector<View> views{k1x};
    Change change = nullptr;  // to the saved game
};

struct Shot {
    const Screen* screen;
    View view;

    std::string name() const { return screen->name + std::string(view.suffix); }
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name(); }
};

void firstGame(SaveRoot& root) { root.GP = 1; }
void permitHeld(SaveRoot& root) { root.p[kPlayer].PMT = 1; }
void deepInDebt(SaveRoot& root) { root.p[kPlayer].CN = -400'000; }
void bestScores(SaveRoot& root) { root.HS = {{61'100, 172'200, 1'283'300, 94'400}}; }
void bidDoubles(SaveRoot& root) { root.p[kPlayer].DBL = kDoubledBidMarks.low; }
void auctionDecided(SaveRoot& root) {
    root.g.ACW = {3, 163'000};
    root.g.ACS = {6, 152'000};
}
void playerLeads(SaveRoot& root) {
    root.p[kPlayer].CN = 120'000'000;
    root.g.WP = 100'000'000;
}

// Presses these controls one after the other, and then does what `last` says.
std::vector<std::string> presses(std::initializer_list<const char*> controls, const std::string& last = "") {
    std::vector<std::string> steps;
    for (const char* control : controls) steps.push_back(std::string("press ") + control);
    if (!last.empty()) steps.push_back(last);
    return steps;
}

// As above, in the player's turn of the game in slot 1, which starts at the town map.
std::vector<std::string> inTurn(std::initializer_list<const char*> controls, const std::string& last = "") {
    std::vector<std::string> steps = presses({"PLAY GAME", "slot1"});
    std::ranges::copy(presses(controls, last), std::back_inserter(steps));
    return steps;
}

std::string card(int number) { return fmt::format("goto event_1 event={}", number); }

const std::vector<View> kScaled{k1x, k1_5x, k2_5x, kWide, kTall};

// clang-format off
const Screen kScreens[] = {
    // Before a game.
    {"title", Saved::Nothing, {}, {k1x, k1_5x, k2_5x, kWide, kTall, kFullHd}},
    {"exit-question", Saved::Nothing, presses({"exit"}), {k1x, kWide, kTall}},
    {"tips", Saved::Nothing, presses({"TIPS & HINTS"})},
    {"tips-topic", Saved::Nothing, presses({"TIPS & HINTS", "Wholesaler"})},
    {"more-games", Saved::Nothing, presses({"MORE GAMES"})},
    {"best-scores", Saved::Late, presses({"scores"}), {k1x}, bestScores},
    {"settings", Saved::Nothing, presses({"settings"})},
    {"about", Saved::Nothing, presses({"settings", "More"})},
    {"credits", Saved::Nothing, presses({"settings", "More", "nextPage"})},
    {"rate-prompt", Saved::Nothing, {"goto rateme"}},
    {"slots", Saved::Early, presses({"PLAY GAME"})},
    {"slot-deletion", Saved::Early, presses({"PLAY GAME", "delete1"})},
    {"level", Saved::Early, presses({"PLAY GAME", "slot2"})},
    {"character", Saved::Early, presses({"PLAY GAME", "slot2", "EXPERT"})},
    {"save-notice", Saved::Unsaveable, inTurn({"home"})},

    // The tutorial.
    {"map-tutorial", Saved::Nothing, presses({"PLAY GAME", "character1"})},
    {"wholesaler-tutorial", Saved::Nothing, presses({"PLAY GAME", "character1", "wholesalerTouch"})},
    {"bank-tip", Saved::Early, presses({"PLAY GAME", "bankTouch"}), {k1x}, firstGame},

    // The player's turn.
    {"map", Saved::Early, inTurn({}, "wait 8000"), kScaled},
    {"end-turn-question", Saved::Early, inTurn({"endTurn"}), {k1x}, permitHeld},
    {"wholesaler-early", Saved::Early, inTurn({"wholesalerTouch"})},
    {"wholesaler-late", Saved::Late, inTurn({"wholesalerTouch", "row1"}), kScaled},
    {"wholesaler-scrolled", Saved::Late, inTurn({"wholesalerTouch"}, "drag 100 220 100 150")},
    {"buy-box", Saved::Early, inTurn({"wholesalerTouch", "row1", "buy"})},
    {"number-pad", Saved::Early, inTurn({"wholesalerTouch", "row1", "buy", "field", "2"}, "hold 7"), {k1x, k2_5x}},
    {"purchase-refused", Saved::Early, inTurn({"wholesalerTouch", "row1", "buy", "field", "9", "9", "9", "OK", "BUY"})},
    {"product-info", Saved::Late, inTurn({"wholesalerTouch", "row1", "buy", "picture"})},
    {"help-panel", Saved::Late, inTurn({"wholesalerTouch", "tip", "nextPage"})},
    {"store-early", Saved::Early, inTurn({"storeTouch"})},
    {"store-late", Saved::Late, inTurn({"storeTouch", "row1"})},
    {"price-editor", Saved::Late, inTurn({"storeTouch", "row1", "edit"})},
    {"deal-notes", Saved::Late, inTurn({"storeTouch", "row1", "edit", "NOTES"})},
    {"accounting-early", Saved::Early, inTurn({"accountingTouch"})},
    {"accounting-cash", Saved::Late, inTurn({"accountingTouch"})},
    {"accounting-sales", Saved::Late, inTurn({"accountingTouch", "Sales"})},
    {"accounting-size", Saved::Late, inTurn({"accountingTouch", "Size"})},
    {"accounting-overhead", Saved::Late, inTurn({"accountingTouch", "Overhead"})},
    {"bank-early", Saved::Early, inTurn({"bankTouch"})},
    {"bank-late", Saved::Late, inTurn({"bankTouch"})},
    {"building-early", Saved::Early, inTurn({"buildingTouch"}), {k1x}, permitHeld},
    {"building-late", Saved::Late, inTurn({"buildingTouch"})},
    {"building-question", Saved::Early, inTurn({"buildingTouch", "Start Now"}), {k1x}, permitHeld},
    {"insurance-early", Saved::Early, inTurn({"insuranceTouch"})},
    {"insurance-late", Saved::Late, inTurn({"insuranceTouch"})},
    {"insurance-levels", Saved::Late, inTurn({"insuranceTouch", "Auto-Buy"})},
    {"labor-early", Saved::Early, inTurn({"laborTouch"})},
    {"labor-late", Saved::Late, inTurn({"laborTouch"})},
    {"marketing-early", Saved::Early, inTurn({"marketingTouch"})},
    {"marketing-late", Saved::Late, inTurn({"marketingTouch", "row2"})},
    {"marketing-levels", Saved::Late, inTurn({"marketingTouch", "Change Budget"})},

    // The end of the week and the start of the next.
    {"ranking-early", Saved::Early, inTurn({"endTurn", "YES"})},
    {"ranking-late", Saved::Late, {"goto rankorder"}},
    {"turn-order-early", Saved::Early, inTurn({"endTurn", "YES", "done"})},
    {"turn-order-late", Saved::Late, {"goto turnorder"}},
    {"sales-revenue-early", Saved::Early, inTurn({"endTurn", "YES", "done", "done"})},
    {"sales-revenue-late", Saved::Late, {"goto salesresult_1"}},
    {"sales-result-early", Saved::Early, inTurn({"endTurn", "YES", "done", "done", "done"})},
    {"sales-result-late", Saved::Late, {"goto salesresult_2", "wait 1000"}},
    {"sales-data-early", Saved::Early, inTurn({"endTurn", "YES", "done", "done", "done", "done"})},

    // Cards.
    {"card-choice", Saved::Late, {card(card::CustomerSuit)}},
    {"card-follow-up", Saved::Late, {card(card::CustomerSuit), "press Yes"}},
    {"card-coins", Saved::Early, {card(card::Windfall), "wait 300"}},
    {"card-tornado", Saved::Late, {card(card::Tornado), "wait 1500"}, {k1x, k2_5x}},
    {"card-fire", Saved::Late, {card(card::Fire), "wait 1500"}},
    {"card-freeze", Saved::Late, {card(card::Freeze), "wait 1500"}},
    {"news", Saved::Late, {fmt::format("goto event_0 event={}", card::FireWarning)}},
    {"news-of-a-product", Saved::Late, {fmt::format("goto event_0 event={}", card::QualityUp)}},
    {"rival-news", Saved::Late, {"goto event_op op=2"}},
    {"tax", Saved::Late, {"goto event_tax"}},
    {"auction", Saved::Late, {"goto event_auction"}},
    {"auction-bid", Saved::Late, {"goto event_auction", "press OK"}},
    {"auction-doubled", Saved::Late,
     {"goto event_auction", "press OK", "press MID", "press ENTER BID", "press dismiss"}, {k1x}, bidDoubles},
    {"auction-result", Saved::Late, {"goto event_auction_result"}, {k1x}, auctionDecided},
    {"construction-result", Saved::Late, {"goto construction_result"}},

    // The end of a round, or of the game.
    {"winner-lost", Saved::Late, {"goto event_winner"}},
    {"winner-won", Saved::Late, {"goto event_winner", "wait 1000"}, {k1x}, playerLeads},
    {"game-over", Saved::Late, {"goto event_gameover"}},
    {"bankrupt", Saved::Early, {"goto event_bankrupt"}, {k1x}, deepInDebt},
};
// clang-format on

std::vector<Shot> allShots() {
    std::vector<Shot> shots;
    for (const Screen& screen : kScreens) {
        for (const View& view : screen.views) shots.push_back({&screen, view});
    }
    return shots;
}

SaveRoot savedGame(const Screen& screen) {
    static const SaveRoot kEarly = startedGame();
    static const SaveRoot kLate = [] {
        SaveRoot root = lateGame();
        root.GP = 3;
        return root;
    }();
    SaveRoot root = screen.saved == Saved::Late ? kLate : kEarly;
    root.g.DST = "03-14-2025";  // as the slots show it, whatever the day
    if (screen.change) screen.change(root);
    return root;
}

// As the game would have saved it.
void install(const SaveRoot& root, const std::filesystem::path& folder) {
    std::ofstream(folder / "data.json") << loadsave::toJson(root);
    std::ofstream(folder / fmt::format("g{}.json", root.SLP)) << loadsave::toJson(root.g);
    std::ofstream(folder / fmt::format("p{}.json", root.SLP)) << loadsave::toJson(root.p);
}

const ReferencePictures kReferences(QUARVELIA_REFERENCES);

class Pictures : public testing::TestWithParam<Shot> {
protected:
    // Runs one command of the driver, and then the clock for long enough for any slide to end.
    void perform(const std::string& command) {
        if (command.starts_with("hold ")) return hold(command.substr(5));
        for (const std::string& line : {command, std::string("wait 700")}) {
            const auto answer = nlohmann::json::parse(driver->answer(line));
            ASSERT_TRUE(answer["ok"]) << command << ": " << answer["message"] << " on " << answer["scene"];
            ASSERT_THAT(answer["errors"], testing::IsEmpty()) << command;
            if (command.starts_with("wait")) return;
        }
    }

    // Leaves a finger down on the control, where it shows pressed.
    void hold(const std::string& control) {
        drive::Harness& harness = driver->harness();
        const auto at = harness.centreOf(control);
        ASSERT_TRUE(at) << "no control " << control << " on " << harness.scene();
        harness.stage.touch({engine::Touch::Began, *at});
        harness.wait(100ms);
    }

    TempFolder folder;
    std::optional<drive::Driver> driver;
};

TEST_P(Pictures, MatchTheirReferences) {
    const Shot& shot = GetParam();
    const Screen& screen = *shot.screen;
    if (screen.saved != Saved::Nothing) install(savedGame(screen), folder.path());
    driver.emplace(drive::Options{.dataDir = folder.path(), .scale = shot.view.scale, .window = shot.view.window}, 1);
    ASSERT_NO_FATAL_FAILURE(perform("wait 700"));
    std::optional<test::FullDisk> full;
    if (screen.saved == Saved::Unsaveable) full.emplace(64);
    drive::Harness& harness = driver->harness();
    for (const std::string& step : screen.steps) {
        ASSERT_NO_FATAL_FAILURE(perform(step));
        // As a window would, the frame is drawn over the last, where only what changed is drawn again.
        harness.screen.render(harness.stage);
    }
    full.reset();
    harness.drawExactly();
    const SDL_Surface& frame = harness.screen.frame();
    if (std::getenv("QUARVELIA_REDRAW")) {
        if (const auto change = kReferences.redraw(shot.name(), frame)) std::cout << *change << std::endl;
        return;
    }
    if (const auto failure = kReferences.check(shot.name(), frame)) ADD_FAILURE() << *failure;
}

INSTANTIATE_TEST_SUITE_P(Screens, Pictures, testing::ValuesIn(allShots()), [](const auto& info) {
    std::string name = info.param.name();
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// A picture that no shot is compared with is left from a screen that has gone or been renamed.
TEST(References, AreAllInUse) {
    std::set<std::string> names;
    for (const Shot& shot : allShots()) names.insert(shot.name() + ".png");
    for (const auto& entry : std::filesystem::directory_iterator(kReferences.folder())) {
        const std::string file = entry.path().filename().string();
        if (file.ends_with(".actual.png") || file.ends_with(".diff.png")) continue;
        EXPECT_TRUE(names.contains(file)) << file;
    }
}

}  // namespace
}  // namespace qv::test
