// Putting texts into web and e-mail addresses so that nothing in them can change the address's meaning.
#pragma once

#include <string>
#include <string_view>

namespace tally {

/// Percent-encodes every UTF-8 byte but the ASCII letters and digits and the characters that may stand in a whole
/// address (; , / ? : & = + $ - _ . ! ~ * ' ( ) # @), as a link that goes into another address is encoded.
[[nodiscard]] std::string encodeUri(std::string_view text);

/// Percent-encodes every byte but the ASCII letters and digits and * _ + - . / @, so a space becomes %20; bytes
/// beyond ASCII are encoded one by one, which gives the percent-encoded UTF-8 that share pages read.
[[nodiscard]] std::string escapeText(std::string_view text);

/// Percent-encodes every byte but the ASCII letters and digits and - _ . ~, so that "&", "#", "%" or "=" in a
/// translated text stays text inside a mailto subject or body instead of ending it or adding fields.
[[nodiscard]] std::string encodeMailtoField(std::string_view text);

} // namespace tally
