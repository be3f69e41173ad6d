/*
 * Puts together what the screens share and carries out scene changes, saves and logging for them.
 * The constructor stacks the layers of the stage, and each save reports its outcome to noteSave(),
 * which decides whether the player hears of it.
 */
#include "core/kit/app.h"

#include <fmt/core.h>
#include <malloc.h>

#include "core/kit/debug_log.h"
#include "core/kit/widgets.h"

namespace qv {
namespace {

Group& addBackdrop(Group& root) {
    addImage(root, kCenter, "PNG/bg_main.png", config::kDisplay.bleed);
    Group& box = addFrame(root, kCenter, kTurnFrame);
    box.visible = false;
    return box;
}

}  // namespace

// The members are built in the order of their declaration, which matters twice: audio takes a
// reference into game, and each layer added to the root lies over those before it, from the
// backdrop up to the popup.
App::App(engine::Platform platform, const Config& settings, const Device& device, Game records,
         loadsave::SaveFiles& saveFiles, Services fromAbove)
    : config(settings),
      myDevice(device),
      stage(platform.stage),
      system(platform.system),
      game(records),
      files(saveFiles),
      services(std::move(fromAbove)),
      audio(platform.audio, game.myData, config.isApple),
      box(addBackdrop(stage.root())),
      scenes(stage.root().add<Group>()),
      effects(stage.root().add<Group>()),
      menu(stage.root().add<Group>(), *this),
      popup(stage.root().add<Group>(), doNext) {
    noteSave(files.failure().empty());  // start-up has written the save root
    files.onHeldBack = [this] { noteSave(false); };
}

void App::gotoScene(const std::string& name, SceneChange change, Params params) {
    scenes.gotoScene(name, change, std::move(params));
}

void App::goHome(SceneChange change) {
    audio.resumeTheme();
    gotoScene("home", change);
}

void App::saveAll() {
    // Both results are taken before they are combined; joining the calls with && would skip the
    // root whenever the slot failed.
    const bool slotSaved = files.saveSlot(game.myData);
    const bool rootSaved = files.saveRoot(game.myData);
    noteSave(slotSaved && rootSaved);
}

void App::noteSave(bool worked) {
    // Only the change from working to failing shows the notice: the outcomes fail, fail, success,
    // fail give two notices, not three.
    if (savingWorks_ && !worked) {
        popup.showNotice({300, 170}, fmt::format("The game could not be saved.\n{}.\n\nYou can play on, but your "
                                                 "progress may be lost.",
                                                 files.failure()));
    }
    savingWorks_ = worked;
}

void App::log(const std::string& line) const { debugLog(config, line); }

void App::logMemory() const {
    if (config.isReleaseBuild) return;
    // A double, so that the divisions keep their fraction: 1572864 bytes are logged as 1.500.
    constexpr double kMegabyte = 1 << 20;
    log(fmt::format("memory: heap {:.3f} MB, textures {:.3f} MB", mallinfo2().uordblks / kMegabyte,
                    stage.assets().textureMemory() / kMegabyte));
}

}  // namespace qv
