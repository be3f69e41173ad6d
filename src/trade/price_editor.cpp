/*
 * Lets the player edit one product's price with a picker and open the note kept with it. The
 * amount being edited stays in the picker until SET PRICE writes it to the player's record, while
 * the text lines show stored values. Both the price and the note path end in stored(), which
 * rebuilds those lines and then calls the host's onChange.
 */
#include "trade/price_editor.h"

#include "trade/deal_notes.h"
#include "trade/notes_panel.h"

namespace qv {
namespace {

constexpr TextStyle kFigure{.size = fontsize + 2, .color = mycolor::kGrey, .align = Align::Left, .maxWidth = 225};

}  // namespace

PriceEditor::PriceEditor(Group& parent, Screen& host, int j, PriceEditorOptions options)
    : Panel(parent, host,
            {.size = {346, 246},
             .hides = host.viewAndFrame(),
             .closeButton = looks::close(editSheet),
             .guardsClosing = true}),
      product_(j),
      options_(std::move(options)),
      figures_(add<Group>()),
      picker_(add<AmountPicker>({kCenter.x, 216}, screen, pickerOptions())) {
    // Set before addProductPicture, which copies the handler into its touch area. It replaces any
    // onTap that came with the options.
    options_.picture.onTap = [this] { screen.removeBubble(); };
    addProductPicture(*this, screen, j, options_.picture);
    showStoredFigures();
    picker_.setAmount(game.player.UP[j]);
    addLabelButton(*this, {174, 270}, "NOTES", fontsize + 4, kNotesLook, [this] { changeNotes(); });
    addLabelButton(*this, {293, 270}, "SET PRICE", fontsize + 4, looks::confirm(editSheet), [this] { setPrice(); });
}

// Runs while picker_ is being initialised, so it may read product_ and options_, which are
// declared earlier, but not picker_ itself.
AmountPickerOptions PriceEditor::pickerOptions() {
    // Asked at each tap, because saving a note changes them.
    const auto preset = [this](int which) { return [this, which] { return pricePresets(game, product_)[which]; }; };
    return {
        .presets = {{{"LESS", preset(0)}, {"MID", preset(1)}, {options_.highPreset, preset(2)}}},
        .stepDown = priceDown,
        .stepUp = priceUp,
        .pad = {editSheet, {{kHighestPrice, {220, 100}, "Sorry, the price must be below $100,000."}}},
        .onAdjust = [this] { screen.removeBubble(); },
    };
}

// They tell what is stored, never the amount that is being edited.
void PriceEditor::showStoredFigures() {
    figures_.removeChildren();
    addText(figures_, {192, 57}, "Store Price: " + dollars(game.player.UP[product_]), kFigure);
    addText(figures_, {192, 84}, estimateLine(game, product_), kFigure);
    updateNote({192, 111});
}

void PriceEditor::updateNote(Point at) {
    const DealNote note = game.player.NT[product_];
    const Money savedPrice = game.player.PS[product_];
    if (note == DealNote::None) {
        addText(figures_, at, "My Notes: No Comment", kFigure);
    } else if (savedPrice > 0) {
        addText(figures_, at, noteName(note) + ": " + dollars(savedPrice), kFigure).color = noteColor(note);
    } else {
        // The label is measured so that the name, in its own colour and size, follows it with a
        // gap of 5: a label 60 wide puts the name at x = 192 + 65 = 257.
        const double labelWidth = addText(figures_, at, "My Notes:", kFigure).bounds().w;
        addText(figures_, at + Point{labelWidth + 5, 0}, noteName(note),
                {.size = fontsize + 3, .color = noteColor(note), .align = Align::Left});
    }
}

void PriceEditor::changeNotes() {
    screen.removeBubble();
    // The panel gets the amount in the picker, which may not have been set as the price yet. The
    // lines are rebuilt whether or not anything changed; only the chime depends on that.
    screen.open<NotesPanel>(*this, product_, picker_.amount(), [this](bool changed) {
        if (changed && options_.notesChime) screen.myApp.audio.play(Sound::prip);
        stored();
    });
}

void PriceEditor::setPrice() {
    // An unchanged amount closes the panel without sound or onChange.
    if (game.player.UP[product_] != picker_.amount()) {
        screen.myApp.audio.play(Sound::prip);
        game.player.UP[product_] = picker_.amount();
        stored();
    }
    close();
}

void PriceEditor::stored() {
    showStoredFigures();
    if (options_.onChange) options_.onChange();
}

}  // namespace qv
