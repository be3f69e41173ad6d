/*
 * Lets the player tap or type a whole number and hands it to a callback. Buttons and keyboard
 * share one path: a key event looks up its button and taps it. The number itself is kept in the
 * display field, which may be empty. Confirming reads it back, and either closes the pad, asks
 * about a number over the limit, or closes the pad and passes the number on.
 */
#include "core/kit/number_pad.h"

#include <map>

namespace qv {
namespace {

constexpr double kTooLong = 1e12;  // twelve digits are taken

}  // namespace

// The base is built from `options` before the member takes it by move, so the body below has to
// read `options_`.
NumberPad::NumberPad(Group& parent, Screen& owner, Node& host, NumberPadOptions options,
                     std::function<void(double)> onEnter)
    : Panel(parent, owner,
            {.size = {376, 246},
             .hides = {&host},
             .closeButton = looks::close(options.sheet),
             .closesOnBack = options.closesOnBack,
             .guardsClosing = true}),
      options_(std::move(options)),
      onEnter_(std::move(onEnter)),
      display_(add<AmountField>({kCenter.x, 66}, Size{277, 30}, fontsize + 10)) {
    std::map<engine::Key, Button*> keys;
    for (int key = 0; key < 10; ++key) {
        // The rows read 1 to 5 and 6 to 0: key 7 is digit 8, in the middle column at y = 134 + 56
        // = 190.
        const int digit = (key + 1) % 10;
        const Point at{kCenter.x + (key % 5 - 2) * 61, 134 + key / 5 * 56};
        keys[engine::digitKey(digit)] =
            &addLabelButton(*this, at, std::to_string(digit), fontsize + 18, looks::digitKey(options_.sheet),
                            [this, digit] { type(digit); });
    }
    const ButtonLook wide = looks::wideKey(options_.sheet);
    keys[engine::Key::clear] =
        &addLabelButton(*this, {kCenter.x - 92, 254}, "CLEAR", fontsize + 8, wide, [this] { display_.setAmount({}); });
    keys[engine::Key::enter] =
        &addLabelButton(*this, {kCenter.x + 92, 254}, "OK", fontsize + 8, wide, [this] { confirm(); });

    // A keyboard's key taps the pad's own, so that the pad's limits and every guard against hasty taps hold for it.
    stage().addKeyListener(*this, [keys](const engine::KeyEvent& event) {
        // The listener holds its own copy of the map, since the constructor's is gone by the time
        // a key comes.
        const auto button = keys.find(event.key);
        if (button == keys.end()) return false;
        if (event.phase == engine::KeyEvent::Down) button->second->tapLater();
        return true;
    });
}

void NumberPad::type(int digit) {
    const double typed = display_.amount().value_or(0) * 10 + digit;
    // A digit that would make a thirteenth is dropped and the display stays as it was. An empty
    // display counts as 0, so 1 and then 2 give 1 and 12.
    if (typed < kTooLong) display_.setAmount(typed);
}

void NumberPad::confirm() {
    const std::optional<double> typed = display_.amount();
    const auto& limit = options_.limit;
    if (!typed) {
        close();
    } else if (limit && *typed > limit->most) {
        screen.showDialog(Message{limit->messageSize, limit->message, [this] { enter(options_.limit->most); }});
    } else {
        enter(*typed);
    }
}

void NumberPad::enter(double value) {
    close();
    onEnter_(value);
}

}  // namespace qv
