#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>

#include "core/state/dice.h"

namespace qv {

// What a card says.
struct Wording {
    std::string cardTitle;
    std::string cardText;

    // The same with the values written into the braces of the text.
    template <typename... Values>
    Wording with(const Values&... values) const {
        return {cardTitle, fmt::format(fmt::runtime(cardText), values...)};
    }
};

// One of several ways to say a thing. A single way costs no draw.
template <typename Variant>
Variant pickVariant(Dice& dice, std::initializer_list<Variant> variants) {
    const int count = static_cast<int>(variants.size());
    return variants.begin()[count == 1 ? 0 : dice.random(1, count) - 1];
}

}  // namespace qv
