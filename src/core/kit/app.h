#pragma once

#include "core/kit/device.h"
#include "core/kit/help_topic.h"
#include "core/kit/jukebox.h"
#include "core/kit/menu.h"
#include "core/kit/popup.h"
#include "core/rules/end_of_turn.h"
#include "core/state/loadsave.h"
#include "engine/stage.h"

namespace qv {

class App;

// What the core needs from the folders above it.
struct Services {
    EventChooser checkevent;
    // Slides the help panel in as a node of `parent`, and gives that node, which is removed once it has slid out.
    std::function<Node&(App& myApp, Group& parent, HelpTopic topic)> openHelp;
};

// All that the screens share and that is never saved.
class App {
public:
    App(engine::Platform platform, const Config& settings, const Device& device, Game records,
        loadsave::SaveFiles& saveFiles, Services fromAbove);

    const Config& config;
    const Device& myDevice;
    engine::Stage& stage;
    engine::System& system;
    Game game;
    loadsave::SaveFiles& files;
    const Services services;

    Jukebox audio;
    BackHooks doNext;
    double temp = 0;  // handed from one event card to its follow-up

    // What stands on the stage over the background, bottom to top.
    Group& box;  // the frame behind the screens of the player's turn
    engine::SceneManager scenes;
    Group& effects;  // for particles that do not move with their screen
    Menu menu;
    Popup popup;

    // Registers a screen that is built as S(parent, myApp), or as S(parent, myApp, params).
    template <typename S>
    void addScene(const std::string& name) {
        scenes.add(name, [this](Group& layer, const Params& params) -> engine::Scene& {
            if constexpr (std::is_constructible_v<S, Group&, App&, const Params&>) {
                return layer.add<S>({}, *this, params);
            } else {
                return layer.add<S>({}, *this);
            }
        });
    }

    void gotoScene(const std::string& name, SceneChange change, Params params = {});
    // To the title screen, with the theme playing.
    void goHome(SceneChange change);

    // The game goes on whether or not a write succeeds. The player is told of a failure once, and again only after a
    // save has worked in between. A load or a new game's keeping that had to leave the folder alone is told so too.
    void saveRoot() { noteSave(files.saveRoot(game.myData)); }
    void saveSlot() { noteSave(files.saveSlot(game.myData)); }
    void saveAll();

    // Only the debug build writes a log.
    void log(const std::string& line) const;
    void logMemory() const;

private:
    void noteSave(bool worked);

    bool savingWorks_ = true;
};

}  // namespace qv
