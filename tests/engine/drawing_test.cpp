#include "engine/bare_stage.h"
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

    Color at(Point point) {
        return screen.pixel(static_cast<int>(point.x * kScale), static_cast<int>(point.y * kScale));
    }

    template <typename Test>
    int countPixels(const Bounds& area, Test test) {
        int count = 0;
        for (double y = area.y; y < area.bottom(); y += 1 / kScale) {
            for (double x = area.x; x < area.right(); x += 1 / kScale) count += test(at({x, y}));
        }
        return count;
    }
};

TEST_F(Drawing, ShapesThatTouchLeaveNoSeamAndDoNotOverlap) {
    for (int k = 0; k < 20; ++k) root.add<Rect>({10.5 + 7 * k, 50}, Size{7, 20}, kWhite.faded(0.5));
    screen.render(stage);
    EXPECT_NEAR(at({12, 50}).r, 0.5, 0.01);
    EXPECT_EQ(countPixels({8, 50, 138, 1}, [&](Color color) { return color != at({12, 50}); }), 0);
}

TEST_F(Drawing, SlantedAndMaskedEdgesAreSmooth) {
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
    EXPECT_GT(countPixels({242, 115, 45, 90}, partial), 50);
}

TEST_F(Drawing, PicturesAreCutMirroredTintedAndClipped) {
    // A white quarter disc, clear at its top left.
    Image& corner = root.add<Image>({50, 50}, "PNG/bg_box20x20.png", Size{40, 40});
    corner.xScale = -1;
    corner.tint = kRed;
    root.add<Image>({150, 50}, ImageSheet("PNG/bg_box20x20.png", {10, 10}, 2)[4], Size{40, 40});
    Group& window = root.add<Group>({250, 50});
    window.clip = Bounds{0, -20, 20, 40};
    window.add<Rect>({}, Size{40, 40}, kWhite);
    screen.render(stage);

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
        EXPECT_EQ(inked({box.x - 12, box.y, 10, box.h}), 0) << size;
        EXPECT_EQ(inked({box.x, box.y - 5, box.w, 4.5}) + inked({box.x, box.bottom() + 0.5, box.w, 5}), 0) << size;
        text.remove();
    }
}

}  // namespace
}  // namespace engine::test
