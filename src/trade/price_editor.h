#pragma once

#include "core/kit/amount_picker.h"
#include "trade/product_info.h"

namespace qv {

struct PriceEditorOptions {
    const char* highPreset = "MORE";
    ProductPictureOptions picture;
    bool notesChime = false;  // a change made in the notes panel is heard
    Action onChange;          // the price or the note was stored
};

// Sets the player's price of one product, and the note kept with it. Its controls remove a tutorial bubble.
class PriceEditor : public Panel {
public:
    PriceEditor(Group& parent, Screen& host, int j, PriceEditorOptions options);

private:
    AmountPickerOptions pickerOptions();
    void showStoredFigures();
    void updateNote(Point at);
    void changeNotes();
    void setPrice();
    void stored();

    int product_;
    PriceEditorOptions options_;
    Group& figures_;
    AmountPicker& picker_;
};

}  // namespace qv
