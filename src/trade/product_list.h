#pragma once

#include <map>

#include "core/kit/screen.h"
#include "engine/table_view.h"

namespace qv {

// A scrolling list of products, each with its icon, of which one can be selected.
class ProductList : public engine::TableView {
public:
    // The groups that the host fills, bottom to top. Their origin is the middle of the row's left edge.
    struct Row {
        Group& highlight;  // shown while it is selected
        Group& content;
        Group& controls;  // likewise
    };

    ProductList(Group& parent, Screen& screen, Size size, std::function<void(int j)> onSelect);

    Row addProduct(int j);
    // As a tap does, but without its sound.
    void select(int j);

private:
    std::function<void(int j)> onSelect_;
    std::vector<int> rowProduct;
    std::map<int, Row> rows_;
};

// The list of the wholesaler and of the player's store, whose rows have a count and a price tag.
inline constexpr Point kTaggedListCorner{14, 66};
inline constexpr Size kTaggedListSize{230, 230};

struct PriceTag {
    Text& count;
    Text& price;
};

PriceTag addPriceTag(Group& row);

// The selected row's pencil, and a larger area that does the same.
void addEditControls(Group& controls, Point pencil, Bounds area, const Action& onEdit);

}  // namespace qv
