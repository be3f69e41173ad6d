/*
 * Names the help topics; the tips screen lists all but the last two.
 */
#pragma once

namespace qv {

enum class HelpTopic {
    store,
    accounting,
    bank,
    building,
    wholesaler,
    marketing,
    labor,
    insurance,
    endTurn,
    turnOrder,
    salesresult
};

}  // namespace qv
