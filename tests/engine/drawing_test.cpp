/*
 * Draws small scenes off screen and judges them by the pixels that come out. A test adds nodes to
 * the stage's root, renders the stage to the screen, then reads colours back or asks the last
 * frame's report how much was drawn. A change to a node shows only after the next render, so the
 * order is change, render, read. One fixture uses a scale of 2.3 to put edges between pixels; the
 * other uses 2, where pixels can be compared exactly.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "core/kit/config.h"
#include "engine/bare_stage.h"
#include "engine/particles.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace engine::test {
namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{1, 1, 1};
constexpr Color kRed{1, 0, 0};

// On black, at a scale that puts few edges on whole pixels.
class Drawing : public BareStage {
protected:
    static constexpr double kScale = 2.3;

    Drawing() : BareStage(kScale) { root.add<Rect>({240, 160}, Size{480, 320}, kBlack); }

    // Takes a point in stage units, not a pixel: x = 12 is 27.6 pixels, cut to 27.
    Color at(Point point) {
        return screen.pixel(static_cast<int>(point.x * kScale), static_cast<int>(point.y * kScale));
    }

    template <typename Test>
    int countPixels(const Bounds& area, Test test) {
        int count = 0;
        // A step of 1 / 2.3 of a unit moves on by about one pixel, so the result is roughly a
        // number of screen pixels, not of units.
        for (double y = area.y; y < area.bottom(); y += 1 / kScale) {
            for (double x = area.x; x < area.right(); x += 1 / kScale) count += test(at({x, y}));
        }
        return count;
    }
};

TEST_F(Drawing, ShapesThatTouchLeaveNoSeamAndDoNotOverlap) {
    // Neighbours meet at x = 14, 21 and so on, which is 32.2 and 48.3 in pixels, between whole
    // ones. Half-transparent white on black gives 0.5; an overlap would show as 0.75 and a gap as
    // something darker.
    for (int k = 0; k < 20; ++k) root.add<Rect>({10.5 + 7 * k, 50}, Size{7, 20}, kWhite.faded(0.5));
    screen.render(stage);
    EXPECT_NEAR(at({12, 50}).r, 0.5, 0.01);
    EXPECT_EQ(countPixels({8, 50, 138, 1}, [&](Color color) { return color != at({12, 50}); }), 0);
}

TEST_F(Drawing, SlantedAndMaskedEdgesAreSmooth) {
    // The end is relative to the start: the line runs from (10, 10) to (90, 60) and passes (50,
    // 35) halfway.
    root.add<Line>({10, 10}, Point{80, 50}, 4, kWhite);
    Group& pie = root.add<Group>({240, 160});
    pie.add<Polygon>({}, std::vector<Point>{{0, -99}, {99, -99}, {99, 99}, {0, 99}}, kRed);
    pie.setMask("PNG/piemask_small.png", {80, 80});
    screen.render(stage);

    const auto partial = [](Color color) { return color.r > 0.1 && color.r < 0.9; };
    EXPECT_GT(at({50, 35}).r, 0.98);
    EXPECT_GT(countPixels({10, 10, 80, 50}, partial), 200);
    EXPECT_GT(at({275, 160}).r, 0.98);
    EXPECT_EQ(at({275, 195}), kBlack);  // in the polygon, outside the mask
    EXPECT_EQ(at({220, 160}), kBlack);  // and the other way round
    // The area begins two units right of the polygon's straight side at x = 240, so the soft
    // pixels counted belong to the mask's rim.
    EXPECT_GT(countPixels({242, 115, 45, 90}, partial), 50);
}

TEST_F(Drawing, PicturesAreCutMirroredTintedAndClipped) {
    // A white quarter disc, clear at its top left.
    Image& corner = root.add<Image>({50, 50}, "PNG/bg_box20x20.png", Size{40, 40});
    corner.xScale = -1;
    corner.tint = kRed;
    root.add<Image>({150, 50}, ImageSheet("PNG/bg_box20x20.png", {10, 10}, 2)[4], Size{40, 40});
    Group& window = root.add<Group>({250, 50});
    // In the group's own coordinates: with the group at x = 250, it keeps 250 to 270 of a square
    // that spans 230 to 270.
    window.clip = Bounds{0, -20, 20, 40};
    window.add<Rect>({}, Size{40, 40}, kWhite);
    screen.render(stage);

    // Mirrored, the clear corner lies at the right: (33, 33) is filled and (67, 33) shows the
    // ground. The tint leaves white its red and takes away its green.
    EXPECT_GT(at({33, 33}).r, 0.98);
    EXPECT_EQ(at({33, 33}).g, 0);
    EXPECT_EQ(at({67, 33}), kBlack);
    EXPECT_GT(at({132, 32}).b, 0.98);
    EXPECT_EQ(at({245, 50}), kBlack);
    EXPECT_EQ(at({255, 50}), kWhite);
}

TEST_F(Drawing, TextFillsTheBoundsThatItReports) {
    for (double size : {11, 19, 30}) {
        Text& text = root.add<Text>({460, 160}, "Hardly anyone wins Master.  Kg",
                                    TextStyle{.size = size, .color = kWhite, .align = Align::Right});
        screen.render(stage);
        const Bounds box = text.toScreen()(text.bounds());
        const auto inked = [&](const Bounds& area) {
            return countPixels(area, [](Color color) { return color.r > 0.5; });
        };
        EXPECT_GT(inked({box.x, box.y, 4, box.h}), 0) << size;
        // The strip stops two units short of the box, and those above and below half a unit short,
        // which leaves room for soft edges.
        EXPECT_EQ(inked({box.x - 12, box.y, 10, box.h}), 0) << size;
        EXPECT_EQ(inked({box.x, box.y - 5, box.w, 4.5}) + inked({box.x, box.bottom() + 0.5, box.w, 5}), 0) << size;
        text.remove();
    }
}

// Only what changed is drawn again, so each frame is checked against the same frame drawn whole on a new screen.
TEST_F(Drawing, AFrameDrawnOverTheLastIsTheFrameDrawnAnew) {
    Image& map = root.add<Image>({240, 160}, "PNG/menu476x316.png", Size{476, 316});
    Rect& under = root.add<Rect>({100, 100}, Size{60, 40}, kRed);
    Rect& over = root.add<Rect>({120, 110}, Size{60, 40}, kWhite.faded(0.6));
    Image& box = root.add<Image>({300, 200}, "PNG/bg_box20x20.png", Size{37, 23});
    Text& label = root.add<Text>({240, 40}, "0", TextStyle{.size = 19, .color = kRed});
    Emitter& snow = root.add<Emitter>({240, 60}, ParticleType{.picture = "PNG/snow30x30.png",
                                                              .size = {30, 30},
                                                              .blend = Blend::Additive,
                                                              .speed = {40, 30},
                                                              .spread = 360,
                                                              .scale = {0.3, 0.5},
                                                              .grow = 0.7,
                                                              .rotation = {0, 360},
                                                              .spin = 100,
                                                              .life = 3s});
    snow.start(20, 10s);
    screen.render(stage);

    for (int frame = 1; frame <= 12; ++frame) {
        stage.advance(40ms);
        box.position.x += 3.3;
        box.rotation += 7;
        label.setText(std::to_string(frame * 7));
        // Frames 4 and 12 raise one rectangle and frame 8 the other, while frame 6 alone hides the
        // map. These change the picture without moving anything, and must still be drawn again.
        if (frame % 4 == 0) (frame % 8 == 0 ? under : over).toFront();
        map.visible = frame != 6;
        screen.render(stage);

        sdl::Offscreen fresh(
            assetFolder, qv::config::kDisplay,
            engine::Size{qv::config::kDisplay.content.w * kScale, qv::config::kDisplay.content.h * kScale});
        fresh.render(stage);
        // What moves may come from a tinted copy, a shade off; once all stands still the frame is exact.
        const auto differing = [&](double tolerance) {
            int count = 0;
            for (int y = 0; y < static_cast<int>(320 * kScale); ++y) {
                for (int x = 0; x < static_cast<int>(480 * kScale); ++x) {
                    const Color drawn = screen.pixel(x, y);
                    const Color anew = fresh.pixel(x, y);
                    count += std::abs(drawn.r - anew.r) > tolerance || std::abs(drawn.g - anew.g) > tolerance ||
                             std::abs(drawn.b - anew.b) > tolerance || std::abs(drawn.a - anew.a) > tolerance;
                }
            }
            return count;
        };
        // A tolerance of 2.5 / 255 lets an eight-bit channel be two steps off, but not three.
        ASSERT_EQ(differing(2.5 / 255), 0) << "frame " << frame;
        // The stage has not advanced since, so the picture in fresh is still the one to match.
        screen.render(stage);
        ASSERT_EQ(differing(0), 0) << "frame " << frame << " standing still";
    }
}

TEST_F(Drawing, WhatOpaqueLayersCoverIsNotDrawnAndAStillFrameDrawsNothing) {
    for (int k = 0; k < 5; ++k) root.add<Text>({240, 160}, "Hidden", TextStyle{.size = 60});
    Rect& left = root.add<Rect>({120, 160}, Size{240, 320}, kWhite, Point{0.5, 0.5});
    root.add<Image>({360, 160}, "PNG/menu476x316.png", Size{240, 320});  // opaque but for a thin margin
    screen.render(stage);
    const sdl::FrameReport report = screen.lastFrame();
    // Drawn whole, the ground, the texts and the two halves would fill the screen more than twice.
    EXPECT_LT(report.pixelsDrawn, report.area * 1.1);

    screen.render(stage);
    EXPECT_EQ(screen.lastFrame().pixelsDrawn, 0);

    left.color = kWhite.faded(0.99);  // now all beneath shows through on the left
    screen.render(stage);
    // The left half drawn once would make 0.5 of the area; with the ground beneath it drawn too,
    // at least 1.0. The limit, 0.75, lies between.
    EXPECT_GT(screen.lastFrame().pixelsDrawn, report.area * 0.5 * 1.5);
}

// At a scale where pictures are drawn one to one, on black.
class Turning : public BareStage {
protected:
    Turning() : BareStage(2) { root.add<Rect>({240, 160}, Size{480, 320}, kBlack); }

    // The pixels of a block of the frame centred on the middle of the screen.
    std::vector<Color> block(int width, int height) {
        screen.render(stage);
        std::vector<Color> pixels;
        for (int y = 0; y < height; ++y) {
            // The frame is 960 by 640 pixels with its middle at (480, 320), so a block of 216 by
            // 80 starts at (372, 280).
            for (int x = 0; x < width; ++x) pixels.push_back(screen.pixel(480 - width / 2 + x, 320 - height / 2 + y));
        }
        return pixels;
    }
};

TEST_F(Turning, APictureTurnedByQuartersOrMirroredShowsItsOwnPixelsMoved) {
    constexpr int kWidth = 216;  // the label's pixels
    constexpr int kHeight = 80;
    Image& label = root.add<Image>({240, 160}, "PNG/accounting108x40.png", Size{108, 40});
    // Taken before any turn, as the label's own upright pixels are the reference for the cases
    // below.
    const std::vector<Color> upright = block(kWidth, kHeight);
    const auto at = [&](int x, int y) { return upright[static_cast<std::size_t>(y) * kWidth + x]; };

    struct Case {
        double rotation;
        double xScale;
        bool across;  // the turned block is as wide as the label is high
        std::function<Color(int, int)> expected;
    };
    // Each function gives, for a pixel of the turned block, the upright pixel that belongs there.
    // At 90 degrees the block is 80 wide, and its corner (79, 0) comes from (0, 0). Mirrored as
    // well, that corner comes from (215, 0): the mirroring applies first, then the turn.
    const Case cases[] = {
        {90, 1, true, [&](int x, int y) { return at(y, kHeight - 1 - x); }},  // the top row becomes the right column
        {180, 1, false, [&](int x, int y) { return at(kWidth - 1 - x, kHeight - 1 - y); }},
        {270, 1, true, [&](int x, int y) { return at(kWidth - 1 - y, x); }},
        {90, -1, true, [&](int x, int y) { return at(kWidth - 1 - y, kHeight - 1 - x); }},
    };
    for (const Case& turn : cases) {
        label.rotation = turn.rotation;
        label.xScale = turn.xScale;
        const int width = turn.across ? kHeight : kWidth;
        const int height = turn.across ? kWidth : kHeight;
        const std::vector<Color> turned = block(width, height);
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                differing += turned[static_cast<std::size_t>(y) * width + x] != turn.expected(x, y);
        }
        EXPECT_EQ(differing, 0) << "turned " << turn.rotation << ", mirrored " << (turn.xScale < 0);
    }
}

}  // namespace
}  // namespace engine::test
