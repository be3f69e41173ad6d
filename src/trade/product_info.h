#pragma once

#include "core/kit/screen.h"

namespace qv {

struct ProductPictureOptions {
    double tapArea = 100;      // its width and height
    bool alwaysLarge = false;  // moves up to make room for the hint, instead of shrinking
    Action onTap;
};

// The product's picture at the top left of a box. A tap on it slides in a panel that tells what the product is.
void addProductPicture(Group& box, Screen& screen, int j, const ProductPictureOptions& options = {});

}  // namespace qv
