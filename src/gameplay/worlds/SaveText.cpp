// Writing the world save text and sorting a pasted one by its form.
#include "gameplay/worlds/SaveText.h"

#include "Routines.h"
#include "platform/io/Zlib.h"
#include "saves/SaveArray.h"

namespace tally {

std::string makeSaveText(const SaveArray& ar) {
    ByteString bytes;
    Routines::writeArray2ByteArray(ar, bytes);
    const std::string packed =
        zlibCompress(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // The "A" prefix is what sortSaveText maps to base64packed, so the two must change together.
    return "[A|" + Routines::encodeByteArray2Base64(ByteString(packed.begin(), packed.end())) + "]";
}

SortedSaveText sortSaveText(std::string_view text) {
    // Tested before any bracket is looked for, since a JSON record may hold arrays and would
    // otherwise be cut at their brackets.
    if (text.starts_with('{') && text.ends_with('}')) {
        return {SaveTextFormat::json, std::string(text)};
    }
    // For "hi [A|xyz] bye" the brackets are at 3 and 9, so start is 4, the inner part is "A|xyz"
    // and the body "xyz". Without a closing bracket after start the inner part is empty, which
    // gives an empty oldPackedHex body.
    const std::size_t open = text.find('[');
    const std::size_t start = open == std::string_view::npos ? 0 : open + 1;
    const std::size_t close = text.rfind(']');
    const std::string_view inner =
        close == std::string_view::npos || close < start ? std::string_view() : text.substr(start, close - start);
    const std::size_t bar = inner.find('|');
    if (bar == std::string_view::npos) {
        return {SaveTextFormat::oldPackedHex, std::string(inner)};
    }
    const std::string_view prefix = inner.substr(0, bar);
    const std::string body(inner.substr(bar + 1));
    if (prefix == "A") {
        return {SaveTextFormat::base64packed, body};
    }
    if (prefix == "B") {
        return {SaveTextFormat::json, body};
    }
    // An unknown prefix is dropped and its body is taken as the old hex form.
    return {SaveTextFormat::oldPackedHex, body};
}

} // namespace tally
