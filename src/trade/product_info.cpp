/*
 * Puts a product's picture into a box and, at a tap, opens an overlay whose sheet slides in with
 * the name and description. Taps are counted in myData.TP, and while that count is below
 * kHintedOpenings the picture carries a "Tap Me" hint.
 */
#include "trade/product_info.h"

#include "core/state/product.h"

namespace qv {
namespace {

constexpr int kHintedOpenings = 5;
constexpr double kOffStage = 570;

class ProductInfo : public Group {
public:
    ProductInfo(Group& parent, Screen& screen, int j) : Group(parent), sheet_(add<Group>({kOffStage, 0})) {
        // sheet_ already exists at this point, so the blocker has to be sent behind it.
        addBlocker(*this).toBack();
        addFrame(sheet_, kCenter, {356, 246});
        addImage(sheet_, {134, kCenter.y}, product::picture(j), {120, 120});
        addText(sheet_, {226, 86}, product::name(j), {.size = fontsize + 6, .align = Align::Left, .maxWidth = 190});
        addText(sheet_, {226, 110}, product::description(j),
                {.size = fontsize + 3, .align = Align::Left, .fromTop = true, .wrap = 170, .maxHeight = 180});
        addButton(sheet_, {410, 45}, "close", looks::kArrow, [this] { closeProdInfo(); });
        screen.myApp.doNext.add(*this, [this] { closeProdInfo(); });
        sheet_.animate({.x = 0, .time = 600ms});
    }

private:
    void closeProdInfo() {
        // Both the close button and the doNext entry lead here; the flag keeps a second call
        // during the slide from starting another one.
        if (closing_) return;
        closing_ = true;
        sheet_.animate({.x = kOffStage, .time = 600ms, .onComplete = [this] { remove(); }});
    }

    Group& sheet_;
    bool closing_ = false;
};

}  // namespace

void addProductPicture(Group& box, Screen& screen, int j, const ProductPictureOptions& options) {
    constexpr Point kPlace{124, 84};
    const bool hinted = screen.game.myData.TP < kHintedOpenings;
    const int size = hinted && !options.alwaysLarge ? 80 : 100;
    // Either way the hinted picture ends at y = 124, above the text at 133: 84 + 40 when shrunk,
    // 74 + 50 when moved up.
    addImage(box, kPlace - Point{0, hinted && options.alwaysLarge ? 10 : 0}, product::picture(j), {size, size});
    if (hinted) addText(box, kPlace + Point{0, 49}, "Tap Me", {.size = fontsize - 2, .color = mycolor::kLightGrey});

    addTouchArea(box, kPlace, "picture", {options.tapArea, options.tapArea}, [&screen, j, onTap = options.onTap] {
        if (onTap) onTap();
        ++screen.game.myData.TP;
        screen.open<ProductInfo>(j);
    });
}

}  // namespace qv
