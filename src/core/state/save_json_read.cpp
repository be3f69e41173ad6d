// A save file is outside input: nothing in it is trusted before its type, its length and its range are checked.
#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/state/save_fields.h"
#include "core/state/save_json.h"

namespace qv::loadsave {
namespace {

using Json = nlohmann::json;

// The parser's depth starts from 0 at the outermost value and grows with each object or list that
// is open.
constexpr int kDeepestNesting = 32;

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

Json decode(std::string_view text) {
    try {
        // A throw from this callback is a std::runtime_error and no Json::exception, so its
        // message gets past the catch below.
        return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
            require(depth <= kDeepestNesting, "nested too deeply");
            return true;
        });
    } catch (const Json::exception&) {
        // The library's own message would quote the file.
        throw std::runtime_error("not JSON");
    }
}

// A class only so that its functions can call one another in any order.
struct Reader {
    template <Record R>
    static void read(const Json& json, R& record) {
        require(json.is_object(), "not a record");
        // Only listed keys are looked up, so other keys in the file are ignored. The type of each
        // value picks the `read` that checks it.
        listFields(record, [&](const char* key, auto& value, const auto&... limits) {
            readField(json, key, value, limits...);
        });
    }

    template <typename T>
    static void readField(const Json& record, const char* key, T& value, const auto&... limits) {
        try {
            const auto member = record.find(key);
            // An absent key leaves the value as it was. A key that holds null is not absent: it
            // fails the type check.
            if (member == record.end()) return require(MayBeAbsent<T>, "missing");
            read(*member, value, limits...);
        } catch (const std::runtime_error& fault) {
            // Each level puts its key in front, so a bad price inside the root's stores reads "p:
            // UP: out of range".
            throw std::runtime_error(fmt::format("{}: {}", key, fault.what()));
        }
    }

    template <typename T, int N>
    static void read(const Json& json, OneBased<T, N>& list, const auto&... limits) {
        // The loop below counts by `list` and never looks for the end of the JSON, so the lengths
        // must agree first.
        requireList(json, N);
        auto element = json.begin();
        for (T& value : list) read(*element++, value, limits...);
    }

    static void read(const Json& json, Stores& p) {
        read<storeRecord, kStoreCount>(json, p);
        // Each place has passed its range check by now, but 1, 1, 3 would pass that too and leave
        // place 2 empty.
        const bool everyPlaceOnce = std::ranges::is_permutation(p, kStores, {}, &storeRecord::TOD);
        require(everyPlaceOnce, "TOD: two stores share a place");
    }

    static void read(const Json& json, Bid& bid, const Between& stores, const Between& amounts) {
        requireList(json, 2);
        read(json[0], bid.store, stores);
        read(json[1], bid.amount, amounts);
    }

    template <Number T>
    static void read(const Json& json, T& value, const auto& limits) {
        require(json.is_number(), "not a number");
        const auto number = json.get<double>();
        // The range comes before the cast, since casting a double that does not fit an int is
        // undefined. For an int, 3.0 is taken and 3.5 refused.
        require(limits.allow(number), "out of range");
        require(std::same_as<T, double> || number == std::trunc(number), "not a whole number");
        value = static_cast<T>(number);
    }

    static void read(const Json& json, bool& value) {
        require(json.is_boolean(), "neither true nor false");
        value = json.get<bool>();
    }

    static void read(const Json& json, std::string& value, const Between& length) {
        require(json.is_string(), "not a text");
        value = json.get<std::string>();
        // Counts bytes, not characters. The value is already overwritten when this throws, so a
        // caller must drop it.
        require(length.allow(static_cast<double>(value.size())), "too long");
    }

    static void read(const Json& json, TutorialStep& step) {
        require(json.is_string(), "not a text");
        const auto name = std::ranges::find(kTutorialSteps, json.get<std::string>());
        require(name != kTutorialSteps.end(), "no such step");
        // The position in the list is the step's value: "bank" gives 3.
        step = static_cast<TutorialStep>(name - kTutorialSteps.begin());
    }

    static void requireList(const Json& json, std::size_t length) {
        require(json.is_array(), "not a list");
        require(json.size() == length, "a list of the wrong length");
    }
};

}  // namespace

GameState parseGameState(std::string_view text) {
    GameState g;
    Reader::read(decode(text), g);
    // The listed ranges let these values through, and parseRoot takes them in `g`; only a slot's
    // game is held to more.
    require(g.LV != Level::None, "LV: no level");
    require(g.SCR != ResumePoint::NeverSaved, "SCR: nowhere to resume");
    require(g.PD.anyOnMarket(), "PD: no product on the market");
    return g;
}

Stores parseStores(std::string_view text) {
    Stores p;
    Reader::read(decode(text), p);
    require(std::ranges::count(p, Owner::None, &storeRecord::CH) == 0, "CH: a store without an owner");
    return p;
}

FoundRoot parseRoot(std::string_view text) {
    const Json json = decode(text);
    require(json.is_object(), "not a record");

    FoundRoot found;
    listFields(found.myData, [&](const char* key, auto& value, const auto&... limits) {
        if (!json.contains(key)) return;
        try {
            // Reading into a copy keeps a half-read list or record out of the root: if the third
            // element fails, the first two are dropped too. The key is then not in `found.keys`,
            // which is how `completed` knows to draw a start value.
            auto whole = value;
            Reader::readField(json, key, whole, limits...);
            value = whole;
            found.keys.insert(key);
        } catch (const std::runtime_error& fault) {
            found.damage += (found.damage.empty() ? "" : "; ") + std::string(fault.what());
        }
    });
    return found;
}

}  // namespace qv::loadsave
