/*
 * Measures and draws single lines of text with SDL_ttf. Widths come from one large face, scaled to
 * size 1; drawing opens a face per size, rounded to a quarter pixel. Widths and faces are kept for
 * reuse, and each store is emptied whole once full.
 */
#include "engine/sdl/font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <unordered_map>

namespace engine::sdl {
namespace {

constexpr int kMeasuringSize = 256;  // so large that whole pixels are exact enough
constexpr int kStepsPerPixel = 4;    // the library takes whole points, so we make a point a quarter pixel
constexpr std::size_t kMostFaces = 24;
constexpr std::size_t kMostWidths = 2048;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct Library {
    Library() {
        if (TTF_Init() != 0) fail("start the font library");
    }
    ~Library() { TTF_Quit(); }
};

Face open(const std::filesystem::path& file, int steps) {
    // At 72 dpi a point is one pixel; at 18 it is a quarter, so 50 steps give 12.5 pixels.
    constexpr int kDpi = 72 / kStepsPerPixel;
    Face face(TTF_OpenFontDPI(file.c_str(), steps, kDpi, kDpi), TTF_CloseFont);
    if (!face) fail("open the font");
    // Hinting would change the widths from one size to the next.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

}  // namespace

// The order of members matters: the library starts before `measuring` opens its face from `file`,
// and shuts down only after every face is closed.
struct Font::Faces {
    Library library;
    std::filesystem::path file;
    Face measuring = open(file, kMeasuringSize* kStepsPerPixel);
    std::map<int, Face> bySize;
    std::unordered_map<std::string, double> widths;
};

Font::Font(const std::filesystem::path& file) : faces_(new Faces{.file = file}) {}

Font::~Font() = default;

double Font::width(const std::string& text) {
    auto& widths = faces_->widths;
    if (const auto known = widths.find(text); known != widths.end()) return known->second;
    if (widths.size() >= kMostWidths) widths.clear();
    int pixels = 0;
    TTF_SizeUTF8(faces_->measuring.get(), text.c_str(), &pixels, nullptr);
    return widths[text] = static_cast<double>(pixels) / kMeasuringSize;
}

Font::Line Font::render(const std::string& text, double pixelSize) {
    auto& bySize = faces_->bySize;
    // 12.3 pixels become 49 steps, drawn at 12.25; the least is one pixel.
    const int steps = std::max(kStepsPerPixel, static_cast<int>(std::lround(pixelSize * kStepsPerPixel)));
    if (!bySize.contains(steps)) {
        if (bySize.size() >= kMostFaces) bySize.clear();
        bySize.emplace(steps, open(faces_->file, steps));
    }
    TTF_Font* face = bySize.at(steps).get();
    Owned<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}));
    // Where nothing was rendered, a blank pixel stands in, so `glyphs` is never null.
    return {glyphs ? std::move(glyphs) : makeSurface(1, 1), TTF_FontAscent(face)};
}

}  // namespace engine::sdl
