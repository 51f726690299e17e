// Lays a text out glyph by glyph: wraps at break points, aligns each line, and shrinks or crops to a line limit.
#include "gui/text/MultilangTextField.h"

#include "globals/CharacterTables.h"
#include "gui/text/LetterMC.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

constexpr char16_t newline = u'\n';
/// Joins the words of a name ("Fork Awesome") so that no line ends inside it. It has no glyph: it draws as a blank
/// as wide as a space.
constexpr char16_t noBreakSpace = u'\u00A0';

/// Whether the font has a glyph of the character itself; substitutes do not count, so that a word keeps its
/// substituted letters together.
bool hasOwnGlyph(char16_t character) {
    // Looking the symbol up again from the frame exposes a substitute: the frame then answers with
    // a different character from the one asked for.
    const int frame = CharacterTables::glyphFrame(character);
    return frame >= 0 && CharacterTables::symbolAt(frame) == character;
}

/// A line may end at a character that the font has no glyph of, a space for one, but not inside a name.
bool mayBreakAt(char16_t character) {
    return character != noBreakSpace && !hasOwnGlyph(character);
}

bool isBlank(char16_t character) {
    return character == noBreakSpace || CharacterTables::isWhiteSpace(character);
}

} // namespace

std::shared_ptr<MultilangTextField> MultilangTextField::create(std::string_view text, const TextFieldSetup& setup) {
    auto field = std::make_shared<MultilangTextField>(Key{}, setup);
    // Registration takes the shared pointer, which does not exist yet inside the constructor.
    if (setup.needsImmediateChangeOnLangChange && Translator::translator != nullptr) {
        Translator::translator->registerText(field);
    }
    field->showText(text);
    return field;
}

MultilangTextField::MultilangTextField(Key, const TextFieldSetup& setup)
    : mustTranslateShownText(setup.isTranslatable),
      myTint(setup.tint & 0xFFFFFF),
      myAlign(setup.align),
      myFontScale(setup.fontScale),
      maxStringWidth(setup.maxWidth),
      maxNumLines(setup.maxLines),
      wrapMode(setup.wrapMode) {
    setPosition(setup.x, setup.y);
    setTouchable(false);
    setTouchGroup(true);
}

// Walks the characters with a pen, placing glyphs and recording lines; x positions are provisional
// until alignVisibleLetters shifts each line. Text that comes with runs is taken as already
// translated, and the stored untranslated text stays as it was.
void MultilangTextField::showText(std::string_view txt, const TintRuns* runs, bool isSecondPass) {
    std::string shown{txt};
    if (runs == nullptr && mustTranslateShownText && !isSecondPass) {
        // Kept in its source form, so that updateTextTranslation can translate it afresh.
        untranslatedText = shown;
        shown = Translator::inCurrentLanguage(shown);
    }
    if (!isSecondPass) {
        fontScaleMod = 1;
    }
    const double glyphScale = myFontScale * fontScaleMod * additionalSymbolScale;
    xOffset = static_cast<int>(std::trunc(-12 * glyphScale));
    yOffset = static_cast<int>(std::trunc(-36 * glyphScale));

    const std::u16string characters = toUtf16(shown);
    const int length = static_cast<int>(characters.size());
    std::vector<double> tintRuns;
    bool forced = false;
    if (runs == nullptr) {
        // Runs are stored as position, tint, position, tint, ..., end. Here the single run is
        // closed at the current length.
        localIdsAndTints[2] = length;
        tintRuns = localIdsAndTints;
    } else {
        tintRuns = runs->idsAndTints;
        // An even count means that the last run has no end: {0, -1} becomes {0, -1, length}.
        if (tintRuns.size() % 2 == 0) {
            tintRuns.push_back(length);
        }
        forced = runs->mustAlwaysRebuild;
    }
    // Compares the translated text only, so a change of tint runs or of limits needs a forced
    // rebuild to show.
    if (shown == text && !forced && !isSecondPass) {
        return;
    }

    // Leaves out additionalSymbolScale, which therefore resizes the glyphs without changing the
    // distance between them.
    const double advanceScale = myFontScale * fontScaleMod;
    const double height = lineHeight();
    double penX = xOffset;
    double penY = yOffset;
    int lineStart = 0;
    double lineStartX = penX;
    std::size_t run = 0;
    lines2Align.clear();
    // Also visits sprites left from a longer text, which are hidden and kept for reuse: with 5
    // characters after 8, sprites 5 to 7 are hidden.
    const int positions = std::max(length, static_cast<int>(letterSprites.size()));
    for (int i = 0; i < positions; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (i >= length) {
            letterSprites[index]->setVisible(false);
            continue;
        }
        const char16_t character = characters[index];
        const int frame = CharacterTables::glyphFrame(character);
        LetterMC& glyph = glyphAt(index);
        glyph.setCurrentFrame(frame);

        // At most one run ends per character.
        if (run + 2 < tintRuns.size() && i >= tintRuns[run + 2]) {
            // With runs {0, A, 3, B, 5}, character 3 moves run to 2 and so takes tint B.
            run += 2;
        }
        // A negative tint, or a position past the last run, falls back to the field's own tint.
        const double tint = run + 1 < tintRuns.size() ? tintRuns[run + 1] : -1;
        glyph.setColor(tint < 0 ? myTint : static_cast<std::uint32_t>(tint));
        glyph.setScale(glyphScale);
        glyph.setPosition(penX, penY);
        glyph.setVisible(frame != -1 || !isBlank(character));
        penX += (glyph.frameWidth() + 2 + additionalLettersSpacing) * advanceScale;

        if (character == newline) {
            // The newline itself is left out of the line. An empty line gets an end before its
            // start, such as {4, 3}; it counts as a line but is not aligned.
            lines2Align.push_back({lineStart, i - 1});
            penX = xOffset;
            penY += height;
            lineStart = i + 1;
            lineStartX = penX;
        } else if (i == length - 1) {
            lines2Align.push_back({lineStart, i});
        } else if (penX - lineStartX > maxStringWidth) {
            // The 1 stands for the line being filled, which is not in the list yet. Without a
            // limit, crop mode cuts at the first line that overflows.
            const bool atLimit = maxNumLines == -1 || static_cast<int>(lines2Align.size()) + 1 >= maxNumLines;
            if (wrapMode == WrapMode::crop && atLimit) {
                lines2Align.push_back({lineStart, i});
                // Leaving the loop skips the hiding of leftover sprites above, so it is done here.
                // The glyph that crossed the width stays visible.
                for (std::size_t later = index + 1; later < letterSprites.size(); ++later) {
                    letterSprites[later]->setVisible(false);
                }
                break;
            }
            // Reading the next character is within bounds, as the last character was handled
            // above. The break character then opens the new line.
            if (mayBreakAt(characters[index + 1])) {
                lines2Align.push_back({lineStart, i});
                penX = xOffset;
                penY += height;
                lineStart = i + 1;
                lineStartX = penX;
            } else {
                // Looks back for a break. In "ab cde" with the overflow at "d", the space at 2
                // ends the line and "cd" is carried down. If none is found, the break point stays
                // at i and the word is split there.
                int breakPoint = i;
                for (int k = i - 1; k > lineStart; --k) {
                    if (mayBreakAt(characters[static_cast<std::size_t>(k)])) {
                        breakPoint = k;
                        break;
                    }
                }
                penY += height;
                // The carried part keeps its x; aligning the line moves it to its place.
                for (int moved = breakPoint + 1; moved <= i; ++moved) {
                    letterSprites[static_cast<std::size_t>(moved)]->setY(penY);
                }
                // The pen is not sent back to the left here, so the new line's width is measured
                // from the first carried glyph, or from the pen if nothing was carried.
                lineStartX = breakPoint < i ? letterSprites[static_cast<std::size_t>(breakPoint) + 1]->x() : penX;
                lines2Align.push_back({lineStart, breakPoint});
                lineStart = breakPoint + 1;
            }
        }
    }

    text = shown;
    numVisLines = static_cast<int>(lines2Align.size());
    if (length > 0) {
        for (const Line& line : lines2Align) {
            if (line.to >= line.from) {
                alignVisibleLetters(line.from, line.to);
            }
        }
    }
    // The pen started at yOffset, so the difference is the height of the finished lines; the
    // current line is added.
    textHeight = penY - yOffset + height;

    if (!isSecondPass && wrapMode == WrapMode::scale && maxNumLines != -1 && numVisLines > maxNumLines) {
        const double lastLineWidth = penX - lineStartX;
        // Treats every line but the last as full. With a limit of 2, a width of 100 and 3 lines,
        // the last 50 wide, the factor is 200 / 250 = 0.8.
        fontScaleMod = maxNumLines * maxStringWidth / (lastLineWidth + (numVisLines - 1) * maxStringWidth);
        // The flag keeps the new factor, prevents a second translation and passes the
        // unchanged-text check. It also rules out a third pass, even if word breaks still leave
        // too many lines.
        showText(shown, runs, true);
    }
}

// Measures between glyph origins, without the last glyph's width. For centring with xOffset -12
// and origins at 0 and 40, the shift is -32, which puts them at -32 and 8, evenly around -12.
void MultilangTextField::alignVisibleLetters(int from, int to) {
    const double first = letterSprites[static_cast<std::size_t>(from)]->x();
    const double last = letterSprites[static_cast<std::size_t>(to)]->x();
    double shift = 0;
    switch (myAlign) {
    case TextAlign::left:
        shift = xOffset - first;
        break;
    case TextAlign::center:
        shift = xOffset - (first + last) / 2;
        break;
    case TextAlign::right:
        shift = xOffset - last;
        break;
    }
    for (int i = from; i <= to; ++i) {
        auto& glyph = *letterSprites[static_cast<std::size_t>(i)];
        glyph.setX(glyph.x() + shift);
    }
}

// Adds at most one sprite per call, so the index must not exceed the present count; showText keeps
// to this by going up one at a time.
LetterMC& MultilangTextField::glyphAt(std::size_t index) {
    if (index == letterSprites.size()) {
        auto glyph = LetterMC::ofKey("TXS_FONT");
        addChild(glyph);
        letterSprites.push_back(std::move(glyph));
    }
    return *letterSprites[index];
}

void MultilangTextField::showTextsOfDifferentColors(std::vector<std::string>& pieces,
                                                    const std::vector<std::uint32_t>& tints, bool mustAlwaysRedraw) {
    TintRuns runs{{0}, mustAlwaysRedraw};
    std::string joined;
    std::size_t end = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (mustTranslateShownText) {
            // Translated piece by piece here, since showText does not translate text that has
            // runs. The caller's vector is overwritten with the translations.
            pieces[i] = Translator::inCurrentLanguage(pieces[i]);
        }
        joined += pieces[i];
        // Counted in UTF-16 units, because showText indexes characters that way; bytes would shift
        // the colours after any non-ASCII letter.
        end += toUtf16(pieces[i]).size();
        runs.idsAndTints.push_back(i < tints.size() ? tints[i] : -1);
        runs.idsAndTints.push_back(static_cast<double>(end));
    }
    showText(joined, &runs);
}

void MultilangTextField::updateTextTranslation() {
    showText(untranslatedText);
    // Runs even when the translation came out the same and no layout was done.
    if (onRetranslated) {
        onRetranslated();
    }
}

void MultilangTextField::getRemovedFromAllTextFields() {
    if (Translator::translator != nullptr) {
        Translator::translator->unregisterText(*this);
    }
}

// Later texts are shown as given; the one on display stays in its present language.
void MultilangTextField::getRemovedFromTranslatableList() {
    mustTranslateShownText = false;
    getRemovedFromAllTextFields();
}

void MultilangTextField::rebuild() {
    // Passing runs keeps the already translated text from being translated again, and the flag
    // forces layout although the text is equal. The tint of -1 gives all glyphs the field's own
    // colour, so piece colours are not kept.
    const TintRuns runs{{0, -1}, true};
    showText(text, &runs);
}

// Without a rebuild the new value waits for the next layout, so several settings can be changed at
// the cost of one; the setters below work alike.
void MultilangTextField::setMaxTextWidth(double width, bool mustRebuildText) {
    maxStringWidth = width;
    if (mustRebuildText) {
        rebuild();
    }
}

// A limit of -1 turns shrinking off.
void MultilangTextField::setMaxTextLines(int n, bool mustRebuildText) {
    maxNumLines = n;
    if (mustRebuildText) {
        rebuild();
    }
}

void MultilangTextField::setWordWrapMode(WrapMode mode, bool mustRebuildText) {
    wrapMode = mode;
    if (mustRebuildText) {
        rebuild();
    }
}

// The rebuild resets the shrink factor, so a text in scale mode is fitted anew from this size.
void MultilangTextField::setMyFontScale(double scale, bool mustRebuildText) {
    myFontScale = scale;
    if (mustRebuildText) {
        rebuild();
    }
}

// Recolours in place without a layout, hidden sprites included, and overrides the colours of
// single pieces.
void MultilangTextField::setTextColor(std::uint32_t tint) {
    myTint = tint & 0xFFFFFF;
    for (const auto& glyph : letterSprites) {
        glyph->setColor(myTint);
    }
}

} // namespace tally
