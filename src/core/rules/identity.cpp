/*
 * Turns owner, level and turn-rule codes into display names and picture paths through constant
 * tables, with the startturn helpers going from a store number through that store's CH to its
 * owner.
 */
#include "core/rules/identity.h"

namespace qv {

std::string ownerName(Owner owner) {
    constexpr PerStore<const char*> kNames{{"Quila", "Cass", "Siggy", "Zunk", "Doc", "Grix"}};
    return kNames[code(owner)];
}

std::string levelName(Level level) {
    // The position in the table is the enum's code, so code 1 reads Master and code 4 Beginner;
    // reordering either side alone would mislabel every level.
    constexpr OneBased<const char*, 4> kNames{{"Master", "Expert", "Intermediate", "Beginner"}};
    return kNames[code(level)];
}

std::string turnRuleLabel(TurnRule rule) {
    constexpr OneBased<const char*, 11> kLabels{{"Growth Potential", "Wholesale Spending", "Store Image", "Wealthiest",
                                                 "Advertising", "Reputation", "Public Service", "Employee Morale",
                                                 "Store Size", "Maintenance", "Employee Salary"}};
    return kLabels[code(rule)];
}

std::string ownerPicture(const std::string& kind, Owner owner) {
    // Kind "store" and an owner of code 3 give "PNG/store3.png".
    return "PNG/" + kind + std::to_string(code(owner)) + ".png";
}

namespace startturn {

std::string name(const Stores& p, int i) { return ownerName(p[i].CH); }

std::string markedName(const Stores& p, int i) { return name(p, i) + (i == kPlayer ? " (me)" : ""); }

std::string playerImage(const Stores& p, int i) { return ownerPicture("player", p[i].CH); }

}  // namespace startturn
}  // namespace qv
