#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace qv {

// A table that sorts a number into bands. `Bands<int>{{{10, a}, {20, b}}, c}` gives a for a number below 10, b for one
// below 20, and c for any other.
template <typename T>
class Bands {
public:
    struct Band {
        double below = 0;
        T result{};
    };

    constexpr Bands() = default;
    constexpr Bands(std::initializer_list<Band> bands, const T& otherwise) : otherwise_(otherwise) {
        for (const Band& band : bands) bands_.at(count_++) = band;
    }

    constexpr const T& operator()(double value) const {
        for (std::size_t k = 0; k < count_; ++k) {
            if (value < bands_[k].below) return bands_[k].result;
        }
        return otherwise_;
    }

private:
    std::array<Band, 12> bands_{};
    std::size_t count_ = 0;
    T otherwise_{};
};

}  // namespace qv
