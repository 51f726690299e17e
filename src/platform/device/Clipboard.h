// The system clipboard, for text.
#pragma once

#include <string>
#include <string_view>

namespace tally {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Empty when the clipboard holds no text.
    [[nodiscard]] virtual std::string text() const = 0;
    /// False when the system refused it.
    virtual bool setText(std::string_view text) = 0;
};

} // namespace tally
