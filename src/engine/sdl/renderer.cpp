#include "engine/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/stage.h"

namespace engine::sdl {
namespace {

// The nudge keeps an edge that lies on a half pixel from falling either way by rounding errors.
double nearestPixel(double value) { return std::floor(value + 0.501); }

// Each edge is rounded by itself, so that shapes which touch leave no seam.
Bounds snapped(const Bounds& bounds) {
    const double x = nearestPixel(bounds.x);
    const double y = nearestPixel(bounds.y);
    return {x, y, nearestPixel(bounds.right()) - x, nearestPixel(bounds.bottom()) - y};
}

SDL_Rect toRect(const Bounds& whole) {
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.w), static_cast<int>(whole.h)};
}

SDL_FRect toFloats(const SDL_Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h)};
}

Uint8 toByte(double share) { return static_cast<Uint8>(std::clamp(share, 0.0, 1.0) * 255 + 0.5); }

std::uint32_t packed(Color color) {
    return std::uint32_t{toByte(color.r)} << 24 | toByte(color.g) << 16 | toByte(color.b) << 8 | toByte(color.a);
}

Uint8 channel(std::uint32_t color, int shift) { return static_cast<Uint8>(color >> shift & 255); }

// Turns are drawn in steps of this many degrees, so that a turning picture is made once for each.
constexpr double kTurnStep = 3;
// How often a turned picture may be halved before it is turned, for a small copy.
constexpr int kMostHalvings = 4;
// Where the rectangles that changed add up to more than this share of the output, it is drawn whole.
constexpr double kMostChanged = 0.5;
// Where the output forgets each frame, a change smaller than this share of it is taken to be cheaper drawn again than
// the whole frame; only above it are the two weighed.
constexpr double kWorthWeighing = 0.25;
// More separate rectangles than this are sent as the one round them all.
constexpr std::size_t kMostAreas = 64;
// Of the opaque steps in an area, this many of the largest are asked whether they hide a step beneath.
constexpr std::size_t kMostCovers = 16;
// A step left in more pieces than this by what covers it is drawn as it is.
constexpr std::size_t kMostPieces = 16;

using Area = std::array<int, 4>;

Area areaOf(const Bounds& whole) {
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.right()),
            static_cast<int>(whole.bottom())};
}
Area meet(const Area& a, const Area& b) {
    return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
}
Area join(const Area& a, const Area& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}
bool isEmpty(const Area& a) { return a[2] <= a[0] || a[3] <= a[1]; }

// Adds to `left` the parts of `piece` outside `cover`: at most one above, one below and one on either side.
void uncovered(const Area& piece, const Area& cover, std::vector<Area>& left) {
    const Area hidden = meet(piece, cover);
    if (isEmpty(hidden)) {
        if (!isEmpty(piece)) left.push_back(piece);
        return;
    }
    for (const Area& part :
         {Area{piece[0], piece[1], piece[2], hidden[1]}, Area{piece[0], hidden[3], piece[2], piece[3]},
          Area{piece[0], hidden[1], hidden[0], hidden[3]}, Area{hidden[2], hidden[1], piece[2], hidden[3]}}) {
        if (!isEmpty(part)) left.push_back(part);
    }
}
double pixelsIn(const Area& a) { return static_cast<double>(a[2] - a[0]) * (a[3] - a[1]); }
SDL_Rect rectOf(const Area& a) { return {a[0], a[1], a[2] - a[0], a[3] - a[1]}; }

// Two rectangles become the one round both where that is no larger than the two. Those that still overlap are each
// drawn whole, which costs the overlap twice but gives the same pixels.
std::vector<Area> merged(std::vector<Area> areas) {
    std::erase_if(areas, isEmpty);
    const auto worthJoining = [](const Area& a, const Area& b) {
        return pixelsIn(join(a, b)) <= pixelsIn(a) + pixelsIn(b);
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t k = 0; k < areas.size(); ++k) {
            for (std::size_t j = k + 1; j < areas.size(); ++j) {
                if (!worthJoining(areas[k], areas[j])) continue;
                areas[k] = join(areas[k], areas[j]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                j = k;
            }
        }
    }
    if (areas.size() > kMostAreas) {
        Area round = areas.front();
        for (const Area& area : areas) round = join(round, area);
        areas = {round};
    }
    return areas;
}

// Where the opaque part of a texture lands when its `source` is copied to `target`, mirrored as `flip` says. Scaling
// blurs the edges, so then it is taken a pixel in.
Area coverOf(const Area& solid, const SDL_Rect& source, const SDL_Rect& target, int flip) {
    const Area inSource = meet(solid, {source.x, source.y, source.x + source.w, source.y + source.h});
    if (isEmpty(inSource) || source.w <= 0 || source.h <= 0) return {};
    const double across = static_cast<double>(target.w) / source.w;
    const double down = static_cast<double>(target.h) / source.h;
    double left = (inSource[0] - source.x) * across, right = (inSource[2] - source.x) * across;
    double top = (inSource[1] - source.y) * down, bottom = (inSource[3] - source.y) * down;
    if (flip & SDL_FLIP_HORIZONTAL) std::tie(left, right) = std::pair(target.w - right, target.w - left);
    if (flip & SDL_FLIP_VERTICAL) std::tie(top, bottom) = std::pair(target.h - bottom, target.h - top);
    const int inset = target.w == source.w && target.h == source.h ? 0 : 1;
    return {target.x + static_cast<int>(std::ceil(left)) + inset, target.y + static_cast<int>(std::ceil(top)) + inset,
            target.x + static_cast<int>(std::floor(right)) - inset,
            target.y + static_cast<int>(std::floor(bottom)) - inset};
}

template <typename T>
void mix(std::size_t& seed, T value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
}

Bounds wholeOf(const Texture& texture) { return Bounds::anchored({texture.width, texture.height}, {0, 0}); }

// Drawing on a clear ground leaves colours multiplied by their alpha, which is undone here as the mask is applied.
Uint32 applyMask(Uint32 pixel, Uint32 mask) {
    const Uint32 alpha = pixel >> 24;
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) {
        return std::min<Uint32>((pixel >> shift & 255) * 255 / alpha, 255) << shift;
    };
    const Uint32 color = alpha == 255 ? pixel & 0xffffff : channel(16) | channel(8) | channel(0);
    return alpha * (mask >> 24) / 255 << 24 | color;
}

// A picture turned `angle` degrees clockwise about its centre, mirrored first as `flip` says, in the middle of a
// clear ground of the given size. Each pixel mixes the four nearest of the picture, weighed by their alpha so that
// clear pixels leave no dark fringe; a clear pixel at the edge takes the colour of the picture beside it, for what
// scales it later.
Owned<SDL_Surface> turned(const SDL_Surface& from, double angle, int flip, int width, int height) {
    // The picture, mirrored, in a clear frame one pixel wide, so that every pixel has four neighbours to mix.
    const int wide = from.w + 2;
    std::vector<Uint32> framed(static_cast<std::size_t>(wide) * (from.h + 2));
    for (int y = 0; y < from.h; ++y) {
        const auto* row = static_cast<const Uint32*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * (from.pitch / 4);
        const int line = flip & SDL_FLIP_VERTICAL ? from.h - 1 - y : y;
        Uint32* out = framed.data() + static_cast<std::ptrdiff_t>(line + 1) * wide + 1;
        if (flip & SDL_FLIP_HORIZONTAL) {
            std::reverse_copy(row, row + from.w, out);
        } else {
            std::copy(row, row + from.w, out);
        }
    }
    auto to = makeSurface(width, height);
    // Positions in the frame in 65536ths of a pixel, counted between the centres of its pixels.
    constexpr double kOne = 65536;
    const double cosine = std::cos(radians(angle));
    const double sine = std::sin(radians(angle));
    const auto stepX = static_cast<std::int64_t>(std::lround(cosine * kOne));  // along a row of the result
    const auto stepY = static_cast<std::int64_t>(std::lround(-sine * kOne));
    const std::int64_t limitX = std::int64_t{from.w + 1} << 16;
    const std::int64_t limitY = std::int64_t{from.h + 1} << 16;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint32*>(to->pixels) + static_cast<std::ptrdiff_t>(y) * (to->pitch / 4);
        const double down = y + 0.5 - height / 2.0;
        const double across = 0.5 - width / 2.0;
        auto u = static_cast<std::int64_t>(std::lround((across * cosine + down * sine + from.w / 2.0 + 0.5) * kOne));
        auto v = static_cast<std::int64_t>(std::lround((down * cosine - across * sine + from.h / 2.0 + 0.5) * kOne));
        // Only the pixels between where the row enters the frame and where it leaves need looking at.
        double first = 0, last = width;
        const auto within = [&](std::int64_t start, std::int64_t step, std::int64_t limit) {
            if (step == 0) {
                if (start < 0 || start >= limit) last = 0;
                return;
            }
            const double a = static_cast<double>(-start) / static_cast<double>(step);
            const double b = static_cast<double>(limit - start) / static_cast<double>(step);
            first = std::max(first, std::min(a, b));
            last = std::min(last, std::max(a, b));
        };
        within(u, stepX, limitX);
        within(v, stepY, limitY);
        const int begin = std::clamp(static_cast<int>(std::floor(first)) - 1, 0, width);
        const int end = std::clamp(static_cast<int>(std::ceil(last)) + 1, begin, width);
        u += begin * stepX;
        v += begin * stepY;
        for (int x = begin; x < end; ++x, u += stepX, v += stepY) {
            if (u < 0 || v < 0 || u >= limitX || v >= limitY) continue;
            const Uint32* near = framed.data() + (v >> 16) * wide + (u >> 16);
            const Uint32 taps[4] = {near[0], near[1], near[wide], near[wide + 1]};
            const auto right = static_cast<Uint32>(u >> 8 & 255);
            const auto lower = static_cast<Uint32>(v >> 8 & 255);
            const Uint32 weights[4] = {(256 - right) * (256 - lower), right * (256 - lower), (256 - right) * lower,
                                       right * lower};
            if ((taps[0] & taps[1] & taps[2] & taps[3]) >= 0xff000000) {
                // Opaque all round: a plain mix.
                Uint32 red = 0, green = 0, blue = 0;
                for (int k = 0; k < 4; ++k) {
                    red += weights[k] * (taps[k] >> 16 & 255);
                    green += weights[k] * (taps[k] >> 8 & 255);
                    blue += weights[k] * (taps[k] & 255);
                }
                row[x] = 0xff000000 | (red + 32768) >> 16 << 16 | (green + 32768) >> 16 << 8 | (blue + 32768) >> 16;
                continue;
            }
            std::uint64_t alpha = 0, red = 0, green = 0, blue = 0;
            Uint32 seen = 0;  // a colour of the picture's, where all four are clear
            for (int k = 0; k < 4; ++k) {
                if (taps[k] == 0) continue;
                seen = taps[k];
                const std::uint64_t weight = std::uint64_t{taps[k] >> 24} * weights[k];
                alpha += weight;
                red += weight * (taps[k] >> 16 & 255);
                green += weight * (taps[k] >> 8 & 255);
                blue += weight * (taps[k] & 255);
            }
            if (alpha < 32768) {
                row[x] = seen & 0xffffff;
                continue;
            }
            const float share = 1.0F / static_cast<float>(alpha);
            const auto byte = [&](std::uint64_t sum) {
                return static_cast<Uint32>(static_cast<float>(sum) * share + 0.5F);
            };
            row[x] = static_cast<Uint32>((alpha + 32768) >> 16) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
        }
    }
    return to;
}

}  // namespace

Renderer::Renderer(Owned<SDL_Renderer> renderer, const std::filesystem::path& assetFolder,
                   const DisplaySettings& settings)
    : renderer_(std::move(renderer)),
      settings_(settings),
      textures_(renderer_.get(), assetFolder, settings),
      backBuffer_(renderer_.get()) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    keeps_ = software_ || backBuffer_;
}

Size Renderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Transform Renderer::letterbox() const {
    const Size output = outputSize();
    const Size content = settings_.content;
    const double scale = std::min(output.w / content.w, output.h / content.h);
    const Point corner{std::floor((output.w - content.w * scale) / 2), std::floor((output.h - content.h * scale) / 2)};
    return Transform::place(corner, 0, scale, scale);
}

Point Renderer::locate(Point share) const {
    const Size output = outputSize();
    return letterbox().inverse()(Point{share.x * output.w, share.y * output.h});
}

void Renderer::render(const Stage& stage) {
    toPixels_ = letterbox();
    textures_.beginFrame(toPixels_.a);
    frameTextures_.clear();
    steps_.clear();
    askedBefore_ = std::exchange(asked_, {});

    const Size size = outputSize();
    report_ = {0, size.w * size.h};
    const Bounds output = Bounds::anchored(size, {0, 0});
    const Bounds bleed =
        snapped((toPixels_ * Transform::place(stage.bounds().center()))(Bounds::anchored(settings_.bleed)));
    setClip(output);
    fill(output, settings_.barColor);
    setClip(bleed.clippedTo(output));
    stage.draw(*this);

    // An output that does not keep what was drawn on it has the frame kept in a texture, copied out whole. The texture
    // is made for the second frame at a size, so that a screen drawn once needs none.
    const bool sameSize = size.w == drawnSize_.w && size.h == drawnSize_.h;
    if (!sameSize) canvas_.reset();
    if (!keeps_ && sameSize && !whole_ && !canvas_) {
        canvas_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        static_cast<int>(size.w), static_cast<int>(size.h)));
        canvasHolds_ = false;
    }
    // The last frame's steps tell what changed since, wherever that frame was drawn.
    const bool comparable = !whole_ && sameSize;
    const bool kept = comparable && (keeps_ || (canvas_ && canvasHolds_));
    std::vector<Area> areas = comparable ? changedAreas() : std::vector{areaOf(output)};
    double changed = 0;
    for (const Area& area : areas) changed += pixelsIn(area);
    bool straight = false;  // drawn whole on the output, without the texture
    if (keeps_) {
        // Where most of the screen changes, drawing it once is cheaper.
        straight = changed > report_.area * kMostChanged;
    } else if (canvas_ && comparable && changed > report_.area * kWorthWeighing) {
        // Drawing again what changed costs the texture's copy to the output besides; where that is more than drawing
        // the whole frame, as where much moves over a still picture with little beneath, the frame is drawn straight.
        double again = report_.area;
        for (const Area& area : areas) again += play(area, false);
        straight = play(areaOf(output), false) <= again;
    }
    if (straight || !kept) areas = {areaOf(output)};
    canvasHolds_ = canvas_ && !straight;
    if (canvasHolds_) SDL_SetRenderTarget(renderer_.get(), canvas_.get());
    for (const Area& area : areas) play(area);
    whole_ = false;
    present(areas);
    approximate_ = std::ranges::any_of(steps_, &Step::approximate);
    before_ = std::move(steps_);
    steps_.clear();
    drawnSize_ = size;
}

// Steps that are the same and in the same order in both frames leave their pixels as they were, unless a step that
// differs shares them. So only where a step is new or gone must the screen be drawn again.
std::vector<Renderer::Area> Renderer::changedAreas() {
    const auto hashOf = [](const Look& look) {
        std::size_t seed = look.texture;
        for (int value : look.source) mix(seed, value);
        for (float value : look.target) mix(seed, value);
        mix(seed, look.angle);
        mix(seed, look.flip);
        mix(seed, look.color);
        mix(seed, look.blend);
        for (int value : look.clip) mix(seed, value);
        return seed;
    };
    std::unordered_map<std::size_t, std::vector<std::size_t>> earlier;
    for (std::size_t k = 0; k < before_.size(); ++k) earlier[hashOf(before_[k].look)].push_back(k);

    std::vector<bool> matched(before_.size());
    std::vector<Area> changed;
    std::size_t next = 0;  // matches keep the order of both frames
    for (Step& step : steps_) {
        const auto found = earlier.find(hashOf(step.look));
        std::optional<std::size_t> match;
        if (found != earlier.end()) {
            for (std::size_t k : found->second) {
                if (k >= next && before_[k].look == step.look) {
                    match = k;
                    break;
                }
            }
        }
        if (match) {
            matched[*match] = true;
            next = *match + 1;
            // Still now, it is drawn exactly.
            if (before_[*match].approximate) changed.push_back(step.reach);
        } else {
            step.moved = true;
            changed.push_back(step.reach);
        }
    }
    for (std::size_t k = 0; k < before_.size(); ++k) {
        if (!matched[k]) changed.push_back(before_[k].reach);
    }
    return merged(std::move(changed));
}

double Renderer::play(const Area& area, bool draw) {
    std::vector<std::size_t> covers;
    for (std::size_t k = 0; k < steps_.size(); ++k) {
        if (!isEmpty(meet(steps_[k].cover, area))) covers.push_back(k);
    }
    if (covers.size() > kMostCovers) {
        const auto shown = [&](std::size_t k) { return pixelsIn(meet(steps_[k].cover, area)); };
        std::ranges::partial_sort(covers, covers.begin() + kMostCovers, std::greater{}, shown);
        covers.resize(kMostCovers);
        std::ranges::sort(covers);
    }
    std::vector<Area> pieces, left;
    double drawn = 0;
    for (std::size_t k = 0; k < steps_.size(); ++k) {
        pieces = {meet(steps_[k].reach, area)};
        if (isEmpty(pieces.front())) continue;
        for (auto above = std::ranges::upper_bound(covers, k); above != covers.end() && !pieces.empty(); ++above) {
            left.clear();
            for (const Area& piece : pieces) uncovered(piece, steps_[*above].cover, left);
            if (left.size() > kMostPieces) break;
            std::swap(pieces, left);
        }
        for (const Area& piece : pieces) {
            drawn += pixelsIn(piece);
            if (draw) playStep(steps_[k], piece);
        }
    }
    return drawn;
}

void Renderer::playStep(Step& step, const Area& part) {
    SDL_Renderer* renderer = renderer_.get();
    const Look& look = step.look;
    const Texture* texture = step.texture;
    SDL_Rect source{look.source[0], look.source[1], look.source[2], look.source[3]};
    std::uint32_t color = look.color;
    // In software a picture on the move that is tinted but not faded is drawn from a tinted copy, which SDL blends
    // several times faster; the copy may differ in the last bit, so the picture is drawn exactly once it stands still.
    if (software_ && step.moved && texture && color != ~0U && channel(color, 0) == 255 &&
        look.blend != SDL_BLENDMODE_NONE) {
        texture = &made(*texture, source, source.w, source.h, 0, 0, false, color);
        source = {0, 0, texture->width, texture->height};
        color = ~0U;
        step.approximate = true;
    }
    report_.pixelsDrawn += pixelsIn(part);
    const SDL_Rect piece = rectOf(part);
    SDL_FRect target{look.target[0], look.target[1], look.target[2], look.target[3]};
    // A piece of a fill, or of a picture copied pixel for pixel, is the smaller rectangle it is; anything else is
    // clipped to the piece. Clips cost the emulated OpenGL driver memory and work for each piece.
    const bool oneToOne = look.angle == 0 && look.flip == 0 && target.w == static_cast<float>(source.w) &&
                          target.h == static_cast<float>(source.h) && target.x == std::floor(target.x) &&
                          target.y == std::floor(target.y);
    if (!step.texture || oneToOne) {
        if (step.texture) {
            source = {source.x + piece.x - static_cast<int>(target.x), source.y + piece.y - static_cast<int>(target.y),
                      piece.w, piece.h};
        }
        target = toFloats(piece);
        SDL_RenderSetClipRect(renderer, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer, &piece);
    }

    const auto blend = static_cast<SDL_BlendMode>(look.blend);
    if (!step.texture) {
        SDL_SetRenderDrawColor(renderer, channel(look.color, 24), channel(look.color, 16), channel(look.color, 8),
                               channel(look.color, 0));
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderFillRectF(renderer, &target);
        return;
    }
    SDL_Texture* handle = texture->handle.get();
    SDL_SetTextureBlendMode(handle, blend);
    SDL_SetTextureColorMod(handle, channel(color, 24), channel(color, 16), channel(color, 8));
    SDL_SetTextureAlphaMod(handle, channel(color, 0));
    SDL_RenderCopyExF(renderer, handle, &source, &target, look.angle, nullptr,
                      static_cast<SDL_RendererFlip>(look.flip));
}

void Renderer::present(const std::vector<Area>& areas) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (canvasHolds_) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer, canvas_.get(), nullptr, nullptr);
    }
    if (!keeps_ || !window) {
        SDL_RenderPresent(renderer);
        return;
    }
    std::vector<SDL_Rect> rects;
    for (const Area& area : areas) rects.push_back(rectOf(area));
    if (backBuffer_) {
        // Swapped instead, the back buffer holds nothing to build on.
        if (!backBuffer_.send(rects)) whole_ = true;
        return;
    }
    SDL_RenderFlush(renderer);
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

void Renderer::list(const Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle, int flip,
                    Color color, int blend, Area cover) {
    Area reach{static_cast<int>(std::floor(target.x)), static_cast<int>(std::floor(target.y)),
               static_cast<int>(std::ceil(target.x + target.w)), static_cast<int>(std::ceil(target.y + target.h))};
    if (angle != 0) {
        const Point center{target.x + target.w / 2.0, target.y + target.h / 2.0};
        const Bounds turned = Transform::place(center, angle)(Bounds::anchored({target.w, target.h}));
        reach = {static_cast<int>(std::floor(turned.x)) - 1, static_cast<int>(std::floor(turned.y)) - 1,
                 static_cast<int>(std::ceil(turned.right())) + 1, static_cast<int>(std::ceil(turned.bottom())) + 1};
    }
    const Area clip = areaOf(clip_);
    reach = meet(reach, clip);
    if (isEmpty(reach)) return;
    steps_.push_back({texture,
                      {texture ? texture->id : 0,
                       {source.x, source.y, source.w, source.h},
                       {target.x, target.y, target.w, target.h},
                       angle,
                       flip,
                       packed(color),
                       blend,
                       clip},
                      reach,
                      meet(cover, reach)});
}

void Renderer::fill(const Bounds& pixels, Color color) {
    const bool opaque = color.a >= 1;
    list(nullptr, {}, toFloats(toRect(pixels)), 0, 0, color, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
         opaque ? areaOf(pixels) : Area{});
}

void Renderer::fillRect(const Bounds& bounds, const Transform& toScreen, Color color) {
    if (bounds.empty()) return;
    if (!toScreen.isUpright()) {
        const std::array corners{Point{bounds.x, bounds.y}, Point{bounds.right(), bounds.y},
                                 Point{bounds.right(), bounds.bottom()}, Point{bounds.x, bounds.bottom()}};
        return fillPolygon(corners, toScreen, color);
    }
    const Bounds pixels = snapped((toPixels_ * toScreen)(bounds)).clippedTo(clip_);
    if (!pixels.empty()) fill(pixels, color);
}
void Renderer::fillPolygon(std::span<const Point> corners, const Transform& toScreen, Color color) {
    if (corners.size() < 3) return;
    // With its origin on a whole pixel, a polygon that only moves keeps its texture.
    Transform toPixels = toPixels_ * toScreen;
    toPixels.tx = nearestPixel(toPixels.tx);
    toPixels.ty = nearestPixel(toPixels.ty);

    std::vector<Point> placed;
    for (Point corner : corners) placed.push_back(toPixels(corner));
    const auto [left, right] = std::ranges::minmax(placed, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(placed, {}, &Point::y);
    const Point origin{std::floor(left.x), std::floor(top.y)};
    for (Point& corner : placed) corner = corner - origin;

    const Texture& texture =
        textures_.polygon(placed, static_cast<int>(right.x - origin.x) + 1, static_cast<int>(bottom.y - origin.y) + 1);
    copy(texture, wholeOf(texture), wholeOf(texture), Transform::place(origin), color);
}

void Renderer::drawPicture(const Picture& picture, const Bounds& bounds, const Transform& toScreen, Color tint,
                           Blend blend) {
    const Transform toPixels = toPixels_ * toScreen;
    if (toPixels(bounds).clippedTo(clip_).empty()) return;
    const Texture& texture = textures_.picture(picture.file);
    if (!texture.handle) return;
    const Transform toTexture = Transform::place({}, 0, texture.density, texture.density);
    copy(texture, picture.frame.empty() ? wholeOf(texture) : toTexture(picture.frame), bounds, toPixels, tint, blend);
}

void Renderer::drawText(const std::string& line, double size, double anchor, const Transform& toScreen, Color color) {
    const Transform toPixels = toPixels_ * toScreen;
    const double scale = length({toPixels.a, toPixels.b});
    if (scale <= 0) return;
    const Texture& texture = textures_.text(line, size * scale);
    Bounds bounds = wholeOf(texture);
    bounds.x = -anchor * texture.width;
    bounds.y = -texture.baseline;
    copy(texture, wholeOf(texture), bounds, toPixels * Transform::place({}, 0, 1 / scale, 1 / scale), color);
}

void Renderer::copy(const Texture& texture, const Bounds& part, const Bounds& bounds, const Transform& toPixels,
                    Color tint, Blend blend) {
    const Bounds pixels = snapped(toPixels(bounds));
    if (pixels.clippedTo(clip_).empty() || toByte(tint.a) == 0) return;

    const bool plain = tint.a >= 1 && toPixels.isUpright() && blend == Blend::Normal;
    const int mode = blend == Blend::Additive  ? SDL_BLENDMODE_ADD
                     : plain && texture.opaque ? SDL_BLENDMODE_NONE
                                               : SDL_BLENDMODE_BLEND;
    const Texture* drawn = &texture;
    SDL_Rect source = toRect(part);
    SDL_Rect target = toRect(pixels);
    int flip = (toPixels.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toPixels.d < 0 ? SDL_FLIP_VERTICAL : 0);
    const Area cover = plain ? coverOf(texture.solid, source, target, flip) : Area{};

    if (!toPixels.isUpright()) {
        const Point xAxis{toPixels.a, toPixels.b};
        const Point center = toPixels(bounds.center());
        const double width = bounds.w * length(xAxis);
        const double height = bounds.h * length({toPixels.c, toPixels.d});
        if (width < 1 || height < 1) return;
        const double angle = angleOf(xAxis);
        flip = toPixels.a * toPixels.d < toPixels.b * toPixels.c ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        const double scale = width / source.w;
        const bool even = std::abs(height / source.h - scale) < 0.01 * scale;
        if (!software_ || !even) {
            const SDL_FRect exact{static_cast<float>(center.x - width / 2), static_cast<float>(center.y - height / 2),
                                  static_cast<float>(width), static_cast<float>(height)};
            return list(&texture, source, exact, angle, flip, tint, mode);
        }
        // Turned in its own pixels, halved while it stays at least as large as drawn, it is then scaled like any
        // other picture.
        double turn = std::fmod(std::round(angle / kTurnStep) * kTurnStep, 360);
        if (turn < 0) turn += 360;
        int halvings = 0;
        while (halvings < kMostHalvings && (source.w >> (halvings + 1)) >= width) ++halvings;
        const int turnedWidth = std::max(1, source.w >> halvings);
        const int turnedHeight = std::max(1, source.h >> halvings);
        drawn = &made(texture, source, turnedWidth, turnedHeight, turn, flip, true);
        const double across = drawn->width * width / turnedWidth;
        const double down = drawn->height * height / turnedHeight;
        source = {0, 0, drawn->width, drawn->height};
        const Bounds turned = snapped({center.x - across / 2, center.y - down / 2, across, down});
        target = toRect(turned);
        flip = 0;
    }
    // Scaled apart from the copy, a picture comes out the same however the copy is clipped. A turned or scaled copy
    // takes the tint too, as SDL blends a tinted picture several times slower; a picture only mirrored keeps its tint
    // for the copy, which gives its exact pixels.
    const bool scaled = target.w != source.w || target.h != source.h;
    const bool tinted = (drawn != &texture || scaled) && packed(tint) != ~0U;
    if (software_ && (flip != 0 || scaled || tinted)) {
        drawn = &made(*drawn, source, target.w, target.h, 0, flip, false, tinted ? packed(tint) : ~0U);
        source = {0, 0, target.w, target.h};
        flip = 0;
        if (tinted) tint = {};
    }
    list(drawn, source, toFloats(target), 0, flip, tint, mode, cover);
}

const Texture& Renderer::made(const Texture& texture, const SDL_Rect& part, int width, int height, double angle,
                              int flip, bool keep, std::uint32_t color) {
    std::string key = "made";
    for (std::int64_t value : {std::int64_t(texture.id), std::int64_t{part.x}, std::int64_t{part.y},
                               std::int64_t{part.w}, std::int64_t{part.h}, std::int64_t{width}, std::int64_t{height},
                               std::lround(angle * 100), std::int64_t{flip}, std::int64_t{color}}) {
        key.append(" ").append(std::to_string(value));
    }
    if (const Texture* known = textures_.find(key)) return *known;
    if (const auto made = asked_.find(key); made != asked_.end()) return made->second;

    const auto make = [&] {
        SDL_Renderer* renderer = renderer_.get();
        if (angle != 0) {
            // SDL turns many times slower, and its turned copy is no finer.
            const double turn = radians(angle);
            const auto across = [&](double along, double beside) {
                const double extent = std::abs(along * std::cos(turn)) + std::abs(beside * std::sin(turn));
                return std::max(1, static_cast<int>(std::ceil(extent - 1e-6)));
            };
            const SDL_Rect size{0, 0, width, height};
            const auto upright = drawAside(Bounds{0, 0, static_cast<double>(width), static_cast<double>(height)},
                                           [&] { list(&texture, part, toFloats(size), 0, 0, {}, SDL_BLENDMODE_NONE); });
            return makeTexture(renderer, *turned(*upright, angle, flip, across(width, height), across(height, width)));
        }
        // A new texture is blank in software.
        auto handle =
            own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
                "make a texture");
        SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, handle.get());
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_Texture* from = texture.handle.get();
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(from, channel(color, 24), channel(color, 16), channel(color, 8));
        SDL_SetTextureAlphaMod(from, channel(color, 0));
        SDL_RenderCopyEx(renderer, from, &part, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetRenderTarget(renderer, outerTarget);
        Texture result = madeTexture(std::move(handle), width, height);
        result.opaque = texture.opaque && channel(color, 0) == 255;
        return result;
    };
    if (keep) return textures_.kept(key, make);
    // Kept from its second frame on, it keeps its id, and so counts as unchanged.
    if (const auto last = askedBefore_.find(key); last != askedBefore_.end()) {
        return textures_.kept(key, [&] { return std::move(last->second); });
    }
    const auto [entry, isNew] = asked_.try_emplace(key);
    if (isNew) entry->second = make();
    return entry->second;
}

void Renderer::clipped(const Bounds& onScreen, const std::function<void()>& draw) {
    const Bounds outer = clip_;
    const Bounds inner = snapped(toPixels_(onScreen)).clippedTo(outer);
    if (inner.empty()) return;
    setClip(inner);
    draw();
    setClip(outer);
}

// The software renderer has no blend mode that could mask, so the alpha is multiplied by hand.
void Renderer::masked(const Picture& mask, const Bounds& onScreen, const std::function<void()>& draw) {
    const Bounds pixels = snapped(toPixels_(onScreen));
    if (pixels.clippedTo(clip_).empty()) return;
    const auto content = drawAside(pixels, draw);
    const auto stencil = drawAside(pixels, [&] { drawPicture(mask, onScreen, {}, {}, Blend::Normal); });
    auto* first = static_cast<Uint32*>(content->pixels);
    std::transform(first, first + content->w * content->h, static_cast<Uint32*>(stencil->pixels), first, applyMask);

    const Texture& texture = frameTextures_.emplace_back(makeTexture(renderer_.get(), *content));
    copy(texture, wholeOf(texture), pixels, {}, {});
}

Owned<SDL_Surface> Renderer::drawAside(const Bounds& pixels, const std::function<void()>& draw) {
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect rect = toRect(pixels);
    const auto target =
        own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h),
            "make a render target");
    SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer);
    const Bounds outerClip = clip_;
    const Transform outerTransform = std::exchange(toPixels_, Transform::place({-pixels.x, -pixels.y}) * toPixels_);

    SDL_SetRenderTarget(renderer, target.get());
    setClip({0, 0, pixels.w, pixels.h});
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const std::size_t first = steps_.size();
    draw();
    for (std::size_t k = first; k < steps_.size(); ++k) playStep(steps_[k], steps_[k].reach);
    steps_.resize(first);
    auto surface = makeSurface(rect.w, rect.h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);

    SDL_SetRenderTarget(renderer, outerTarget);
    setClip(outerClip);
    toPixels_ = outerTransform;
    return surface;
}

}  // namespace engine::sdl
