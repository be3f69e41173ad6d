/*
 * Shows last week's sale for the product selected in a list, with a pie of the profit shares.
 * Selecting a row runs chart(), which computes shares_, returns to the player's figures and
 * redraws the pie. Tapping the pie steps through the stores in shares_.chartstore and replaces
 * only the figures. The pencil in a row opens the price editor, whose onChange recolours that
 * row's profit.
 */
#include "trade/sales_view.h"

#include <fmt/core.h>

#include <cmath>

#include "core/rules/identity.h"
#include "trade/charts.h"
#include "trade/deal_notes.h"

namespace qv {
namespace {

constexpr double kListWidth = 190;
constexpr double kFiguresLeft = 214;
constexpr Point kPie{414, 162};
constexpr Color kNoProfit{0.9, 0.9, 0.9};

}  // namespace

SalesView::SalesView(Group& parent, Screen& screen, SalesViewOptions options)
    : Group(parent),
      screen_(screen),
      p(screen.game.p),
      options_(options),
      figures_(add<Group>()),
      pie_(add<Group>()),
      hint_(add<Group>()) {
    addText(hint_, kPie + Point{-14, 82}, "Tap Chart", {.size = fontsize - 1, .color = mycolor::kRed});
    Image& arrow = addImage(hint_, kPie + Point{34, 66}, "PNG/arrow40x40.png", {40, 40});
    arrow.xScale = -1;
    arrow.rotation = 25;
    // The touch area belongs to the view and not to pie_, whose children are removed each time a
    // product is charted.
    addTouchArea(*this, kPie, "pie", {100, 100}, [this] { tapChart(); });

    auto& list = add<ProductList>({12, options.listTop}, screen, Size{kListWidth, options.listHeight},
                                  [this](int j) { chart(j); });
    const std::vector<int> products = carriedProducts(p[kPlayer]);
    for (int j : products) createProd(list.addProduct(j), j);
    // Draws the first chart through the list's callback, so that shares_ is filled before the pie
    // can be tapped. With no products, at(0) throws.
    list.select(products.at(0));
}

void SalesView::createProd(const ProductList::Row& row, int j) {
    boxGray(row.highlight, {kListWidth / 2, 0}, {150, 10}).alpha = 0.2;
    Text& profit = addText(row.content, {52, 0}, dollars(p[kPlayer].USPF[j]),
                           {.color = noteColor(p[kPlayer].NT[j]), .align = Align::Left, .maxWidth = 94});
    addEditControls(row.controls, {166, 0}, {130, -24, 60, 48}, [this, &profit, j] { changeNow(profit, j); });
}

void SalesView::changeNow(Text& profit, int j) {
    // Given to the editor as onChange. It reads the note anew at each call; the profit itself is
    // last week's and stays as it is.
    const auto recolor = [this, &profit, j] { profit.color = noteColor(p[kPlayer].NT[j]); };
    screen_.open<PriceEditor>(
        j, PriceEditorOptions{options_.highPreset, {90, options_.alwaysLargePicture}, true, recolor});
}

void SalesView::holdHintBack(bool held) {
    hintHeldBack_ = held;
    // chartstore starts with the player, so a size above 1 means that there is a rival to step to.
    hint_.visible = !held && (options_.alwaysHints || shares_.chartstore.size() > 1);
}

void SalesView::chart(int j) {
    product_ = j;
    // Has to come first: the label, the hint and the slices below all read shares_.
    shares_ = profitShares(p, j);
    tapstore = 0;
    updatedata(kPlayer, shares_.anyProfit ? shareLabel(kPlayer) : "No Profit Made");
    // Passes the current state back in, because whether the hint is useful depends on the new
    // product's shares.
    holdHintBack(hintHeldBack_);

    std::vector<mypiechart::Slice> slices;
    for (int i : kStores) slices.push_back({static_cast<double>(shares_.storeShare[i]), mycolor::getColor(p, i)});
    // Without any profit every share is 0, so one full grey slice stands in for the pie.
    if (!shares_.anyProfit) slices = {{100, kNoProfit}};
    pie_.removeChildren();
    addPie(pie_, kPie, kSmallPie, slices);
}

void SalesView::tapChart() {
    // Wraps round: with the player and rivals 2 and 3 in the cycle, taps show 2, 3 and then the
    // player again. The cycle always holds the player, so the divisor is not zero.
    tapstore = (tapstore + 1) % shares_.chartstore.size();
    const int store = shares_.chartstore[tapstore];
    updatedata(store, shareLabel(store));
}

std::string SalesView::shareLabel(int store) const {
    return fmt::format("{} {}%", startturn::name(p, store), shares_.storeShare[store]);
}

void SalesView::updatedata(int store, const std::string& label) {
    const storeRecord& record = p[store];
    const int j = product_;
    const Color color = mycolor::getColor(p, store);
    // Each line's y position on the screen, with its text.
    const std::pair<int, std::string> lines[] = {
        {78, "Priced at: " + dollars(record.UPL[j])},
        {112, "Units Sold: " + commaFormat(record.USL[j])},
        {134, "Unsold Units: " + commaFormat(record.UUL[j])},
        {156, "Returned: " + commaFormat(record.DUL[j])},
        {190, "Reputation: " + commaFormat(std::ceil(gaugePercent(record.REP))) + "%"},
        {212, "Ads Spent: " + dollars(record.ADLL)},
    };

    figures_.removeChildren();
    for (const auto& [y, line] : lines)
        addText(figures_, {kFiguresLeft, y}, line, {.color = color, .align = Align::Left, .maxWidth = 146});
    addText(figures_, {kPie.x, 78}, label, {.color = color, .maxWidth = 108});
    addText(figures_, {kPie.x, 98}, dollars(record.USPF[j]), {.color = color, .maxWidth = 108});
}

}  // namespace qv
