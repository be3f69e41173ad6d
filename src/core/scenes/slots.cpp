// The six save slots.
#include "core/kit/screen.h"
#include "core/kit/week_flow.h"
#include "core/rules/identity.h"
#include "core/scenes/scenes.h"
#include "core/state/game_init.h"

namespace qv {
namespace {

constexpr Size kCardSize{110, 130};
// Measured from the centre of the card: 6 inside its right and upper edges, which lie at 55 and
// -65.
constexpr Point kDeleteMark{49, -59};
constexpr ImageSheet kDeleteMarks{"PNG/btn_slot.png", {26, 26}, 3};  // one in each owner's colour
// How often the notice about full slots appears before it stops for good.
constexpr int kNoticeShowings = 3;

// Each slot is a group that holds either a saved game or the offer of a new one. Deleting refills
// the same group, so the screen need not be built again.
class Slots : public Screen {
public:
    Slots(Group& parent, App& app) : Screen(parent, app) {
        addFrame(view, kCenter, {380, 270});
        addButton(view, {57, kCenter.y}, "back", looks::kArrow, [this] { goBack(); }).rotation = 180;

        // Counts the games that loaded, not the markers, so a slot whose files fail keeps the
        // notice away.
        int used = 0;
        // Three cards to a row, by whole-number division: slot 5 falls in the second column and
        // second row, at 260, 239.
        for (int slot : kSlots) {
            Group& card = view.add<Group>({139 + (slot - 1) % 3 * 121, 89 + (slot - 1) / 3 * 150});
            // A slot whose files do not load offers a new game, but keeps its marker in case they come back.
            const auto saved = game.myData.slotIsUsed(slot) ? myApp.files.loadSlot(slot) : std::nullopt;
            if (saved) {
                showSavedGame(card, slot, *saved);
                ++used;
            } else {
                showEmptySlot(card, slot);
            }
        }
        noticeFullSlots(used == kSlotCount);
    }

private:
    void goBack() override { myApp.gotoScene("home", kSlideLeft); }

    static Button& addCardButton(Group& card, int slot, Owner owner, Action action) {
        Button& button = card.add<Button>({}, "slot" + std::to_string(slot), kCardSize, std::move(action));
        button.setFace(ownerPicture("slot", owner), ownerPicture("slot", owner));
        return button;
    }

    void showSavedGame(Group& card, int slot, const loadsave::SavedGame& saved) {
        const Owner owner = saved.p[kPlayer].CH;
        // The button keeps its own copy of the saved game, since the one that the constructor
        // loaded is gone by the time of the tap.
        addCardButton(card, slot, owner, [this, slot, saved] { resumeGame(myApp, slot, saved); });
        addImage(card, {}, ownerPicture("s_player", owner), kSmallPortrait);
        addText(card, {0, -72}, saved.g.DST, {.size = fontsize - 6, .color = mycolor::get(owner), .maxWidth = 70});
        // The area to touch is 40 wide around a mark of 26, so that a finger finds it.
        addTouchArea(card, kDeleteMark, "delete" + std::to_string(slot), {40, 40},
                     [this, &card, slot] { askToDelete(card, slot); });
        addImage(card, kDeleteMark, kDeleteMarks[code(owner)], {26, 26});
    }

    void showEmptySlot(Group& card, int slot) {
        Button& button = addCardButton(card, slot, Owner::None, [this, slot] {
            // From here on the new game belongs to this slot: the character screen keeps what is
            // left in slot SLP and then saves the game. The level screen builds the rest of the
            // state.
            game.myData.SLP = slot;
            game.g = game_init::newGame();
            myApp.gotoScene("pickLevel", kSlideRight);
        });
        addText(button, {}, "New Game", {.size = fontsize + 2, .color = mycolor::kWhite});
    }

    // Only the marker changes; the files stay until the slot is used again.
    void askToDelete(Group& card, int slot) {
        showDialog(Question{
            .size = {260, 150},
            .text = "Are you sure you want to delete this game?",
            .secondLabel = "CANCEL",
            .onYes =
                [this, &card, slot] {
                    // Removes the old button and delete mark but not the card itself, so the
                    // reference stays good for the new content.
                    card.removeChildren();
                    showEmptySlot(card, slot);
                    game.myData.SL[slot] = kEmptySlotMarks.draw(game.dice);
                    // Without this the deleted game would be back in the list after a restart.
                    myApp.saveRoot();
                },
            .hides = {&view},
        });
    }

    // SMSG counts the showings. From 0, three visits with full slots show the notice, and the
    // third turns the count negative. It never rises again after that: only the sign matters, and
    // each later visit just draws another negative number.
    void noticeFullSlots(bool full) {
        int& showings = game.myData.SMSG;
        const bool due = full && showings >= 0;
        if (due) ++showings;
        if (showings < 0 || (due && showings >= kNoticeShowings)) showings = -game.dice.random(1, 10);
        // A visit without the notice ends here and saves nothing.
        if (!due) return;
        showDialog(Message{
            {300, 160},
            "All slots are filled. To start a new game, delete one of the saved games by tapping on the X button."});
        myApp.saveRoot();
    }
};

}  // namespace

void addSlots(App& myApp) { myApp.addScene<Slots>("newOrContinue"); }

}  // namespace qv
