#pragma once

#include <initializer_list>

namespace qv {

class App;

// Each registers the screens of the file that it is named after.
void addEventCards(App& myApp);
void addRivalCard(App& myApp);
void addTaxCard(App& myApp);
void addAuction(App& myApp);
void addResultCards(App& myApp);

inline void addEventScenes(App& myApp) {
    for (auto add : {addEventCards, addRivalCard, addTaxCard, addAuction, addResultCards}) add(myApp);
}

}  // namespace qv
