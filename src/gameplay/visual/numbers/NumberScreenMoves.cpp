// The board's moves: drops and taps, the answer text, placement codes, hints and the text that asks for help.
#include "gameplay/visual/numbers/LetterPlace.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <cmath>
#include <limits>

namespace tally {
namespace {

/// A placement code is slot index × this + token index.
constexpr std::int32_t codeBase = 1000;

} // namespace

std::shared_ptr<LetterPlace> NumberScreen::dropDraggedLetter(LetterToken& token) {
    const double pointX = std::trunc(token.x());
    const double pointY = std::trunc(token.y());
    std::shared_ptr<LetterPlace> best;
    double bestDistance = 0;
    for (const auto& slot : slots) {
        const double dx = std::trunc(pointX - slot->x());
        const double dy = std::trunc(pointY - slot->y());
        const double distance = std::sqrt(dx * dx + dy * dy);
        // The best distance is kept in whole units, so a later slot wins only when it is nearer than that.
        if (!best || distance < bestDistance) {
            best = slot;
            bestDistance = std::trunc(distance);
        }
    }
    if (best && bestDistance > dropReach) {
        best.reset();
    }
    if (best) {
        token.go2Place(best);
    } else {
        token.goHome();
    }
    return best;
}

std::shared_ptr<LetterPlace> NumberScreen::dropStaticLetter(LetterToken& token) {
    if (!token.isAtHome) {
        token.goHome();
        return nullptr;
    }
    const int free = findFirstFreePlaceFrom(0);
    if (free < 0) {
        return nullptr;
    }
    const auto& slot = slots[static_cast<std::size_t>(free)];
    token.go2Place(slot);
    return slot;
}

int NumberScreen::findFirstFreePlaceFrom(int start) const {
    const int count = countOf(slots);
    for (int i = 0; i < count; ++i) {
        const int index = ((start + i) % count + count) % count;
        if (!slots[static_cast<std::size_t>(index)]->isTaken) {
            return index;
        }
    }
    return -1;
}

std::string NumberScreen::buildText() const {
    std::u16string text;
    for (const auto& slot : slots) {
        const auto token = slot->occupant();
        text += slot->isTaken && token ? token->letter : u' ';
    }
    return toUtf8(text);
}

std::vector<std::int32_t> NumberScreen::saveTokensPlacement2Array() const {
    std::vector<std::int32_t> codes;
    for (const auto& slot : slots) {
        if (const auto token = slot->occupant(); slot->isTaken && token) {
            codes.push_back(slot->arId * codeBase + token->arId);
        }
    }
    return codes;
}

int NumberScreen::placeLettersInSlots(std::span<const double> codes) {
    int used = 0;
    for (const double stored : codes) {
        // Codes come back from storage, where anything may stand; only a whole count in range names a slot and a token.
        if (!std::isfinite(stored) || stored < 0 || stored > std::numeric_limits<std::int32_t>::max()) {
            continue;
        }
        const std::int32_t code = toInt32(stored);
        const std::int32_t slotIndex = code / codeBase;
        const std::int32_t tokenIndex = code % codeBase;
        if (slotIndex >= countOf(slots) || tokenIndex >= countOf(tokens)) {
            continue;
        }
        tokens[static_cast<std::size_t>(tokenIndex)]->go2Place(slots[static_cast<std::size_t>(slotIndex)]);
        ++used;
    }
    return used;
}

int NumberScreen::lettersBefore(int word) const {
    int count = 0;
    for (int w = 0; w < word && w < countOf(words); ++w) {
        count += countOf(words[static_cast<std::size_t>(w)]);
    }
    return count;
}

void NumberScreen::fillCorrectPlace(const LetterPlace& slot, bool wholeWord) {
    int before = 0;
    for (int w = 0; w < countOf(words); ++w) {
        const int length = countOf(words[static_cast<std::size_t>(w)]);
        if (before + length > slot.arId) {
            if (wholeWord) {
                openCorrectWord(w);
            } else {
                placeCorrectLetterAt(w, slot.arId - before);
            }
            return;
        }
        before += length;
    }
}

void NumberScreen::openCorrectWord(int word) {
    if (word < 0 || word >= countOf(words)) {
        return;
    }
    for (int p = 0; p < countOf(words[static_cast<std::size_t>(word)]); ++p) {
        placeCorrectLetterAt(word, p);
    }
}

void NumberScreen::placeCorrectLetterAt(int word, int position) {
    if (word < 0 || word >= countOf(words) || position < 0 ||
        position >= countOf(words[static_cast<std::size_t>(word)])) {
        return;
    }
    const int targetIndex = lettersBefore(word) + position;
    if (targetIndex >= countOf(slots)) {
        return;
    }
    const auto& target = slots[static_cast<std::size_t>(targetIndex)];
    const char16_t letter = words[static_cast<std::size_t>(word)][static_cast<std::size_t>(position)];
    const auto bound = findLetterTokenOfCorPlace(word, position);
    if (!bound) {
        return;
    }
    if (const auto occupant = target->occupant()) {
        occupant->goHome();
    }
    // The bound token leaves a slot that shows a right letter: keep it showing one with another token of the letter.
    if (const auto old = bound->place(); old && old != target && old->correctLetter == letter) {
        if (const auto refill = findIncorreclyPlacedLetterWithChar(letter)) {
            refill->go2Place(old);
        }
    }
    bound->bring2Front();
    bound->go2Place(target);
}

std::shared_ptr<LetterToken> NumberScreen::findLetterTokenOfCorPlace(int word, int position) const {
    for (const auto& token : tokens) {
        if (token->corWordId == word && token->corSmbId == position) {
            return token;
        }
    }
    return nullptr;
}

std::shared_ptr<LetterToken> NumberScreen::findIncorreclyPlacedLetterWithChar(char16_t letter) const {
    for (const auto& token : tokens) {
        if (token->letter == letter && token->isAtHome) {
            return token;
        }
    }
    for (const auto& token : tokens) {
        const auto slot = token->place();
        if (token->letter == letter && slot && slot->correctLetter != token->letter) {
            return token;
        }
    }
    return nullptr;
}

std::string NumberScreen::buildCurrentTaskText() const {
    std::u16string hidden;
    for (const char16_t c : phrase) {
        hidden += c == u' ' ? u' ' : u'*';
    }
    std::u16string letters;
    for (const auto& token : tokens) {
        letters += token->letter;
    }
    return std::to_string(shownNumber) + " = " + toUtf8(hidden) + " (" + toUtf8(letters) + ")";
}

} // namespace tally
