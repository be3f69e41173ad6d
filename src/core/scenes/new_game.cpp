// The two choices that begin a game: the level and the character.
#include "core/kit/screen.h"
#include "core/kit/week_flow.h"
#include "core/rules/identity.h"
#include "core/scenes/button_column.h"
#include "core/scenes/scenes.h"
#include "core/state/game_init.h"

namespace qv {
namespace {

class PickLevel : public Screen {
public:
    PickLevel(Group& parent, App& app) : Screen(parent, app) {
        addColumnFrame(view);
        addLevel(1, "BEGINNER", Level::Beginner);
        addLevel(2, "INTERMEDIATE", Level::Intermediate);
        addLevel(3, "EXPERT", Level::Expert);
        addLevel(4, "MASTER", Level::Master);
    }

private:
    void addLevel(int row, const char* label, Level level) {
        addColumnButton(view, row, label, 180, [this, level] {
            game_init::build(game, level);
            myApp.gotoScene("pickRole", kSlideRight);
        });
    }

    void goBack() override { myApp.gotoScene("newOrContinue", kSlideLeft); }
};

class PickRole : public Screen {
public:
    PickRole(Group& parent, App& app) : Screen(parent, app) {
        addFrame(view, kCenter, {350, 260});
        addText(view, {kCenter.x, 38}, "Choose Your Character", {.size = fontsize + 10});

        using enum Owner;
        int place = 0;
        for (Owner owner : {Zunk, Cass, Siggy, Quila, Doc, Grix}) {
            const Point at{kCenter.x + (place % 3 - 1) * 116, 120 + place / 3 * 122};
            view.add<Button>(at, "character" + std::to_string(code(owner)), kSmallPortrait,
                             [this, owner] { choose(owner); })
                .setFace(ownerPicture("s_player", owner), ownerPicture("player", owner));
            ++place;
        }
    }

private:
    void choose(Owner owner) {
        // A slot shows as empty once its game was deleted or lost from the list, and the first game takes slot 1
        // without asking, so whatever may be left there is kept.
        myApp.files.keepSlot(game.myData.SLP);
        game_init::start(game, owner);
        myApp.saveRoot();
        myApp.saveSlot();
        myApp.menu.create();
        enterTown(myApp);
    }

    void goBack() override {
        if (game.myData.GP > 0) return myApp.gotoScene("pickLevel", kSlideLeft);
        game.myData.SLP = 0;  // so that the next PLAY GAME builds the tutorial game again
        myApp.gotoScene("home", kSlideLeft);
    }
};

}  // namespace

void addNewGame(App& myApp) {
    myApp.addScene<PickLevel>("pickLevel");
    myApp.addScene<PickRole>("pickRole");
}

}  // namespace qv
