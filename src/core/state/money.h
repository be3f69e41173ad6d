#pragma once

#include <string>

#include "core/state/records.h"

namespace qv {

// To the nearest whole number; a half goes up, also below zero.
double roundHalfUp(double value);

// 1234567 as "1,234,567". A fraction keeps its decimals, up to 14 digits in all.
std::string commaFormat(double value);

// "$1,200", or "-$1,200" for a negative amount.
std::string dollars(Money amount);

// "1 week", "3 weeks".
std::string weeks(int count);

// "1 unit", "3 units".
std::string units(int count);

}  // namespace qv
