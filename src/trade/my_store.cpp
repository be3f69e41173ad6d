// The player's own stock and its prices.
#include "core/kit/town_screen.h"
#include "core/rules/identity.h"
#include "trade/deal_notes.h"
#include "trade/market_panel.h"
#include "trade/price_editor.h"
#include "trade/product_list.h"
#include "trade/scenes.h"

namespace qv {
namespace {

BubbleOptions underTheStore(const char* text) { return {.text = text, .center = {335, 251}, .size = {136, 78}}; }
BubbleOptions overTheGraph(const char* text) { return {.text = text, .center = {344, 167}, .size = {156, 78}}; }

// The list and the panel show the same records. Picking a row sends its product to panel_, and the
// price editor reports back through onChange, so that both the row's tag and the panel are brought
// up to date. The two flags note how far the player has got in the tutorial and start afresh with
// each new screen object.
class MyStore : public TownScreen {
public:
    MyStore(Group& parent, App& app)
        : TownScreen(parent, app, "PNG/store108x40.png", HelpTopic::store),
          panel_(view.add<MarketPanel>({}, game, MarketPanelOptions{ownerPicture("store", game.player.CH)})) {
        addFrame(view, kCenter, kTurnFrame).toBack();
        tipButton.visible = game.player.totalStock() > 0;
        // Without stock the constructor ends at the text. There is no list then, so nothing calls
        // select and the panel keeps its portrait.
        if (game.player.totalStock() == 0) {
            addText(view, {36, 168},
                    "You currently have no products to sell.\n\n"
                    "Please visit the Wholesaler and purchase items you want to sell from your store.",
                    {.size = fontsize + 3, .align = Align::Left, .wrap = 190});
            return;
        }
        auto& list = view.add<ProductList>(kTaggedListCorner, *this, kTaggedListSize, [this](int j) { select(j); });
        for (int j : kProducts) {
            // Only products in stock get a row, so the edit controls cannot be reached for the
            // others.
            if (game.player.U[j] > 0) createProd(list.addProduct(j), j);
        }
    }

private:
    void createProd(const ProductList::Row& row, int j) {
        const PriceTag tag = addPriceTag(row.content);
        tag.count.setText("x" + commaFormat(game.player.U[j]));
        tag.count.color = mycolor::kBlue;
        showPrice(tag.price, j);
        // tag is captured by copy, since the local one ends with this call while the edit control
        // stays on the screen.
        addEditControls(row.controls, {209, 0}, {28, -20, 202, 40}, [this, tag, j] { changeNow(tag.price, j); });
    }

    // Serves both the first drawing and each change, so that the figure and the colour of its note
    // stay in step.
    void showPrice(Text& price, int j) const {
        price.setText(dollars(game.player.UP[j]));
        price.color = noteColor(game.player.NT[j]);
    }

    void select(int j) {
        panel_.showProduct(j);
        // The flag is tested before it is set, so the hint comes at the first selection only.
        // Later ones just draw the panel again.
        if (isTutorialWeek(1) && !tuteProdSelected) {
            showBubble(overTheGraph("Next, tap on edit icon (pencil) to change the sales price."));
        }
        tuteProdSelected = true;
    }

    void changeNow(Text& price, int j) {
        myApp.audio.play(Sound::boip);
        // The callback writes to the row's own text through a reference, so the row must stay in
        // place for as long as the editor can call back.
        auto& editor = open<PriceEditor>(j, PriceEditorOptions{.onChange = [this, &price, j] {
                                             showPrice(price, j);
                                             panel_.showProduct(j);
                                         }});
        // Comes with the first opening only, because priceChanged is set right after it.
        if (isTutorialWeek(1) && !priceChanged) {
            showBubble({.text = "Consider pricing your first set of products at MORE.",
                        .center = {283, 86},
                        .size = {166, 48}},
                       &editor);
        }
        priceChanged = true;
    }

    void willShow() override {
        if (isTutorialWeek(1))
            showBubble(underTheStore("First, tap on the product icon or the price tag to select a product."));
        if (isTutorialWeek(2)) {
            BubbleOptions tipNotes =
                underTheStore("When you price a product, you can tap on NOTES and make a note about that product.");
            tipNotes.touchArea = kLeftOfButtons;
            showBubble(tipNotes);
        }
        if (isTutorialWeek(3)) showBubble(tipPrompt());
    }

    void didShow() override {
        // Sounds are stopped before the base call, so that any sound started there is not cut off.
        myApp.audio.stopAll();
        TownScreen::didShow();
    }

    // Week 1 moves on to the bank only once an editor has been opened. Week 2 moves on to
    // insurance without a condition, and other weeks do nothing here.
    void advanceTutorial() override {
        if (isTutorialWeek(1) && priceChanged) stepTutorial(TutorialStep::Store, TutorialStep::Bank);
        if (isTutorialWeek(2)) stepTutorial(TutorialStep::Store, TutorialStep::Insurance);
    }

    MarketPanel& panel_;
    bool tuteProdSelected = false;
    bool priceChanged = false;  // opening the editor is enough for the tutorial
};

}  // namespace

void addMyStore(App& myApp) { myApp.addScene<MyStore>("myStore"); }

}  // namespace qv
