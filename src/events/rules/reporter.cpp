/*
 * Picks the words of a rival's news item and fills them in. The text is a template read at run
 * time, so a placeholder that `report` does not supply throws when the item is reported.
 */
#include "events/rules/reporter.h"

#include <fmt/format.h>

#include "core/rules/identity.h"
#include "core/state/money.h"

namespace qv {

Reporter::Turn Reporter::pickTurn(Texts firstWay, Texts secondWay) const {
    const int split = static_cast<int>(firstWay.size());
    // With five texts each way, a draw of 7 gives the second way's text 2.
    const int drawn = dice.random(1, split + static_cast<int>(secondWay.size()));
    if (drawn <= split) return {firstWay.begin()[drawn - 1], true, drawn};
    return {secondWay.begin()[drawn - split - 1], false, drawn - split};
}

opEvent Reporter::report(const std::string& headline, const std::string& text, Sound sound, Money sum) const {
    const std::string name = ownerName(store.CH);
    const bool she = store.CH <= Owner::Siggy;
    return {name + ": " + headline,
            fmt::format(fmt::runtime(text), fmt::arg("name", name), fmt::arg("sum", dollars(sum)),
                        fmt::arg("he", she ? "she" : "he"), fmt::arg("his", she ? "her" : "his"),
                        fmt::arg("him", she ? "her" : "him")),
            sound};
}

}  // namespace qv
