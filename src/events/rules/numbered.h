// Cards and news items are listed by number in the files that hold them, and looked up in one table.
#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qv {

template <typename Entry>
using Numbered = std::vector<std::pair<int, Entry>>;

// Throws std::logic_error if a number is listed twice, in one list or in two.
template <typename Entry>
std::map<int, Entry> byNumber(std::initializer_list<Numbered<Entry>> lists) {
    std::map<int, Entry> table;
    for (const Numbered<Entry>& list : lists) {
        for (const auto& [n, entry] : list) {
            const bool isNew = table.emplace(n, entry).second;
            if (!isNew) throw std::logic_error("event number " + std::to_string(n) + " is listed twice");
        }
    }
    return table;
}

}  // namespace qv
