// The image sheets that several screens share, and the buttons cut from them.
#pragma once

#include <array>

#include "core/kit/stagecraft.h"

namespace qv {

inline constexpr ImageSheet xArrowSheet{"PNG/btnHelp.png", {44, 44}, 2};
inline constexpr ImageSheet menuSheet{"PNG/btn_icons.png", {44, 44}, 3};
inline constexpr ImageSheet prod1Sheet{"PNG/prod_1.png", {40, 40}, 5};
inline constexpr ImageSheet prod2Sheet{"PNG/prod_2.png", {40, 40}, 5};

// The price editor's sheet. The buy box's is the same without the last four frames.
inline constexpr std::array<Bounds, 16> kKeypadFrames{{
    {2, 2, 66, 34},
    {70, 2, 116, 34},
    {2, 36, 66, 34},
    {70, 36, 116, 34},  // preset, confirm; pressed
    {2, 72, 116, 46},
    {120, 72, 56, 46},
    {2, 118, 116, 46},
    {120, 118, 56, 46},  // wide key, digit key; pressed
    {2, 166, 34, 34},
    {38, 166, 34, 34},
    {74, 166, 34, 34},
    {110, 166, 34, 34},  // close, pressed; step, pressed
    {146, 166, 34, 34},
    {182, 166, 34, 34},
    {2, 202, 90, 34},
    {94, 202, 90, 34},  // pencil, pressed; notes, pressed
}};
inline constexpr ImageSheet buySheet{"PNG/btnBuyProd.png", std::span(kKeypadFrames).first(12)};
inline constexpr ImageSheet editSheet{"PNG/btnEditPrice.png", kKeypadFrames};

// The frames of `menuSheet` that are laid on a round button.
enum class MenuIcon { Menu = 3, Home = 4, EndTurn = 5, Tip = 6 };

inline Picture productIcon(int j) { return j <= 25 ? prod1Sheet[j] : prod2Sheet[j - 25]; }

struct ButtonLook {
    ImageSheet sheet;
    int normal;
    int pressed;
    Size size;

    constexpr ButtonLook sized(Size other) const { return {sheet, normal, pressed, other}; }
};

namespace looks {

inline constexpr ButtonLook kRound{menuSheet, 1, 2, {44, 44}};
inline constexpr ButtonLook kArrow{menuSheet, 7, 8, {44, 44}};  // the arrows point right
inline constexpr ButtonLook kXClose{xArrowSheet, 1, 2, {44, 44}};
inline constexpr ButtonLook kXArrow{xArrowSheet, 3, 4, {44, 44}};
inline constexpr ButtonLook kAnswer{{"PNG/btn100x32.png", {100, 32}, 1}, 1, 2, {100, 32}};

// From `buySheet` or `editSheet`.
constexpr ButtonLook preset(ImageSheet keypad) { return {keypad, 1, 3, {66, 34}}; }
constexpr ButtonLook confirm(ImageSheet keypad) { return {keypad, 2, 4, {116, 34}}; }
constexpr ButtonLook wideKey(ImageSheet keypad) { return {keypad, 5, 7, {116, 46}}; }
constexpr ButtonLook digitKey(ImageSheet keypad) { return {keypad, 6, 8, {56, 46}}; }
constexpr ButtonLook close(ImageSheet keypad) { return {keypad, 9, 10, {34, 34}}; }
constexpr ButtonLook stepDown(ImageSheet keypad) { return {keypad, 11, 12, {34, 34}}; }

}  // namespace looks
}  // namespace qv
