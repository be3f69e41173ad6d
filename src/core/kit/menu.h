#pragma once

#include "core/kit/town_map.h"

namespace qv {

class App;

// The town map as the menu of the player's turn. It belongs to no screen, and slides in over whichever is shown.
class Menu {
public:
    Menu(Group& layer, App& app) : layer_(layer), myApp(app) {}

    // Builds the map for the open game, parked off the screen.
    void create();
    void show();
    void remove();

private:
    void slideClose(Action whenParked = nullptr);
    void changePlace(const std::string& scene);
    void checkSave(const std::string& scene);
    void changeHome();
    void askToEndTurn();
    void endTurn();

    Group& layer_;
    App& myApp;
    Ref<TownMap> map_;
    Ref<Node> open_;  // exists while the map is open, and owns all that must end when it closes
};

}  // namespace qv
