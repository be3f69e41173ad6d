/*
 * Lays a notice over a background picture on a stage, and runs a small window round that stage
 * until its loop returns.
 */
#include "engine/sdl/refusal.h"

#include "engine/alert.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/window.h"
#include "engine/shapes.h"
#include "engine/stage.h"

namespace engine::sdl {

void tellRefusal(Stage& stage, const Refusal& refusal, const std::string& background, Size bleed) {
    stage.root().add<Image>(stage.bounds().center(), Picture(background), bleed);
    showNotice(stage, refusal.title, refusal.message, requestQuit);
}

void showRefusal(const Refusal& refusal, const std::filesystem::path& assetFolder, DisplaySettings settings,
                 const std::string& background) {
    // Changes only this copy of the settings; the bleed stays as passed.
    settings.content = {400, 220};
    try {
        // The stage is built on the window's assets, so the window comes first.
        Window window(assetFolder, settings);
        Stage stage(settings.content, window.assets());
        tellRefusal(stage, refusal, background, settings.bleed);
        window.run(stage);
    } catch (const std::exception&) {
        // The line on the terminal is all there is.
    }
}

}  // namespace engine::sdl
