/*
 * Shows the player's cash and credit limit with an amount picker, and puts the chosen amount
 * through checkBid before it counts. A question needs a yes, while other results show a message
 * that places the bid when closed. Both ways end in place, which closes the panel and hands over
 * the bid.
 */
#include "events/scenes/bid_panel.h"

#include <algorithm>

#include "core/state/money.h"
#include "events/rules/bidding.h"

namespace qv {
namespace {

constexpr Size kSize{300, 246};
constexpr Size kQuestionSize{320, 190};
constexpr Size kMessageSize{260, 110};

AmountPickerOptions bidSteps(const GameState& g) {
    AmountPickerOptions options{.stepDown = bidStepDown, .stepUp = bidStepUp, .pad = {.closesOnBack = false}};
    // Each preset's amount is worked out once, while the panel is built, and its callback only
    // repeats that number.
    std::ranges::transform(kBidPresets, options.presets.begin(), [&g](const BidPreset& preset) {
        return AmountPickerOptions::Preset{preset.label, [amount = preset.amount(g)] { return amount; }};
    });
    return options;
}

}  // namespace

BidPanel::BidPanel(Group& parent, Screen& host, std::function<void(Money)> onBid)
    : Panel(parent, host, {.size = kSize, .closesOnBack = false}),
      onBid_(std::move(onBid)),
      picker_(add<AmountPicker>({kCenter.x, 206}, host, bidSteps(game.g))) {
    constexpr TextStyle kFigure{.size = fontsize + 3, .maxWidth = kSize.w};
    addText(*this, {kCenter.x, 50}, "ENTER YOUR BID", {.size = fontsize + 10});
    addText(*this, {kCenter.x, 90}, "Bank: " + dollars(game.player.CN), kFigure);
    addText(*this, {kCenter.x, 115}, "Credit Limit: " + dollars(game.player.ML), kFigure);
    addLabelButton(*this, {kCenter.x, 264}, "ENTER BID", fontsize + 4, looks::confirm(buySheet),
                   [this] { submitBid(); });
}

void BidPanel::submitBid() {
    const BidCheck check = checkBid(game.g, game.player, picker_.amount());
    if (check.kind == BidCheck::Question) {
        // The bid is copied into the callback because check is gone by the time the player
        // answers.
        const auto confirm = [this, bid = check.bid] {
            screen.myApp.audio.play(Sound::prip);
            place(bid);
        };
        return screen.showDialog(Question{
            .size = kQuestionSize, .text = check.text, .secondLabel = "NO", .onYes = confirm, .hides = {this}});
    }

    if (check.kind == BidCheck::NoCredit) {
        // Resets only the picker. The message below still places check.bid.
        picker_.setAmount(0);
    } else {
        screen.myApp.audio.play(Sound::prip);
    }
    // The back key takes the bid back, even one that the message calls submitted.
    screen.showDialog(Message{.size = kMessageSize,
                              .text = check.text,
                              .onClose = [this, bid = check.bid] { place(bid); },
                              .onBack = [] {},
                              .hides = {this}});
}

void BidPanel::place(Money bid) {
    // onBid_ is read after close(), so the panel has to outlive that call.
    close();
    onBid_(bid);
}

}  // namespace qv
