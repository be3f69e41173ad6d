/*
 * Puts the game together on a platform. The constructor opens the save files, validates the saved
 * data and builds the app on top of both, then checks the card lists, registers the screens and
 * sends the player to the title. Observers are optional and hear of file writes and of errors that
 * the stage caught.
 */
#include "quarvelia.h"

#include <nlohmann/json.hpp>

#include "budgets/help.h"
#include "budgets/scenes.h"
#include "core/kit/debug_log.h"
#include "core/scenes/scenes.h"
#include "core/state/save_root.h"
#include "events/rules/chooser.h"
#include "events/rules/event_card.h"
#include "events/rules/rival_news.h"
#include "events/scenes/scenes.h"
#include "side/scenes.h"
#include "trade/scenes.h"

namespace qv {
namespace {

// The callbacks outlive this call. They hold config and system by reference, so both must live as
// long as the files, while onWrite is copied because the observers are a parameter of the
// constructor.
loadsave::SaveFiles openSaveFiles(engine::System& system, const Config& config, const Quarvelia::Observers& observers) {
    loadsave::SaveFiles files(system.documentsDirectory());
    files.onSaved = [&config, onWrite = observers.onWrite](const std::string& file) {
        debugLog(config, "ZUL: FILE SAVED " + file);
        if (onWrite) onWrite(file);
    };
    files.onLoaded = [&config](const std::string& file) { debugLog(config, "ZUL: FILE LOADED " + file); };
    files.holdFolder = [&system](const loadsave::OwnFolder& isOwn) {
        // Translates the engine's answer into the save code's own type. Held leaves the switch and
        // reaches the return below it.
        switch (system.holdDocumentsDirectory(isOwn)) {
            case engine::FolderHold::Held: break;
            case engine::FolderHold::Taken: return loadsave::FolderHold::Taken;
            case engine::FolderHold::Replaced: return loadsave::FolderHold::Replaced;
        }
        return loadsave::FolderHold::Held;
    };
    return files;
}

// Makes a quoted, escaped JSON string. With the replace handler, bytes that are not valid UTF-8
// become replacement characters; the default handler would throw, here in the middle of reporting
// another error.
std::string asJson(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Members are built in the order of the class: myDevice and files need config, myData needs files,
// and myApp needs them all.
Quarvelia::Quarvelia(engine::Platform platform, Config settings, Dice& dice, Observers observers)
    : config(std::move(settings)),
      myDevice(platform.system, config),
      files(openSaveFiles(platform.system, config, observers)),
      myData(ZUL_init::validate(files, dice)),
      myApp(platform, config, myDevice, Game(myData, dice), files, {endturn::checkevent, help::create}) {
    // A number given to two cards or two news items stops the game here, where no screen can swallow the error.
    endturn::listCards();
    listRivalNews();

    // An error ends the handler that raised it, never the game.
    platform.stage.onError = [this, onError = observers.onError](const std::string& message) {
        myApp.log("errorMessage = " + asJson(message));
        if (onError) onError(message);
    };

    addCoreScenes(myApp);
    addEventScenes(myApp);
    addTradeScenes(myApp);
    addBudgetScenes(myApp);
    addSideScenes(myApp);

    myApp.log("Quarvelia on " + platform.system.platformName() + ", " + platform.system.model());
    myApp.audio.resumeTheme();
    // The title can be asked for now that onError is set and the scenes are registered.
    platform.stage.run([this] { myApp.gotoScene("home", kFade); });
    myApp.logMemory();
}

}  // namespace qv
