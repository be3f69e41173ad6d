#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/canvas.h"
#include "engine/display_settings.h"
#include "engine/sdl/font.h"

namespace engine::sdl {

struct Texture {
    Owned<SDL_Texture> handle;
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::array<int, 4> solid{};  // a rectangle of its pixels that are all opaque: x, y, right, bottom; or none
    int density = 1;             // of a picture: pixels to a unit
    int baseline = 0;            // of a line of text
    std::uint64_t id = 0;        // never the same for two textures, whatever the handle
};

Texture makeTexture(SDL_Renderer* renderer, SDL_Surface& surface);
Texture madeTexture(Owned<SDL_Texture> handle, int width, int height);

// Pictures, lines of text and polygons as textures for the current display scale. Each is made when it is first drawn,
// and those not drawn for longest go when they outgrow the budget.
class Textures : public Assets {
public:
    Textures(SDL_Renderer* renderer, std::filesystem::path assetFolder, const DisplaySettings& settings);

    void beginFrame(double displayScale);

    // Has no handle when there is nothing to draw: the file does not load, or is all clear.
    const Texture& picture(const std::string& file);
    const Texture& text(const std::string& line, double pixelSize);
    // White, for corners given in the texture's own pixels.
    const Texture& polygon(std::span<const Point> corners, int width, int height);

    // What `make` gives, made when it is first asked for under this key.
    const Texture& kept(const std::string& key, const std::function<Texture()>& make);
    // What is kept under this key, if anything.
    const Texture* find(const std::string& key);

    double textWidth(const std::string& text) override { return font_.width(text); }
    bool hasPicture(const std::string& file) override;
    std::size_t textureMemory() const override { return bytes_; }

private:
    struct Entry {
        Texture texture;
        long lastFrame = 0;
    };

    Texture loadPicture(const std::string& file) const;
    void trim();

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::span<const ImageVariant> variants_;
    ImageVariant variant_{"", 1, 0};
    Font font_;
    std::unordered_map<std::string, bool> existing_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
};

}  // namespace engine::sdl
