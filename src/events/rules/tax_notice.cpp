/*
 * Picks the title and text of the tax card by the sign of the amount.
 */
#include "events/rules/tax_notice.h"

#include "core/state/money.h"

namespace qv {

Wording taxNotice(Money tax) {
    // The sign is turned, so a tax of -300 reads as a refund of 300.
    if (tax < 0) return {"Tax Refund", "You get a " + dollars(-tax) + " tax refund due to losses this quarter."};
    if (tax == 0) return {"No Taxes", "You made no money and owe no taxes this quarter."};
    return {"Tax Time", "You must pay " + dollars(tax) + " in taxes on profits this quarter."};
}

}  // namespace qv
