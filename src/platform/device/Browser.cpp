// The rule for which links may leave the game.
#include "platform/device/Browser.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tally {

bool isOpenableLink(std::string_view url) {
    const bool clean = !url.empty() && std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    if (!clean) {
        return false;
    }
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") {
        return !rest.empty();
    }
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    // A host must follow the two slashes: "http:///x" and "http:x" name no page.
    if (!rest.starts_with("//") || rest.size() < 3) {
        return false;
    }
    const char first = rest[2];
    return first != '/' && first != '?' && first != '#' && first != '@';
}

} // namespace tally
