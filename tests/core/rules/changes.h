// What a rule did to a game, field by field. A test that lists all of it also notices a write to the wrong place.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/state/save_fields.h"

namespace qv::test {

struct Field {
    std::string name;  // such as "HS[2]", "g.PD.PA[31]" or "p[1].CN"
    double value;

    Field(std::string key, auto number) : name(std::move(key)), value(static_cast<double>(number)) {}

    bool operator==(const Field&) const = default;
    friend void PrintTo(const Field& field, std::ostream* out) {
        *out << fmt::format("{} {}", field.name, field.value);
    }
};
using Fields = std::vector<Field>;

template <typename T>
void collect(Fields& fields, const std::string& name, const T& value) {
    if constexpr (loadsave::Record<T>) {
        loadsave::listFields(value, [&](const char* key, const auto& member, const auto&...) {
            collect(fields, name.empty() ? key : name + '.' + key, member);
        });
    } else if constexpr (requires { value.items; }) {
        for (int k = 1; k <= value.size(); ++k) collect(fields, fmt::format("{}[{}]", name, k), value[k]);
    } else if constexpr (std::same_as<T, Bid>) {
        collect(fields, name + ".store", value.store);
        collect(fields, name + ".amount", value.amount);
    } else if constexpr (!std::same_as<T, std::string>) {
        fields.push_back({name, value});
    }
}

// The numbers that differ, each with its new value.
template <typename Record>
Fields changes(const Record& before, const Record& after) {
    Fields was, is, changed;
    collect(was, "", before);
    collect(is, "", after);
    for (std::size_t k = 0; k < is.size(); ++k) {
        if (is[k] != was[k]) changed.push_back(is[k]);
    }
    return changed;
}

inline auto Exactly(const Fields& fields) { return testing::UnorderedElementsAreArray(fields); }

}  // namespace qv::test
