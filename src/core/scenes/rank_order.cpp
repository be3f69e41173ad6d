// The stores by cash: the first screen after a week has closed.
#include <fmt/core.h>

#include "core/kit/screen.h"
#include "core/rules/identity.h"
#include "core/rules/round_end.h"
#include "core/scenes/scenes.h"
#include "core/state/money.h"

namespace qv {
namespace {

constexpr double kColumn = 318;

// The list moves left as the amounts get longer.
double listIndent(Money winningPoint) {
    // The limits themselves belong to the smaller indent: exactly 100 million gives 85, and
    // exactly 500 million gives 95.
    if (winningPoint > 500'000'000) return 100;
    return winningPoint > 100'000'000 ? 95 : 85;
}

// The ranking is taken once, when the screen is built. The list and the verdict behind the arrow
// both use it, so what the player sees is the order that is judged.
class RankOrder : public Screen {
public:
    RankOrder(Group& parent, App& app) : Screen(parent, app), ranking_(startturn::getRanking(game)) {
        addFrame(view, kCenter, {404, 274});
        addImage(view, {118, kCenter.y}, startturn::playerImage(game.p, kPlayer), kPortrait);
        addText(view, {kColumn, 36}, "Week " + commaFormat(game.g.GT), {.size = fontsize + 8, .maxWidth = 170});
        addText(view, {kColumn, 66}, "Ranking Order", {.size = fontsize + 8});

        const double left = kColumn - listIndent(game.g.WP);
        // The numbers of the stores serve as places here, since there is one place for each store.
        for (int place : kStores) {
            const int store = ranking_[place];
            const std::string line = fmt::format("{}) {}:  {}{}", place, startturn::name(game.p, store),
                                                 dollars(game.p[store].CN), store == kPlayer ? " (me)" : "");
            addText(view, {left, 86 + 22 * place}, line,
                    {.size = fontsize + 2,
                     .color = mycolor::getColor(game.p, store),
                     .align = Align::Left,
                     .maxWidth = 456 - left});
        }

        addText(view, {kColumn, 260}, "Winning Point: " + dollars(game.g.WP));
        addText(view, {kColumn, 283}, game.myData.isFirstGame() ? " " : "Difficulty Level: " + levelName(game.g.LV));
        addButton(view, {434, 31}, "done", looks::kXArrow, [this] { myApp.gotoScene(nextScene(), kSlideLeft); });
    }

private:
    // Judged when the arrow is tapped, not when the screen is built. A verdict other than the two
    // named lets the game go on with the new week's turn order.
    const char* nextScene() const {
        switch (judgeWeek(game, ranking_)) {
            case Verdict::Bankrupt: return "event_bankrupt";
            case Verdict::RoundOver: return "event_winner";
            default: return "turnorder";
        }
    }

    void goBack() override { myApp.goHome(kSlideLeft); }

    startturn::Ranking ranking_;
};

}  // namespace

// Goes by the name that other screens ask for, so a new name has to be changed there too.
void addRankOrder(App& myApp) { myApp.addScene<RankOrder>("rankorder"); }

}  // namespace qv
