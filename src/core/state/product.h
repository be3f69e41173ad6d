// The catalogue of the fifty products. A number outside it gives an empty text.
#pragma once

#include <string>

namespace qv::product {

std::string name(int j);
std::string description(int j);
std::string picture(int j);

}  // namespace qv::product
