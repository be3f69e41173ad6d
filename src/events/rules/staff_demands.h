/*
 * Draws one of fifteen demands and returns it as a string. The phrases have no capital at the
 * start and no full stop, so they fit inside a longer sentence, and a new one should keep to that
 * form.
 */
#pragma once

#include <string>

#include "events/rules/wording.h"

namespace qv {

// What the staff of any store may take it into their heads to demand.
inline std::string drawStaffDemand(Dice& dice) {
    // The literals make this a list of const char*, and the pick becomes a std::string on return.
    // pickVariant draws from 1 to 15 and subtracts one for the index.
    return pickVariant(dice, {
                                 "new furniture to lean on",
                                 "a paid vacation from their paid vacation",
                                 "training in how to look busy",
                                 "a new cafeteria with recognizable food",
                                 "a hammock behind every counter",
                                 "heated stools",
                                 "a slide down to the stockroom",
                                 "group scream therapy",
                                 "weekly ear massages",
                                 "a company blimp",
                                 "quieter cash registers",
                                 "an emotional support Vuggle",
                                 "a fountain of Root Nectar",
                                 "advanced yodeling lessons",
                                 "a soundproof room for sighing",
                             });
}

}  // namespace qv
