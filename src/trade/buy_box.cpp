/*
 * Lets the player pick an amount of one product, checks it against offer, space and money, and
 * books the purchase. BUY runs submit, which turns checkBuy's answer into a sale, a refusal or a
 * plain close. An amount that is too dear leads from its dialog to borrowPrompt, which cuts the
 * picker down to most_ and may offer a loan before buyUnits runs. buyUnits takes its number from
 * the picker, so the picker must hold the final amount by then.
 */
#include "trade/buy_box.h"

#include <cmath>

#include "core/rules/stock.h"
#include "core/state/money.h"
#include "trade/buying.h"
#include "trade/product_info.h"

namespace qv {

BuyBox::BuyBox(Group& parent, Screen& host, int j, Action onBought)
    : Panel(parent, host,
            {.size = {346, 246},
             .hides = host.viewAndFrame(),
             .closeButton = looks::close(buySheet),
             .guardsClosing = true}),
      product_(j),
      most_(maxAffordable(game, j)),
      onBought_(std::move(onBought)),
      picker_(add<AmountPicker>({kCenter.x, 216}, screen, pickerOptions())) {
    addProductPicture(*this, screen, j);
    constexpr TextStyle kLine{.size = fontsize + 3, .color = mycolor::kGrey, .align = Align::Left, .maxWidth = 190};
    addText(*this, {200, 57}, "Cost:  " + dollars(wholesaleCost(j)), kLine);
    addText(*this, {200, 84}, "Available:  " + commaFormat(game.market.PA[j]), kLine);
    addText(*this, {200, 111}, "In My Store:  " + commaFormat(game.player.U[j]), kLine);
    addLabelButton(*this, {kCenter.x, 270}, "BUY", fontsize + 4, looks::confirm(buySheet), [this] { submit(); });
}

// The closures read most_ through this when they are called. most_ is declared before picker_ and
// so has its value before the picker is built.
AmountPickerOptions BuyBox::pickerOptions() const {
    // Rounded down to whole units: with most_ at 10, LOW gives 2, MID 5 and MAX 10.
    const auto share = [this](double part) { return [this, part] { return std::floor(part * most_); }; };
    return {.presets = {{{"LOW", share(0.25)}, {"MID", share(0.5)}, {"MAX", share(1)}}},
            .stepDown = fewerUnits,
            .stepUp = [this](double amount) { return moreUnits(amount, most_); }};
}

void BuyBox::submit() {
    const int offer = game.market.PA[product_];
    switch (checkBuy(game, product_, picker_.amount())) {
        case Purchase::NotOnOffer:
            return refuse({195, 140},
                          (offer == 1 ? "There is only " : "There are only ") + units(offer) + " available for sale.");
        case Purchase::NoRoom:
            return refuse({220, 130}, "You can only fit " + units(freeSpace(game.g, game.player)) + " in your store.");
        case Purchase::NoCredit: return refuse({200, 130}, "You don't have enough credit to buy any.");
        case Purchase::NoMoney: return refuse({200, 130}, "You don't have enough money to buy any.");
        case Purchase::TooDear:
            return refuse({220, 100}, "You can only afford " + units(most_) + ".", [this] { borrowPrompt(); });
        case Purchase::Allowed: screen.myApp.audio.play(Sound::prip); return buyUnits();
        case Purchase::Nothing: return close();
    }
}

void BuyBox::refuse(Size size, const std::string& text, Action next) {
    screen.showDialog(Message{.size = size, .text = text, .onClose = std::move(next), .hides = screen.everything()});
}

void BuyBox::borrowPrompt() {
    // Answering yes buys whatever the picker holds, so the refused amount has to be replaced
    // before the question is asked.
    picker_.setAmount(most_);
    const Money loan = game.player.loanFor(most_ * wholesaleCost(product_));
    if (loan <= 0) return;  // the cash covers it, so BUY will do
    screen.showDialog(Question{
        .size = {230, 180},
        .text = "Do you want to borrow " + dollars(loan) + " to buy " + units(most_) + "?",
        .secondLabel = "CANCEL",
        .onYes = [this] { buyUnits(); },
        .hides = screen.everything(),
    });
}

void BuyBox::buyUnits() {
    const int amount = static_cast<int>(picker_.amount());
    buyWholesale(game.market, game.player, product_, amount, wholesaleCost(product_) * amount);
    // The purchase is booked by now, so onBought_ can draw from the new figures.
    onBought_();
    close();
}

}  // namespace qv
