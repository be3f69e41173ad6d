#pragma once

#include <initializer_list>

namespace qv {

class App;

// Each registers the screens of the file that it is named after.
void addSettings(App& myApp);
void addBestScores(App& myApp);
void addRatePrompt(App& myApp);
void addBrochures(App& myApp);

inline void addSideScenes(App& myApp) {
    for (auto add : {addSettings, addBestScores, addRatePrompt, addBrochures}) add(myApp);
}

}  // namespace qv
