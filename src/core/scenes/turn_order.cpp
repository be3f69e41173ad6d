// The order in which the stores play this week. Its arrow starts the week.
#include "core/kit/screen.h"
#include "core/kit/turn_order_list.h"
#include "core/kit/week_flow.h"
#include "core/rules/identity.h"
#include "core/scenes/scenes.h"
#include "core/state/money.h"

namespace qv {
namespace {

class TurnOrder : public Screen {
public:
    TurnOrder(Group& parent, App& app) : Screen(parent, app) {
        addFrame(view, kCenter, {200, 270});
        addText(view, {kCenter.x, 34}, "Week " + commaFormat(game.g.GT), {.size = fontsize + 8, .maxWidth = 130});
        addText(view, {kCenter.x, 64}, "Turn Order", {.size = fontsize + 8});
        addText(view, {kCenter.x, 102}, "Based On", {.size = fontsize + 2});
        addText(view, {kCenter.x, 124}, turnRuleLabel(game.g.TODR), {.size = fontsize + 2});
        addTurnOrderList(view, {kCenter.x - 28, 166}, 22, game.p, false);
        rememberAdvertising(game.p);  // building the screen does it, before any store plays

        addButton(view, {332, 33}, "done", looks::kArrow, [this] {
            startWeek(game);
            continueWeekStart(myApp, WeekStartStop::TurnOrder);
        });
        addRoundButton(view, {332, 287}, "tip", MenuIcon::Tip, [this] { tipOrLeave(HelpTopic::turnOrder); });
    }

private:
    void goBack() override { myApp.goHome(kSlideRight); }
};

}  // namespace

void addTurnOrder(App& myApp) { myApp.addScene<TurnOrder>("turnorder"); }

}  // namespace qv
