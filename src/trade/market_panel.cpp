/*
 * Shows how full the player's store is, above either a portrait or the market figures for one
 * product. The constructor draws the gauge and the portrait, while showProduct clears the group
 * and draws gauge, text and graph again. No figure is kept between drawings, so a caller brings
 * the panel up to date by calling showProduct once more. The game is held by reference and must
 * outlive the panel.
 */
#include "trade/market_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/kit/town_screen.h"
#include "core/rules/identity.h"
#include "trade/deal_notes.h"

namespace qv {
namespace {

using engine::Line;
using engine::Rect;

constexpr Point kGauge{274, 31};
constexpr double kGaugeWindow = 284;
constexpr double kLeft = 264;
constexpr double kBaseLine = 222;
constexpr Point kPortraitCenter{338, 168};

void addLine(Group& panel, double y, const std::string& text, Color color) {
    addText(panel, {kLeft, y}, text, {.color = color, .align = Align::Left, .maxWidth = 204});
}

}  // namespace

MarketPanel::MarketPanel(Group& parent, const Game& game, MarketPanelOptions options)
    : Group(parent), game_(game), options_(std::move(options)) {
    gauge();
    introduce();
}

void MarketPanel::showProduct(int j) {
    // The portrait goes with the other children and is not added again, so after the first product
    // there is nothing left for peek to move.
    removeChildren();
    gauge();
    addLine(*this, 70, bankLine(game_.player), mycolor::kGrey);
    addLine(*this, 90, estimateLine(game_, j),
            options_.colorsEstimate ? noteColor(game_.player.NT[j]) : mycolor::kGrey);
    graph(j);
}

void MarketPanel::peek(bool peeking) {
    if (!portrait_) return;
    // Position and scale are set outright and not shifted, so repeated calls do not add up: y is
    // 126 when peeking and 168 otherwise.
    portrait_->position.y = kPortraitCenter.y - (peeking ? 42 : 0);
    portrait_->xScale = portrait_->yScale = peeking ? 0.75 : 1;
}

void MarketPanel::gauge() {
    const int totalfilled = game_.player.totalStock();
    const int storeSize = storeCapacity(game_.g, game_.player);
    // Capped so that the bar cannot run out of the gauge's window. The percentage in the text is
    // not capped.
    const double share = std::min(1.0, static_cast<double>(totalfilled) / storeSize);
    // Anchored at its left edge, so it fills to the right, and added before the gauge picture,
    // which lies over it.
    add<Rect>(kGauge - Point{kGaugeWindow / 2, 0}, Size{std::floor(kGaugeWindow * share), 36}, mycolor::kGaugeBlue,
              Point{0, 0.5});
    addImage(*this, kGauge, "PNG/gauge290x38.png", {290, 38});
    // The percentage is rounded down, so 199 of 200 reads 99%. 100LL makes the product 64 bits
    // wide, where an int could overflow.
    addText(*this, kGauge,
            fmt::format("My Store {}% filled ({}/{})", 100LL * totalfilled / storeSize, totalfilled, storeSize),
            {.color = mycolor::kDeepBlue, .maxWidth = 270});
}

void MarketPanel::introduce() {
    const bool firstGame = game_.myData.isFirstGame();
    portrait_ = addImage(*this, kPortraitCenter, options_.portrait, kPortrait);
    addText(*this, {kPortraitCenter.x, 293}, firstGame ? " " : levelName(game_.g.LV) + " Game",
            {.color = mycolor::kGrey});
}

void MarketPanel::graph(int j) {
    int allstore = 0;
    for (const storeRecord& store : game_.p) allstore += store.U[j];
    const struct {
        std::string label;
        int units;
        Color color;
    } bars[] = {
        {"My/All Stores: " + commaFormat(game_.player.U[j]) + "/", allstore, mycolor::kBlue},
        {"Demand: ", game_.market.PD[j], mycolor::kOrange},
        {"Wholesale: ", game_.market.PA[j], mycolor::kGreen},
    };
    // The 1 keeps the division below from being by 0 when all three counts are 0.
    const double scale = std::max({bars[0].units, bars[1].units, bars[2].units, 1});

    for (int height : {38, 73, 108}) add<Line>({kLeft, kBaseLine - height}, Point{150, 0}, 1, mycolor::kGridBlue);
    add<Line>({kLeft, kBaseLine}, Point{150, 0}, 6, mycolor::kGridBlue);
    add<Line>({kLeft + 3, kBaseLine + 3}, Point{0, -116}, 6, mycolor::kGridBlue);
    int place = 0;
    for (const auto& bar : bars) {
        // The largest count stands 100 high and the others in proportion: 50, 200 and 80 give 25,
        // 100 and 40.
        const Size size{46, std::floor(100.0 * bar.units / scale)};
        add<Rect>({kLeft + 8 + 48 * place, kBaseLine - 3}, size, bar.color, Point{0, 1});
        addLine(*this, kBaseLine + 22 + 20 * place, bar.label + commaFormat(bar.units), bar.color);
        ++place;
    }
}

}  // namespace qv
