/*
 * Composes mail and store addresses from plain text and hands them to `openURL`, which the
 * concrete system supplies.
 */
#include "engine/system.h"

#include <cctype>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {
namespace {

std::string percentEncoded(const std::string& text, std::string_view plain = "-._~") {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // A plain char may be negative, which `isalnum` does not accept and which would index
        // outside the digits.
        const auto byte = static_cast<unsigned char>(letter);
        if ((byte < 128 && std::isalnum(byte)) || plain.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // One byte becomes three characters: a blank, 32, gives %20.
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

// "?key=value&...", without the keys whose value is empty.
std::string query(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        // The question mark goes to the first field kept, not the first listed: an empty subject
        // with the body "Hi you" gives "?body=Hi%20you".
        if (!value.empty()) text.append(text.empty() ? "?" : "&").append(key).append("=").append(percentEncoded(value));
    }
    return text;
}

}  // namespace

void System::showMailDialog(const std::string& recipient, const std::string& subject, const std::string& body) {
    // This set replaces the default one, so it repeats those characters beside the @.
    openURL("mailto:" + percentEncoded(recipient, "-._~@") + query({{"subject", subject}, {"body", body}}));
}

void System::showStorePage(const std::string& address, const std::string& appId, const std::string& store) {
    openURL(address + query({{"id", appId}, {"store", store}}));
}

}  // namespace engine
