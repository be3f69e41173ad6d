#pragma once

#include <initializer_list>

namespace qv {

class App;

// Each registers the screens of the file that it is named after.
void addHome(App& myApp);
void addSlots(App& myApp);
void addNewGame(App& myApp);
void addRankOrder(App& myApp);
void addTurnOrder(App& myApp);
void addWinner(App& myApp);
void addEndings(App& myApp);

inline void addCoreScenes(App& myApp) {
    for (auto add : {addHome, addSlots, addNewGame, addRankOrder, addTurnOrder, addWinner, addEndings}) add(myApp);
}

}  // namespace qv
