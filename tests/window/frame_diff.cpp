// quarvelia-frame-diff: whether a window, as captured by xwd, shows the frame that the game draws whole for its size.
//
//     quarvelia-frame-diff WINDOW.xwd FRAME.png PREFIX [SHARE]
//
// Where they differ by more than the smoothing of glyphs explains, it writes PREFIX.png (the window) and
// PREFIX-diff.png (where they differ, in red over the frame greyed), says how much and where, and exits with 1.
// On a moving screen SHARE of the pixels may be off besides, for what moved between the two. Whatever the share, no
// row or column of the game's picture may be off along a quarter of its length or more: that is a band left stale,
// shifted or cut.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Renderers smooth the edges of glyphs and scaled pictures each their own way, by a few steps of a channel, on few
// pixels. A frame shifted, cut, stale or not drawn at all is off by far more, on many.
constexpr int kSmoothing = 40;
constexpr double kSmoothedShare = 0.002;
// What moves on the game's screens is small and scattered: snowflakes, sparks, a plume of steam. Where they differ
// between the window and the frame drawn whole, a row or a column of the game's picture is off along a seventh of its
// length at most. A band that the window kept from an older frame, or a part of the frame that landed shifted, is off
// along most of it, wherever the picture is not flat.
constexpr double kBandShare = 0.25;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface newSurface(int width, int height) {
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

// The rows or the columns off along a band's share of the picture's width or height or more: how many, and the first
// and the last.
struct Band {
    int lines = 0;
    int first = -1;
    int last = -1;
};

Band bandOf(const std::vector<int>& offInLine, int length) {
    Band band;
    for (int line = 0; line < static_cast<int>(offInLine.size()); ++line) {
        if (offInLine[line] < kBandShare * length) continue;
        ++band.lines;
        if (band.first < 0) band.first = line;
        band.last = line;
    }
    return band;
}

std::uint32_t& pixelAt(SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 255); }

// The part of the frame that the game's picture covers: all but the flat bars beside it or above and below it, which
// have the colour of the corner.
SDL_Rect pictureOf(SDL_Surface& frame) {
    const std::uint32_t bar = pixelAt(frame, 0, 0);
    int left = frame.w, top = frame.h, right = -1, bottom = -1;
    for (int y = 0; y < frame.h; ++y) {
        for (int x = 0; x < frame.w; ++x) {
            if (pixelAt(frame, x, y) == bar) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, frame.w, frame.h};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The header is 25 numbers, most significant byte first; the pixels follow the name and the colours.
Surface readXwd(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto field = [&](std::size_t index) {
        if (bytes.size() < 100) throw std::runtime_error(file + " is no window capture");
        const unsigned char* at = bytes.data() + 4 * index;
        return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
    };
    const std::uint32_t headerSize = field(0), width = field(4), height = field(5), lsbFirst = field(7) == 0,
                        bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const std::size_t start = headerSize + 12 * colours;
    if (bitsPerPixel != 32 || field(14) != 0xff0000 || field(15) != 0xff00 || field(16) != 0xff ||
        bytes.size() < start + std::size_t{bytesPerLine} * height) {
        throw std::runtime_error(file + " is not a capture of 24-bit colour");
    }
    Surface surface = newSurface(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const unsigned char* at = bytes.data() + start + y * bytesPerLine + 4 * x;
            const std::array<unsigned char, 4> b{at[0], at[1], at[2], at[3]};
            const std::uint32_t value =
                lsbFirst ? std::uint32_t{b[2]} << 16 | b[1] << 8 | b[0] : std::uint32_t{b[1]} << 16 | b[2] << 8 | b[3];
            pixelAt(*surface, static_cast<int>(x), static_cast<int>(y)) = 0xff000000 | value;
        }
    }
    return surface;
}

Surface readPng(const std::string& file) {
    Surface loaded{IMG_Load(file.c_str()), SDL_FreeSurface};
    if (!loaded) throw std::runtime_error(file + ": " + IMG_GetError());
    Surface surface{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

void writePng(SDL_Surface& surface, const std::string& file) {
    if (IMG_SavePNG(&surface, file.c_str()) != 0) throw std::runtime_error(file + ": " + IMG_GetError());
}

int compare(const std::string& windowFile, const std::string& frameFile, const std::string& prefix, double moving) {
    const Surface window = readXwd(windowFile);
    const Surface frame = readPng(frameFile);
    if (window->w != frame->w || window->h != frame->h) {
        writePng(*window, prefix + ".png");
        std::printf("the window is %dx%d, the frame %dx%d; the window: %s.png, the frame: %s\n", window->w, window->h,
                    frame->w, frame->h, prefix.c_str(), frameFile.c_str());
        return 1;
    }
    Surface diff = newSurface(frame->w, frame->h);
    long off = 0;
    int left = frame->w, top = frame->h, right = -1, bottom = -1;
    std::vector<int> offInRow(frame->h), offInColumn(frame->w);
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            const std::uint32_t seen = pixelAt(*window, x, y), drawn = pixelAt(*frame, x, y);
            int apart = 0;
            for (const int shift : {16, 8, 0})
                apart = std::max(apart, std::abs(channel(seen, shift) - channel(drawn, shift)));
            const int grey = (channel(drawn, 16) + channel(drawn, 8) + channel(drawn, 0)) / 6 + 64;
            const bool isOff = apart > kSmoothing;
            pixelAt(*diff, x, y) = isOff ? 0xffff0000 : 0xff000000 | static_cast<std::uint32_t>(grey * 0x010101);
            if (!isOff) continue;
            ++off, ++offInRow[y], ++offInColumn[x];
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    const double share = static_cast<double>(off) / (frame->w * frame->h);
    const SDL_Rect picture = pictureOf(*frame);
    const Band rows = bandOf(offInRow, picture.w), columns = bandOf(offInColumn, picture.h);
    if (share <= kSmoothedShare + moving && rows.lines == 0 && columns.lines == 0) return 0;
    writePng(*window, prefix + ".png");
    writePng(*diff, prefix + "-diff.png");
    std::printf("%.1f %% of the pixels are off, within x %d to %d and y %d to %d", 100 * share, left, right, top,
                bottom);
    for (const auto& [band, what] : {std::pair{rows, "rows"}, std::pair{columns, "columns"}}) {
        if (band.lines) {
            std::printf("; %d %s between %d and %d are off along a quarter of their length or more", band.lines, what,
                        band.first, band.last);
        }
    }
    std::printf("; the window: %s.png, the frame drawn whole: %s, the difference: %s-diff.png\n", prefix.c_str(),
                frameFile.c_str(), prefix.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4 && argc != 5) {
        std::fputs("usage: quarvelia-frame-diff WINDOW.xwd FRAME.png PREFIX [SHARE]\n", stderr);
        return 2;
    }
    return compare(argv[1], argv[2], argv[3], argc == 5 ? std::stod(argv[4]) : 0);
} catch (const std::exception& error) {
    std::fprintf(stderr, "quarvelia-frame-diff: %s\n", error.what());
    return 2;
}
