#include "engine/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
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

Uint8 toByte(double share) { return static_cast<Uint8>(std::clamp(share, 0.0, 1.0) * 255 + 0.5); }

void setDrawColor(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawColor(renderer, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    SDL_SetRenderDrawBlendMode(renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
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

}  // namespace

Renderer::Renderer(Owned<SDL_Renderer> renderer, const std::filesystem::path& assetFolder,
                   const DisplaySettings& settings)
    : renderer_(std::move(renderer)), settings_(settings), textures_(renderer_.get(), assetFolder, settings) {}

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

    const Bounds output = Bounds::anchored(outputSize(), {0, 0});
    const Bounds bleed =
        snapped((toPixels_ * Transform::place(stage.bounds().center()))(Bounds::anchored(settings_.bleed)));
    setDrawColor(renderer_.get(), settings_.barColor);
    SDL_RenderClear(renderer_.get());
    setClip(bleed.clippedTo(output));
    stage.draw(*this);
    SDL_RenderPresent(renderer_.get());
}

void Renderer::setClip(const Bounds& pixels) {
    clip_ = pixels;
    const SDL_Rect rect = toRect(pixels);
    SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void Renderer::fillRect(const Bounds& bounds, const Transform& toScreen, Color color) {
    if (bounds.empty()) return;
    if (!toScreen.isUpright()) {
        const std::array corners{Point{bounds.x, bounds.y}, Point{bounds.right(), bounds.y},
                                 Point{bounds.right(), bounds.bottom()}, Point{bounds.x, bounds.bottom()}};
        return fillPolygon(corners, toScreen, color);
    }
    const Bounds pixels = snapped((toPixels_ * toScreen)(bounds)).clippedTo(clip_);
    if (pixels.empty()) return;
    const SDL_Rect rect = toRect(pixels);
    setDrawColor(renderer_.get(), color);
    SDL_RenderFillRect(renderer_.get(), &rect);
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

    SDL_Texture* handle = texture.handle.get();
    const bool covers = texture.opaque && tint.a >= 1 && toPixels.isUpright();
    SDL_SetTextureBlendMode(handle, blend == Blend::Additive ? SDL_BLENDMODE_ADD
                                    : covers                 ? SDL_BLENDMODE_NONE
                                                             : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, toByte(tint.r), toByte(tint.g), toByte(tint.b));
    SDL_SetTextureAlphaMod(handle, toByte(tint.a));
    const SDL_Rect source = toRect(part);

    if (toPixels.isUpright()) {
        const SDL_Rect target = toRect(pixels);
        const int flip = (toPixels.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toPixels.d < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(renderer_.get(), handle, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }

    const Point xAxis{toPixels.a, toPixels.b};
    const Point center = toPixels(bounds.center());
    const double width = bounds.w * length(xAxis);
    const double height = bounds.h * length({toPixels.c, toPixels.d});
    if (width < 1 || height < 1) return;
    const SDL_FRect target{static_cast<float>(center.x - width / 2), static_cast<float>(center.y - height / 2),
                           static_cast<float>(width), static_cast<float>(height)};
    const bool mirrored = toPixels.a * toPixels.d < toPixels.b * toPixels.c;
    SDL_RenderCopyExF(renderer_.get(), handle, &source, &target, angleOf(xAxis), nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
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

    const Texture texture = makeTexture(renderer_.get(), *content);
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
    setDrawColor(renderer, {0, 0, 0, 0});
    SDL_RenderClear(renderer);
    draw();
    auto surface = makeSurface(rect.w, rect.h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);

    SDL_SetRenderTarget(renderer, outerTarget);
    setClip(outerClip);
    toPixels_ = outerTransform;
    return surface;
}

}  // namespace engine::sdl
