/*
 * Turns a line of text into one act on the harness, and what came of it into one line of JSON. The
 * first word picks the command in `perform`, which reads the remaining words from left to right
 * through `Words`. Whatever cannot be read or done throws a standard exception, which `answer`
 * turns into a failed reply, so a bad command does not end the session.
 */
#include "drive/driver.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "core/state/save_json.h"

namespace qv::drive {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
std::optional<T> parse(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number in range: "12" parses as an int, while "12px", "1.5" and
    // "99999999999" give nothing.
    return error == std::errc{} && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

// The words of one command. Asking for what is not there throws.
class Words {
public:
    // Trailing blanks and a carriage return go first, as `rest` would keep them in a name. On a
    // blank line npos + 1 wraps to 0, which leaves an empty stream.
    explicit Words(const std::string& line) : stream_(line.substr(0, line.find_last_not_of(" \t\r") + 1)) {}

    bool atEnd() { return (stream_ >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(stream_ >> word)) throw std::invalid_argument("a word is missing");
        return word;
    }

    // The rest of the line, which may hold blanks.
    std::string rest() {
        std::string rest;
        if (!std::getline(stream_ >> std::ws, rest)) throw std::invalid_argument("a name is missing");
        return rest;
    }

    double number() {
        const std::string text = word();
        const auto value = parse<double>(text);
        // Written as a negation so that "nan", which from_chars accepts, fails too. The bound also
        // keeps the multiplication by 1000 in "wait" well within a long long.
        if (!value || !(std::abs(*value) <= 1e9)) throw std::invalid_argument("not a usable number: " + text);
        return *value;
    }

    Point point() {
        const double x = number();
        return {x, number()};
    }

    // Gives `value` back, once it is sure that nothing follows.
    template <typename T>
    T last(T value) {
        // The argument is evaluated before this check, so `last(number())` reads the number and
        // then looks for leftovers. Commands that wrap their final argument in it reach the
        // harness only after the check has passed.
        if (!atEnd()) throw std::invalid_argument("too many words");
        return value;
    }

private:
    std::istringstream stream_;
};

engine::Key keyNamed(const std::string& name) {
    for (engine::Key key : {engine::Key::back, engine::Key::volumeUp, engine::Key::volumeDown}) {
        if (name == keyName(key)) return key;
    }
    throw std::invalid_argument("no key " + name);
}

Params readParams(Words& words) {
    Params params;
    while (!words.atEnd()) {
        const std::string pair = words.word();
        // Only the first equals sign splits: "a=b=c" sets a to "b=c". A key given twice keeps its
        // later value.
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) throw std::invalid_argument("not key=value: " + pair);
        const std::string text = pair.substr(equals + 1);
        auto& value = params.values[pair.substr(0, equals)];
        // The spelling decides the type: "true" becomes a bool, "7" an int, and "1.5" stays text
        // because it is no whole int.
        if (text == "true" || text == "false") {
            value = text == "true";
        } else if (const auto number = parse<int>(text)) {
            value = *number;
        } else {
            value = text;
        }
    }
    return params;
}

Json placed(Json entry, const Bounds& bounds) {
    // Rounds to hundredths: 12.3456 becomes 12.35.
    const auto tidy = [](double value) { return std::round(value * 100) / 100; };
    entry.update({{"x", tidy(bounds.x)}, {"y", tidy(bounds.y)}, {"w", tidy(bounds.w)}, {"h", tidy(bounds.h)}});
    return entry;
}

Json describe(const Sight& sight) {
    // Starting from empty arrays keeps all three keys in the answer even when nothing of a kind is
    // in sight.
    Json json{{"texts", Json::array()}, {"images", Json::array()}, {"controls", Json::array()}};
    for (const auto& text : sight.texts)
        json["texts"].push_back(placed({{"text", text.text}, {"size", text.size}}, text.bounds));
    for (const auto& image : sight.images) json["images"].push_back(placed({{"file", image.file}}, image.bounds));
    for (const auto& control : sight.controls)
        json["controls"].push_back(placed({{"name", control.name}}, control.bounds));
    return json;
}

// Gives what the command adds to the answer, or throws why it could not be done.
Json perform(Harness& harness, Words words) {
    const std::string command = words.word();
    if (command == "look") return describe(words.last(harness.look()));
    // Parsed again so that the state nests as JSON instead of arriving as one quoted string.
    if (command == "state") return {{"state", Json::parse(words.last(loadsave::toJson(harness.quarvelia.myData)))}};

    if (command == "wait") {
        const double millis = words.last(words.number());
        if (millis < 0) throw std::invalid_argument("time only runs forward");
        harness.wait(engine::Duration(std::llround(millis * 1000)));
    } else if (command == "tap") {
        harness.tap(words.last(words.point()));
    } else if (command == "press") {
        const std::string name = words.rest();
        if (!harness.tryPress(name)) throw std::invalid_argument("no control " + name);
    } else if (command == "drag") {
        const Point from = words.point();
        harness.drag(from, words.last(words.point()));
    } else if (command == "key") {
        harness.key(keyNamed(words.last(words.word())));
    } else if (command == "goto") {
        const std::string scene = words.word();
        // The parameters are read before the call, so a malformed pair throws while the scene is
        // still unchanged.
        if (!harness.gotoScene(scene, readParams(words))) throw std::invalid_argument("no scene " + scene);
    } else if (command == "shot") {
        harness.shot(words.rest());
    } else {
        throw std::invalid_argument("no command " + command);
    }
    return Json::object();
}

}  // namespace

std::string Driver::answer(const std::string& line) {
    Json answer{{"ok", true}};
    try {
        answer.update(perform(harness_, Words(line)));
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"message", error.what()}};
    }
    answer["scene"] = harness_.scene();
    // Exchanging empties each list, so an answer reports only what gathered since the one before,
    // after a failed command as well.
    answer["draws"] = std::exchange(dice_.draws, {});
    answer["effects"] = std::exchange(harness_.effects, {});
    answer["errors"] = std::exchange(harness_.errors, {});
    // Bytes that are not UTF-8, such as those of an unknown command echoed in the message, are
    // replaced; by default dump would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qv::drive
