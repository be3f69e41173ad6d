#pragma once

#include "core/kit/panel.h"

namespace qv {

inline constexpr ButtonLook kNotesLook{editSheet, 15, 16, {90, 34}};

// The player's own note on a product: a good, an average or a bad deal, perhaps at a certain price.
class NotesPanel : public Panel {
public:
    // `amount` is the price that stands in the editor. `onStored` is told whether the player changed anything.
    NotesPanel(Group& parent, Screen& host, Node& editor, int j, Money amount,
               std::function<void(bool changed)> onStored);

private:
    DealNote chosen() const { return myChoice == DealNote::None ? DealNote::Average : myChoice; }
    void savePrice(Money amount);
    void clear();
    void keepNote();
    void finish(bool changed);

    DealNote& note_;
    Money& savedPrice_;
    Money& price_;
    DealNote myChoice;
    std::function<void(bool)> onStored_;
};

}  // namespace qv
