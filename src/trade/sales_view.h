#pragma once

#include "trade/price_editor.h"
#include "trade/product_list.h"
#include "trade/report_figures.h"

namespace qv {

inline constexpr const char* kSalesTitle = "Last Week's Sales Data";

struct SalesViewOptions {
    double listTop;
    double listHeight;         // no whole number of rows, so that a longer list shows that it goes on
    bool alwaysHints = false;  // "Tap Chart" shows even with no other store to step to
    const char* highPreset = "MORE";
    bool alwaysLargePicture = false;
};

// Last week's sale product by product: the player's figures, and by a tap on the pie those of the rivals. Needs a
// product to list. Its coordinates are the screen's.
class SalesView : public Group {
public:
    SalesView(Group& parent, Screen& screen, SalesViewOptions options);

    // For while a tutorial bubble stands where the hint does.
    void holdHintBack(bool held);

private:
    void createProd(const ProductList::Row& row, int j);
    void changeNow(Text& profit, int j);
    void chart(int j);
    void tapChart();
    void updatedata(int store, const std::string& label);
    std::string shareLabel(int store) const;

    Screen& screen_;
    const Stores& p;
    SalesViewOptions options_;
    Group& figures_;
    Group& pie_;
    Group& hint_;

    int product_ = 0;
    ProfitShares shares_;
    std::size_t tapstore = 0;  // whose figures show, as a place in the cycle of `shares_`
    bool hintHeldBack_ = false;
};

}  // namespace qv
