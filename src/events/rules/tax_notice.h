#pragma once

#include "core/state/records.h"
#include "events/rules/wording.h"

namespace qv {

// What the tax card says of the quarter's tax; below 0 it is a refund.
Wording taxNotice(Money tax);

}  // namespace qv
