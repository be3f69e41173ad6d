/*
 * Turns a frame number into a part of the sheet's file, by the list if it has entries, else by the
 * grid.
 */
#include "engine/picture.h"

#include <stdexcept>

namespace engine {

Picture ImageSheet::operator[](int frame) const {
    const std::string file(file_);
    const int index = frame - 1;
    if (index < 0 || (!frames_.empty() && index >= std::ssize(frames_))) {
        throw std::out_of_range(file + " has no frame " + std::to_string(frame));
    }
    if (!frames_.empty()) return {file, frames_[index]};
    // With 4 columns, frame 6 has index 5: column 1, row 1.
    return {file, {index % columns_ * frameSize_.w, index / columns_ * frameSize_.h, frameSize_.w, frameSize_.h}};
}

}  // namespace engine
