/*
 * Keeps a table of product rows and its selection. A tap turns the row number into a product and
 * calls select(), which shows that row's highlight and controls, hides those of the others and
 * then tells the host.
 */
#include "trade/product_list.h"

namespace qv {

ProductList::ProductList(Group& parent, Screen& screen, Size size, std::function<void(int j)> onSelect)
    : TableView(parent, size, 50), onSelect_(std::move(onSelect)) {
    onRowPress = [&screen] { screen.removeBubble(); };
    onRowTouch = [this, &screen](int row) {
        screen.myApp.audio.play(Sound::boip);
        // Touched rows are counted from 1 but rowProduct from 0, so row 1 is the product added
        // first.
        select(rowProduct.at(row - 1));
    };
}

ProductList::Row ProductList::addProduct(int j) {
    Group& group = insertRow();
    const Row row{group.add<Group>(), group.add<Group>(), group.add<Group>()};
    // A new row starts unselected; the host calls select() once its rows are filled if one should
    // be chosen from the start.
    row.highlight.visible = row.controls.visible = false;
    addImage(row.content, {25, 0}, productIcon(j), {40, 40});
    rowProduct.push_back(j);
    rows_.emplace(j, row);
    return row;
}

void ProductList::select(int j) {
    for (const auto& [product, row] : rows_) row.highlight.visible = row.controls.visible = product == j;
    onSelect_(j);
}

PriceTag addPriceTag(Group& row) {
    addImage(row, {158, 0}, "PNG/pricetag144x32.png", {144, 32});
    return {addText(row, {66, 0}, "", {.size = fontsize - 4, .maxWidth = 41}),
            addText(row, {108, 0}, "", {.size = fontsize + 2, .align = Align::Left, .maxWidth = 78})};
}

void addEditControls(Group& controls, Point pencil, Bounds area, const Action& onEdit) {
    addTouchArea(controls, area.center(), "", {area.w, area.h}, onEdit);
    addButton(controls, pencil, "edit", {editSheet, 13, 14, {34, 34}}, onEdit);
}

}  // namespace qv
