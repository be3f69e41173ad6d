#pragma once

#include <initializer_list>

namespace qv {

class App;

// Each registers the screen of the file that it is named after.
void addBank(App& myApp);
void addBuilding(App& myApp);
void addInsurance(App& myApp);
void addLabor(App& myApp);
void addMarketing(App& myApp);
void addTips(App& myApp);

inline void addBudgetScenes(App& myApp) {
    for (auto add : {addBank, addBuilding, addInsurance, addLabor, addMarketing, addTips}) add(myApp);
}

}  // namespace qv
