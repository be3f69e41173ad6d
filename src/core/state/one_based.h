#pragma once

#include <array>
#include <cstddef>

namespace qv {

// A fixed list that counts from 1, as stores and products do. An index outside it throws std::out_of_range.
template <typename T, int N>
struct OneBased {
    std::array<T, N> items{};

    static constexpr OneBased filledWith(const T& value) {
        OneBased list;
        list.items.fill(value);
        return list;
    }

    constexpr T& operator[](int index) { return items.at(static_cast<std::size_t>(index) - 1); }
    constexpr const T& operator[](int index) const { return items.at(static_cast<std::size_t>(index) - 1); }

    static constexpr int size() { return N; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    bool operator==(const OneBased&) const = default;
};

// The numbers First to Last, for a loop to walk.
template <int First, int Last>
constexpr std::array<int, Last - First + 1> numbers() {
    std::array<int, Last - First + 1> list{};
    int next = First;
    for (int& number : list) number = next++;
    return list;
}

}  // namespace qv
