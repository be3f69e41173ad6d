/*
 * Picks the tutorial bubble for the town map from the week and the tutorial step of the open game.
 * A table holds the prompts that point at a place, and the closing one is built apart because it
 * behaves differently when tapped. The game state is only read here, except that dismissing the
 * closing bubble sets the step to Done.
 */
#include "core/kit/map_prompts.h"

namespace qv {
namespace {

using enum TutorialStep;

// One row of the table: week and step are the key that must match, and the rest is copied into the
// bubble's options.
struct Prompt {
    int week;
    TutorialStep step;
    const char* text;
    Size size;
    // Measured from the origin of the group that holds the bubble, hence the negative values.
    Point center;
    BubbleOptions::Arrow arrow;
};

// clang-format off
constexpr Prompt kPrompts[] = {
    {1, Wholesaler, "Go to WHOLESALER and buy products for your store first.",
                    {128, 78}, {143, 14},  {{-105, -35}, -65, true}},
    {1, Store,      "Go to your STORE and set your retail prices.",
                    {128, 78}, {-20, -80}, {{105, -35}, 65}},
    {1, Bank,       "Go to the BANK and find out your savings rate, loan rate and credit limit.",
                    {148, 88}, {-80, 60},  {{120, 0}, 65}},
    {1, Marketing,  "Go to MARKETING and set your budgets for advertising, store image and public service.",
                    {168, 88}, {0, -5},    {{-40, -80}, 15}},
    {1, Labor,      "Go to LABOR and set your employee pay scale.",
                    {128, 78}, {-10, 20},  {{-105, 0}, -65, true}},
    {1, Building,   "Go to BUILDING and set your maintenance budget.",
                    {148, 78}, {90, 60},   {{-115, 0}, -65, true}},
    {1, EndTurn,    "Tap to end your turn and advance to the next week.",
                    {128, 78}, {80, 95},   {{105, 0}, 80}},
    {2, Wholesaler, "Go to WHOLESALER and stock your store again.",
                    {128, 78}, {143, 14},  {{-105, -35}, -65, true}},
    {2, Store,      "Go to your STORE and check your retail prices.",
                    {128, 78}, {-20, -80}, {{105, -35}, 65}},
    {2, Insurance,  "Go to INSURANCE and consider purchasing coverage for this week.",
                    {158, 78}, {50, -80},  {{-120, 0}, -65, true}},
};
// clang-format on

// The last prompt points nowhere, and a tap anywhere ends the tutorial.
BubbleOptions farewell(GameState& g) {
    // No arrow is set and staysOnTap keeps its default of false, so a tap dismisses this bubble
    // and runs the callback. That callback holds a reference to g, which must still exist by then.
    return {.text = "Once you finish taking care of your business for the week, you are ready to end your turn.",
            .size = {158, 98},
            .touchArea = Bounds::anchored(kScreen),
            .onDismiss = [&g] { g.tut = Done; }};
}

}  // namespace

std::optional<BubbleOptions> mapPrompt(Game& game) {
    if (!game.myData.isFirstGame()) return std::nullopt;
    // The table has an EndTurn row for week 1 only, so this case of week 2 has to be caught here.
    if (game.g.GT == 2 && game.g.tut == EndTurn) return farewell(game.g);
    for (const Prompt& prompt : kPrompts) {
        if (prompt.week != game.g.GT || prompt.step != game.g.tut) continue;
        // These bubbles swallow taps and stay, so a tap on one does not move the tutorial on.
        return BubbleOptions{.text = prompt.text,
                             .center = prompt.center,
                             .size = prompt.size,
                             .arrow = prompt.arrow,
                             .staysOnTap = true};
    }
    // Some steps have no row, such as Insurance in week 1, and then the map opens without a
    // bubble.
    return std::nullopt;
}

}  // namespace qv
