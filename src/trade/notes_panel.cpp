/*
 * Lets the player mark a product as a good, average or bad deal and save a price with it. Tapping
 * a choice only sets myChoice and moves the highlight; note_, savedPrice_ and price_ wait for SAVE
 * PRICE, CLEAR or OK. Each of those buttons ends in finish, which closes the panel and then passes
 * on to onStored_ whether anything changed.
 */
#include "trade/notes_panel.h"

#include "trade/deal_notes.h"

namespace qv {
namespace {

// Codes count from 1, as in noteName, so Good sits at y 63, Average at 112 and Bad at 161.
Point placeOf(DealNote note) { return {kCenter.x, 14 + 49 * code(note)}; }

}  // namespace

NotesPanel::NotesPanel(Group& parent, Screen& host, Node& editor, int j, Money amount,
                       std::function<void(bool changed)> onStored)
    : Panel(parent, host, {.size = {266, 246}, .hides = {&editor}, .closeButton = looks::close(editSheet)}),
      note_(game.player.NT[j]),
      savedPrice_(game.player.PS[j]),
      price_(game.player.UP[j]),
      myChoice(note_),
      onStored_(std::move(onStored)) {
    Group& highlight = addFrame(*this, placeOf(chosen()), {168, 22}, 10);
    for (DealNote note : {DealNote::Good, DealNote::Average, DealNote::Bad}) {
        Button& choice = addTouchArea(*this, placeOf(note), noteName(note), {190, 45}, [this, &highlight, note] {
            myChoice = note;
            highlight.position = placeOf(note);
        });
        addText(choice, {}, noteName(note), {.size = fontsize + 5, .color = noteColor(note)});
    }

    addLabelButton(*this, {190, 220}, "SAVE PRICE", fontsize - 2, kNotesLook, [this, amount] { savePrice(amount); });
    addText(*this, {296, 220}, dollars(amount), {.size = fontsize + 4, .color = mycolor::kGrey, .maxWidth = 110});
    addLabelButton(*this, {190, 268}, "CLEAR", fontsize + 4, kNotesLook, [this] { clear(); });
    addLabelButton(*this, {296, 268}, "OK", fontsize + 4, looks::preset(editSheet), [this] { keepNote(); });
}

void NotesPanel::savePrice(Money amount) {
    // Has to come before the assignments, after which old and new values would no longer differ.
    const bool changed = note_ != chosen() || savedPrice_ != amount || price_ != amount;
    note_ = chosen();
    savedPrice_ = price_ = amount;
    finish(changed);
}

void NotesPanel::clear() {
    // Only the note and the saved price are cleared; price_ stays as it is. A saved price of 0
    // counts as none.
    const bool changed = note_ != DealNote::None || savedPrice_ > 0;
    note_ = DealNote::None;
    savedPrice_ = 0;
    finish(changed);
}

void NotesPanel::keepNote() {
    const bool changed = note_ != myChoice;
    note_ = chosen();
    finish(changed);
}

void NotesPanel::finish(bool changed) {
    close();
    onStored_(changed);
}

}  // namespace qv
