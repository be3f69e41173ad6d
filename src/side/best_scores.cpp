// The best score at each level.
#include "core/kit/screen.h"
#include "core/rules/identity.h"
#include "core/state/money.h"
#include "side/scenes.h"
#include "side/side_frame.h"

namespace qv {
namespace {

// Scores are read while the screen is built, so it shows the state of the saved data at that
// moment.
class BestScores : public Screen {
public:
    BestScores(Group& parent, App& app) : Screen(parent, app) {
        addSideFrame(view);
        addSideTitle(view, "Highest Winning Score");
        addButton(view, kSideClose, "close", looks::kXClose, [this] { goBack(); });

        double y = 108;
        // Four rows, 36 apart: 108, 144, 180 and 216, which leaves 270 free for the formula. A
        // fifth level would land at 252, close above it.
        for (Level level : {Level::Beginner, Level::Intermediate, Level::Expert, Level::Master}) {
            addText(view, {kCenter.x, y}, levelName(level) + ":", {.size = fontsize + 6, .align = Align::Right});
            // HS is indexed by the level's code, not by its place in this list, so the rows can be
            // reordered freely.
            addText(view, {kCenter.x + 20, y}, commaFormat(game.myData.HS[code(level)]),
                    {.size = fontsize + 6, .align = Align::Left, .maxWidth = 185});
            y += 36;
        }
        addText(view, {kCenter.x, 270}, "Score = Total Net Cash / Turns Played",
                {.size = fontsize + 2, .color = mycolor::kGreen});
    }

private:
    void goBack() override { myApp.gotoScene("home", kCrossFade); }
};

}  // namespace

void addBestScores(App& myApp) { myApp.addScene<BestScores>("myStats"); }

}  // namespace qv
