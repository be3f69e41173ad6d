#include "core/state/save_root.h"

#include "core/state/game_init.h"

namespace qv::ZUL_init {
namespace {

// The keys not named here have their start values already.
SaveRoot completed(const loadsave::FoundRoot& found, Dice& dice) {
    SaveRoot myData = found.myData;
    if (!found.keys.contains("SL")) {
        for (int& marker : myData.SL) marker = kEmptySlotMarks.draw(dice);
    }
    if (!found.keys.contains("g")) myData.g = game_init::newGame();
    if (!found.keys.contains("p")) myData.p = game_init::player(myData.g, Level::None, dice);
    return myData;
}

bool knowsItsGames(const loadsave::FoundRoot& found) {
    return found.keys.contains("SL") && found.keys.contains("SLP") && found.keys.contains("GP");
}

// Lists every game that the slot files still hold. The player then counts as past the first game, since the tutorial
// would start in slot 1 without asking.
void recoverSlots(SaveRoot& myData, loadsave::SaveFiles& files, Dice& dice) {
    int first = 0;
    for (int slot : kSlots) {
        if (!files.loadSlot(slot)) continue;
        if (!myData.slotIsUsed(slot)) myData.SL[slot] = kUsedSlotMarks.draw(dice);
        if (first == 0) first = slot;
    }
    if (first == 0) return;
    myData.SLP = first;
    myData.GP = 2;
}

}  // namespace

SaveRoot userData(Dice& dice) { return completed({}, dice); }

SaveRoot validate(loadsave::SaveFiles& files, Dice& dice) {
    const loadsave::FoundRoot found = files.loadRoot();
    SaveRoot myData = completed(found, dice);
    if (!knowsItsGames(found)) recoverSlots(myData, files, dice);
    files.saveRoot(myData);
    return myData;
}

}  // namespace qv::ZUL_init
