/*
 * Turns image files, lines of text and polygons into SDL textures and keeps them in one map under
 * string keys. Requests for the three kinds go through kept(), which runs the maker on a miss,
 * adds the bytes to a running total and stamps the entry with the current frame. beginFrame()
 * comes before a frame's drawing: it picks the image variant for the display scale, empties the
 * map if the density changes, and trims the least recently drawn entries. References handed out
 * earlier may be gone after that call.
 */
#include "engine/sdl/textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/coverage.h"

namespace engine::sdl {
namespace {

// In bytes, and multiplied by the density squared in trim(): 4 MiB at density 1, 16 MiB at density
// 2.
constexpr std::size_t kBudgetAtDensityOne = 4 << 20;
constexpr std::uint32_t kAlpha = 0xff000000;

std::size_t bytesOf(const Texture& texture) { return std::size_t{4} * texture.width * texture.height; }

// Counts on four-byte pixels and rows without padding, since the pitch is not looked at.
std::span<std::uint32_t> pixelsOf(SDL_Surface& surface) {
    return {static_cast<std::uint32_t*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

// Smooth scaling mixes a clear pixel's colour into its neighbours. In a file that colour is black, which would leave a
// dark fringe, so each clear pixel beside a shape takes the shape's colour.
void bleedEdges(SDL_Surface& surface) {
    const auto pixels = pixelsOf(surface);
    const std::ptrdiff_t count = std::ssize(pixels);
    const std::ptrdiff_t row = surface.w;
    for (std::ptrdiff_t at = 0; at < count; ++at) {
        if (pixels[at] & kAlpha) continue;
        for (std::ptrdiff_t beside : {at - 1, at + 1, at - row, at + row}) {
            // The alpha stays zero, so a pixel filled here is not taken for part of the shape when
            // its own neighbours are visited.
            if (beside >= 0 && beside < count && (pixels[beside] & kAlpha)) pixels[at] = pixels[beside] & ~kAlpha;
        }
    }
}

// Spreads from the middle across and down while the pixels are opaque, then draws in until the whole is.
std::array<int, 4> solidBox(SDL_Surface& surface) {
    const auto pixels = pixelsOf(surface);
    // Alpha is the top byte, so a pixel is fully opaque exactly when its value is at least kAlpha.
    const auto opaqueAt = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * surface.w + x] >= kAlpha; };
    const int midX = surface.w / 2;
    const int midY = surface.h / 2;
    if (!opaqueAt(midX, midY)) return {};
    std::array<int, 4> box{midX, midY, midX + 1, midY + 1};
    while (box[0] > 0 && opaqueAt(box[0] - 1, midY)) --box[0];
    while (box[2] < surface.w && opaqueAt(box[2], midY)) ++box[2];
    while (box[1] > 0 && opaqueAt(midX, box[1] - 1)) --box[1];
    while (box[3] < surface.h && opaqueAt(midX, box[3])) ++box[3];
    const auto whole = [&] {
        for (int y = box[1]; y < box[3]; ++y) {
            for (int x = box[0]; x < box[2]; ++x) {
                if (!opaqueAt(x, y)) return false;
            }
        }
        return true;
    };
    // The spread tested only the middle row and column. A 9 by 9 shape that lacks just its corner
    // pixels spreads to {0, 0, 9, 9} and draws in once, to {1, 1, 8, 8}. The middle pixel is
    // opaque, so this ends at that pixel at the latest.
    while (!whole()) {
        box = {std::min(box[0] + 1, midX), std::min(box[1] + 1, midY), std::max(box[2] - 1, midX + 1),
               std::max(box[3] - 1, midY + 1)};
    }
    return box;
}

}  // namespace

Texture makeTexture(SDL_Renderer* renderer, SDL_Surface& surface) {
    auto handle =
        own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
            "make a texture");
    SDL_UpdateTexture(handle.get(), nullptr, surface.pixels, surface.pitch);
    return madeTexture(std::move(handle), surface.w, surface.h);
}

Texture madeTexture(Owned<SDL_Texture> handle, int width, int height) {
    // Ids start at 1, which leaves 0 for a Texture that was never made.
    static std::uint64_t lastId = 0;
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    return {.handle = std::move(handle), .width = width, .height = height, .id = ++lastId};
}

// folder_ is declared before font_ and so is already set when the font's path is built from it.
// variants_ is a span, so the array behind it must outlive this object.
Textures::Textures(SDL_Renderer* renderer, std::filesystem::path assetFolder, const DisplaySettings& settings)
    : renderer_(renderer),
      folder_(std::move(assetFolder)),
      variants_(settings.variants),
      font_(folder_ / settings.fontFile) {}

void Textures::beginFrame(double displayScale) {
    ImageVariant wanted{"", 1, 0};
    for (const ImageVariant& variant : variants_) {
        // The last variant whose threshold is reached wins, so they must be listed by rising
        // fromScale.
        if (displayScale >= variant.fromScale) wanted = variant;
    }
    if (wanted.density != variant_.density) {
        entries_.clear();
        bytes_ = 0;
        variant_ = wanted;
    }
    // Before frame_ goes up, so that what the last frame drew still carries the current number and
    // is spared.
    trim();
    ++frame_;
}

void Textures::trim() {
    while (bytes_ > kBudgetAtDensityOne * variant_.density * variant_.density) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) return;  // all that is left is on the screen
        bytes_ -= bytesOf(oldest->second.texture);
        entries_.erase(oldest);
    }
}

const Texture& Textures::kept(const std::string& key, const std::function<Texture()>& make) {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        // A texture without a handle is kept too, at 0 bytes, so a picture that fails to load is
        // not read again at each draw.
        entry = entries_.emplace(key, Entry{make()}).first;
        bytes_ += bytesOf(entry->second.texture);
    }
    entry->second.lastFrame = frame_;
    return entry->second.texture;
}

const Texture* Textures::find(const std::string& key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return nullptr;
    // Finding an entry counts as drawing it, which protects it from the next trim.
    entry->second.lastFrame = frame_;
    return &entry->second.texture;
}

const Texture& Textures::picture(const std::string& file) {
    return kept(file, [&] { return loadPicture(file); });
}

Texture Textures::loadPicture(const std::string& file) const {
    std::filesystem::path path = folder_ / file;
    path.replace_filename(path.stem().string() + variant_.suffix + path.extension().string());
    const Owned<SDL_Surface> loaded(IMG_Load(path.c_str()));
    if (!loaded) return {};
    const auto surface = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert a picture");
    if (std::ranges::none_of(pixelsOf(*surface), [](std::uint32_t pixel) { return pixel & kAlpha; })) return {};
    const bool opaque = std::ranges::all_of(pixelsOf(*surface), [](std::uint32_t pixel) { return pixel >= kAlpha; });
    // Must come before the upload, which copies the pixels as they are then.
    if (!opaque) bleedEdges(*surface);

    Texture texture = makeTexture(renderer_, *surface);
    texture.opaque = opaque;
    texture.solid = solidBox(*surface);
    texture.density = variant_.density;
    return texture;
}

const Texture& Textures::text(const std::string& line, double pixelSize) {
    // Sizes are told apart to a hundredth of a pixel: 12.5 gives a key that starts with "1250 ".
    return kept(std::to_string(std::lround(pixelSize * 100)) + ' ' + line, [&] {
        const Font::Line rendered = font_.render(line, pixelSize);
        Texture texture = makeTexture(renderer_, *rendered.glyphs);
        texture.baseline = rendered.baseline;
        return texture;
    });
}

const Texture& Textures::polygon(std::span<const Point> corners, int width, int height) {
    std::string key = "polygon";
    for (Point corner : corners) {
        // Corners are told apart to a sixteenth of a pixel, so 2.5 becomes 40.
        for (double value : {corner.x, corner.y}) key.append(" ").append(std::to_string(std::lround(value * 16)));
    }
    return kept(key, [&] {
        const auto surface = makeSurface(width, height);
        // Coverage becomes the alpha over white: 128 gives 0x80ffffff. Clear pixels are white as
        // well, so smooth scaling leaves no dark fringe and bleedEdges() is not needed.
        std::ranges::transform(coverage(corners, width, height), pixelsOf(*surface).begin(),
                               [](std::uint32_t covered) { return covered << 24 | ~kAlpha; });
        Texture texture = makeTexture(renderer_, *surface);
        texture.solid = solidBox(*surface);
        return texture;
    });
}

bool Textures::hasPicture(const std::string& file) {
    const auto [entry, isNew] = existing_.try_emplace(file);
    // The disk is asked once for each name, and the answer stands for as long as this object
    // lives.
    if (isNew) entry->second = std::filesystem::exists(folder_ / file);
    return entry->second;
}

}  // namespace engine::sdl
