#pragma once

#include <ctime>
#include <string>

namespace qv::test {

// Today as a save is dated, month first, worked out apart from the game's own way of doing it.
inline std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[sizeof "12-31-2099"];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

}  // namespace qv::test
