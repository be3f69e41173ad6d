// The text is written directly: building a JSON tree first would cost many times more, at every save of the week.
#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "core/state/save_fields.h"
#include "core/state/save_json.h"

namespace qv::loadsave {
namespace {

// Appends a record to `text` in one pass, with listFields giving the order of the keys and the
// limits of each value. Lists and nested records come back through the same overloads, down to the
// single values, which are checked just before they are appended. A failed check throws and leaves
// `text` cut short, so a Writer serves for one record and is then dropped.
class Writer {
public:
    std::string text;

    template <Record R>
    void write(const R& record) {
        // The opening brace comes out with the first field, so a record needs at least one field
        // that is always written.
        char separator = '{';
        listFields(record, [&]<typename T>(const char* key, const T& value, const auto&... limits) {
            if constexpr (MayBeAbsent<T>) {
                // Leaves before the separator is used up, so that a skipped field costs no comma.
                if (value == T{}) return;
            }
            key_ = key;
            text.append({std::exchange(separator, ','), '"'}).append(key).append("\":");
            write(value, limits...);
        });
        text += '}';
    }

    template <typename T, int N>
    void write(const OneBased<T, N>& list, const auto&... limits) {
        char separator = '[';
        for (const T& element : list) {
            text += std::exchange(separator, ',');
            write(element, limits...);
        }
        text += ']';
    }

private:
    void write(const Bid& bid, const Between& stores, const Capped& amounts) {
        text += '[';
        write(bid.store, stores);
        text += ',';
        write(bid.amount, amounts);
        text += ']';
    }

    void write(Number auto value, const auto& limits) {
        auto number = static_cast<double>(value);
        // Comes before the clamp, which would turn an infinite figure into a believable limit.
        check(std::isfinite(number));
        // Only a Capped is held: a GT of 1,200,000 is written as 1000000, while a percentage of
        // 101 throws.
        if constexpr (std::same_as<decltype(limits), const Capped&>) number = limits.held(number);
        check(limits.allow(number));
        std::array<char, 32> digits;
        // Whole numbers go through an integer, so 1e15 comes out as plain digits. Others get the
        // shortest text that reads back as the same double.
        const auto end = number == std::trunc(number)
                             ? std::to_chars(digits.begin(), digits.end(), static_cast<std::int64_t>(number))
                             : std::to_chars(digits.begin(), digits.end(), number);
        text.append(digits.begin(), end.ptr);
    }

    void write(bool value) { text += value ? "true" : "false"; }

    void write(const std::string& value, const Between& length) {
        check(length.allow(static_cast<double>(value.size())));
        text += nlohmann::json(value).dump();
    }

    void write(TutorialStep step) { text += fmt::format("\"{}\"", kTutorialSteps.at(code(step))); }

    void check(bool allowed) const {
        if (!allowed) throw std::runtime_error(fmt::format("{}: out of range", key_));
    }

    // The key written last, for the message in `check`. Nested fields overwrite it, so a fault
    // names the innermost key alone.
    const char* key_ = "";
};

std::string written(const auto& record) {
    Writer writer;
    writer.write(record);
    return std::move(writer.text);
}

}  // namespace

std::string toJson(const GameState& g) { return written(g); }
std::string toJson(const Stores& p) { return written(p); }
std::string toJson(const SaveRoot& myData) { return written(myData); }

}  // namespace qv::loadsave
