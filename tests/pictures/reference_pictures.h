// Frames compared with the reference pictures kept beside the tests, and drawn anew when the screens change on purpose.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/handles.h"

namespace qv::test {

// Glyph edges may come out smoothed a little differently, and nothing else may differ. A pixel is off where one of
// its channels differs by more than the slack; a frame matches while no more than the share of its pixels is off.
inline constexpr int kChannelSlack = 8;  // of 255
inline constexpr double kMostOff = 1.0 / 5000;

class ReferencePictures {
public:
    explicit ReferencePictures(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Nothing when the frame matches the reference of that name. Otherwise it says how they differ, after it has
    // written the frame as "<name>.actual.png" and a picture of the difference as "<name>.diff.png" beside it.
    std::optional<std::string> check(const std::string& name, const SDL_Surface& frame) const;
    // Makes the frame the reference where it no longer matches, keeping a picture of the difference. Says which
    // changed, or nothing when none did.
    std::optional<std::string> redraw(const std::string& name, const SDL_Surface& frame) const;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path pathOf(const std::string& name, const char* kind = "") const {
        return folder_ / (name + kind + ".png");
    }

private:
    struct Comparison {
        double shareOff = 1;
        engine::sdl::Owned<SDL_Surface> picture;  // the reference faint, and the pixels off in red
    };

    // Nothing when there is no reference of that name.
    std::optional<Comparison> compare(const std::string& name, const SDL_Surface& frame) const;

    std::filesystem::path folder_;
};

}  // namespace qv::test
