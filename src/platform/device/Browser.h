// Opening web pages and e-mail in the user's own programs.
#pragma once

#include <string_view>

namespace tally {

class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http, https or mailto link with the system's handler, never through a shell; any other
    /// link is refused. False when it was refused or could not be opened.
    virtual bool openLink(std::string_view url) = 0;
};

/// True for a well-formed http or https link with a host, or a mailto link, that holds no spaces or
/// control characters.
[[nodiscard]] bool isOpenableLink(std::string_view url);

} // namespace tally
