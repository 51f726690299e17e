// Percent-encoding with the three sets of characters that addresses of links, shares and e-mails keep.
#include "globals/LinkEncoding.h"

namespace tally {

namespace {

// Rewrites text byte by byte in one shared loop: ASCII letters, digits and the caller's kept
// characters pass through, and every other byte becomes a percent sign and two upper-case hex
// digits. The public functions differ only in the characters they keep.
bool isAsciiAlphanumeric(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string percentEncode(std::string_view text, std::string_view kept) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // The unsigned cast keeps the shifted value between 0 and 15 even where char is signed:
        // byte 0xC3 picks C and 3, giving %C3.
        const auto byte = static_cast<unsigned char>(c);
        if (isAsciiAlphanumeric(byte) || kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace

std::string encodeUri(std::string_view text) {
    return percentEncode(text, ";,/?:&=+$-_.!~*'()#@");
}

std::string escapeText(std::string_view text) {
    return percentEncode(text, "*_+-./@");
}

std::string encodeMailtoField(std::string_view text) {
    return percentEncode(text, "-_.~");
}

} // namespace tally
