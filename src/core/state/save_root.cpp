#include "core/state/save_root.h"

#include <algorithm>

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

// Whether the save root may have lost sight of the games in the slots: it was made afresh, or it has no open slot, so
// that the next game would be the tutorial in slot 1. Only when the first game went bankrupt is that the way on.
bool mayHaveLostItsGames(const loadsave::FoundRoot& found, const SaveRoot& myData) {
    if (!found.keys.contains("SL") || !found.keys.contains("SLP") || !found.keys.contains("GP")) return true;
    const bool firstGameWentBankrupt = myData.GP == 0 && myData.slotIsUsed(1);
    return myData.SLP == 0 && !firstGameWentBankrupt;
}

// Lists every game that the slot files still hold, and counts each as a game started. The player then counts as past
// the first game too, since the tutorial would start in slot 1 without asking.
void recoverSlots(SaveRoot& myData, loadsave::SaveFiles& files, Dice& dice) {
    int first = 0;
    int listed = 0;
    for (int slot : kSlots) {
        if (!files.loadSlot(slot)) continue;
        if (!myData.slotIsUsed(slot)) myData.SL[slot] = kUsedSlotMarks.draw(dice);
        if (first == 0) first = slot;
        ++listed;
    }
    if (first == 0) return;
    myData.SLP = first;
    myData.GP = std::max({myData.GP, listed, 2});
}

}  // namespace

SaveRoot userData(Dice& dice) { return completed({}, dice); }

SaveRoot validate(loadsave::SaveFiles& files, Dice& dice) {
    const loadsave::FoundRoot found = files.loadRoot();
    SaveRoot myData = completed(found, dice);
    if (mayHaveLostItsGames(found, myData)) recoverSlots(myData, files, dice);
    files.saveRoot(myData);
    return myData;
}

}  // namespace qv::ZUL_init
