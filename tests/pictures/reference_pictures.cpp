/*
 * Holds a drawn frame against its stored PNG pixel by pixel, and either reports the difference or
 * stores the frame as the new reference. Both check and redraw go through compare, whose result
 * has three cases: nothing where no reference loads, a comparison without a picture where the
 * sizes differ, and a share with a picture otherwise. They rule out the first two before they use
 * the picture.
 */
#include "pictures/reference_pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <span>

namespace qv::test {
namespace {

using engine::sdl::Owned;

// In the frame's own format: red, green and blue from the top, the top byte unused.
Owned<SDL_Surface> load(const std::filesystem::path& file) {
    const Owned<SDL_Surface> picture(IMG_Load(file.c_str()));
    if (!picture) return nullptr;
    return Owned<SDL_Surface>(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB888, 0));
}

template <typename Pixel>
std::span<Pixel> row(auto& surface, int y) {
    // The pitch is in bytes and may include padding, so it is divided by the four bytes of a pixel
    // to step whole rows; the span covers only the width.
    return {static_cast<Pixel*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4),
            static_cast<std::size_t>(surface.w)};
}

bool isOff(std::uint32_t seen, std::uint32_t kept) {
    for (int shift : {16, 8, 0}) {
        // The channels become signed before the subtraction, so that a darker pixel gives a small
        // negative difference and not a huge one: 100 against 108 passes, 100 against 109 is off.
        if (std::abs(static_cast<int>(seen >> shift & 255) - static_cast<int>(kept >> shift & 255)) > kChannelSlack)
            return true;
    }
    return false;
}

// A pixel of the reference in grey at a third of its brightness, so that the red of the pixels off stands out.
std::uint32_t faint(std::uint32_t kept) {
    // The sum over 9 is the mean over 3: white gives 765 / 9 = 85.
    const std::uint32_t grey = ((kept >> 16 & 255) + (kept >> 8 & 255) + (kept & 255)) / 9;
    return 0xff000000 | grey << 16 | grey << 8 | grey;
}

void save(const SDL_Surface& picture, const std::filesystem::path& file) {
    if (IMG_SavePNG(const_cast<SDL_Surface*>(&picture), file.c_str()) != 0) engine::sdl::fail("write a picture");
}

std::string percent(double share) { return fmt::format("{:.3f}%", 100 * share); }

}  // namespace

std::optional<ReferencePictures::Comparison> ReferencePictures::compare(const std::string& name,
                                                                        const SDL_Surface& frame) const {
    const auto reference = load(pathOf(name));
    if (!reference) return std::nullopt;
    // The default share of 1 is over the limit, so a frame of another size never matches.
    if (reference->w != frame.w || reference->h != frame.h) return Comparison{};

    auto picture = engine::sdl::makeSurface(frame.w, frame.h);
    long off = 0;
    for (int y = 0; y < frame.h; ++y) {
        const auto seen = row<const std::uint32_t>(frame, y);
        const auto kept = row<const std::uint32_t>(*reference, y);
        const auto out = row<std::uint32_t>(*picture, y);
        for (int x = 0; x < frame.w; ++x) {
            const bool wrong = isOff(seen[x], kept[x]);
            off += wrong;
            out[x] = wrong ? 0xffff0000 : faint(kept[x]);
        }
    }
    return Comparison{static_cast<double>(off) / (static_cast<double>(frame.w) * frame.h), std::move(picture)};
}

std::optional<std::string> ReferencePictures::check(const std::string& name, const SDL_Surface& frame) const {
    const auto comparison = compare(name, frame);
    // At 1920 x 1080 the limit is 414.72 pixels, so 414 off still match and 415 do not.
    if (comparison && comparison->shareOff <= kMostOff) return std::nullopt;

    const auto actual = pathOf(name, ".actual");
    save(frame, actual);
    if (!comparison) return fmt::format("{} has no reference; the frame is {}", name, actual.string());
    if (!comparison->picture) {
        return fmt::format("{} is {} x {}, unlike its reference; the frame is {}", name, frame.w, frame.h,
                           actual.string());
    }
    const auto diff = pathOf(name, ".diff");
    save(*comparison->picture, diff);
    return fmt::format("{}: {} of the pixels are off, more than {}; the frame is {}, the difference {}", name,
                       percent(comparison->shareOff), percent(kMostOff), actual.string(), diff.string());
}

std::optional<std::string> ReferencePictures::redraw(const std::string& name, const SDL_Surface& frame) const {
    const auto comparison = compare(name, frame);
    if (comparison && comparison->shareOff <= kMostOff) return std::nullopt;

    // The old reference is overwritten only after compare has read it; the difference is a surface
    // of its own and can be saved afterwards.
    save(frame, pathOf(name));
    if (!comparison) return "new " + name;
    if (!comparison->picture) return fmt::format("changed {}: now {} x {}", name, frame.w, frame.h);
    const auto diff = pathOf(name, ".diff");
    save(*comparison->picture, diff);
    return fmt::format("changed {}: {} of the pixels; see {}", name, percent(comparison->shareOff), diff.string());
}

}  // namespace qv::test
