// Finds the English a Ukrainian text should not hold: words of Latin letters that are not the names of things.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tally::testing {

/// The runs of two or more Latin letters outside e-mail and web addresses and file paths. A single letter is a
/// mathematician's variable (n, e) or a key cap.
inline std::vector<std::string> latinWordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (word.size() > 1) {
            words.push_back(word);
        }
        word.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = std::min(text.find_first_of(" \n", at), text.size());
        const auto piece = text.substr(at, end - at);
        if (piece.find('@') == std::string_view::npos && piece.find('/') == std::string_view::npos) {
            for (const char c : piece) {
                if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                    word += c;
                } else {
                    endWord();
                }
            }
        }
        endWord();
        at = end + 1;
    }
    return words;
}

/// Names that the Ukrainian interface writes as they are: the chat service and the stores, the key caps that the
/// keyboards show in every language, and the joints of a mod's line ("v." and "by"), which tell its version and
/// author the same way in every language.
inline const std::set<std::string, std::less<>>& namesInLatinLetters() {
    static const std::set<std::string, std::less<>> names{"Discord", "App", "Store", "Google", "Play",
                                                          "OK",      "DEL", "SHIFT", "by"};
    return names;
}

} // namespace tally::testing
