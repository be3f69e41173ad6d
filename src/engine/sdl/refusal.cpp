#include "engine/sdl/refusal.h"

#include "engine/alert.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/window.h"
#include "engine/shapes.h"
#include "engine/stage.h"

namespace engine::sdl {

void showRefusal(const Refusal& refusal, const std::filesystem::path& assetFolder, DisplaySettings settings,
                 const std::string& background) {
    settings.content = {400, 220};
    try {
        Window window(assetFolder, settings);
        Stage stage(settings.content, window.assets());
        stage.root().add<Image>(stage.bounds().center(), Picture(background), settings.bleed);
        showNotice(stage, refusal.title, refusal.message, requestQuit);
        window.run(stage);
    } catch (const std::exception&) {
        // The line on the terminal is all there is.
    }
}

}  // namespace engine::sdl
