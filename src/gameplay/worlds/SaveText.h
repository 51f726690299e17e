// The world save text that carries a world to another device: writing it, and sorting a pasted text into the
// form and body that the world's import reads.
#pragma once

#include "gameplay/worlds/World.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tally {

class SaveArray;

/// Far more than the text of the largest world the game can build, and little enough that a pasted text,
/// before it is decoded or expanded, stays a small piece of memory.
inline constexpr std::size_t maxSaveTextLength = 4 * 1024 * 1024;

/// The save array as bytes, compressed, shifted and written six bits a symbol, between "[A|" and "]".
[[nodiscard]] std::string makeSaveText(const SaveArray& ar);

struct SortedSaveText {
    SaveTextFormat format;
    std::string body;
};

/// A text in braces is a JSON record whole. Otherwise what stands between the first "[" and the last "]" is the
/// inner part, so a save quoted inside a message reads the same as the bare one; its prefix before a "|" names
/// the form.
[[nodiscard]] SortedSaveText sortSaveText(std::string_view text);

} // namespace tally
