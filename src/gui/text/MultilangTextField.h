// A text drawn in the game's bitmap font: translated, wrapped, shrunk or cropped to its box, aligned and tinted.
#pragma once

#include "globals/Translator.h"
#include "platform/display/DisplayContainer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class LetterMC;

enum class TextAlign { left, center, right };
/// `scale` shrinks the font so that the text fits its line limit; `crop` ends the text at the limit.
enum class WrapMode { normal, scale, crop };

/// A list [0, tint 1, end 1, tint 2, end 2, ...]: each run's tint and the index one past its last character.
/// A tint of -1 is the field's own.
struct TintRuns {
    std::vector<double> idsAndTints;
    bool mustAlwaysRebuild = false;
};

struct TextFieldSetup {
    int x = 0;
    int y = 0;
    int maxWidth = 500;
    /// -1: no limit.
    int maxLines = -1;
    double fontScale = 1;
    std::uint32_t tint = 0;
    TextAlign align = TextAlign::center;
    WrapMode wrapMode = WrapMode::normal;
    bool isTranslatable = true;
    /// Follows language changes until it is unregistered.
    bool needsImmediateChangeOnLangChange = false;
};

/// One glyph image per character position, reused from text to text and hidden past the text's end. The field
/// takes no touches. Positions are in game units; the first glyph's origin lies at (-12, -36) times the glyph scale.
class MultilangTextField : public DisplayContainer, public TranslatedText {
public:
    [[nodiscard]] static std::shared_ptr<MultilangTextField> create(std::string_view text, const TextFieldSetup& setup);

    /// Only create() can make the key, so that no field escapes unregistered.
    class Key {
        friend class MultilangTextField;
        Key() = default;
    };
    MultilangTextField(Key, const TextFieldSetup& setup);

    /// Without runs, a translating field translates the text first and keeps the original for language changes.
    /// The same text again costs nothing unless the runs force a rebuild.
    void showText(std::string_view txt, const TintRuns* runs = nullptr, bool isSecondPass = false);
    /// Translates the pieces when the field translates, writing them back into the caller's array.
    void showTextsOfDifferentColors(std::vector<std::string>& pieces, const std::vector<std::uint32_t>& tints,
                                    bool mustAlwaysRedraw = false);

    void updateTextTranslation() override;
    /// Called after a language change has laid the text out again, so that whoever placed the field by its
    /// height can place it again; the field's owner holds it, so the call cannot outlive the owner.
    void setOnRetranslated(std::function<void()> callback) { onRetranslated = std::move(callback); }
    void getRemovedFromAllTextFields();
    void getRemovedFromTranslatableList();

    [[nodiscard]] const std::string& getCurrentText() const { return text; }
    /// The text as it was given, translation ids and all.
    [[nodiscard]] const std::string& getUntranslatedText() const { return untranslatedText; }
    [[nodiscard]] double getSingleLineHeight() const { return lineHeight(); }
    [[nodiscard]] double getMaxTextWidth() const { return maxStringWidth; }
    [[nodiscard]] double getTextHeight() const { return textHeight; }
    [[nodiscard]] int getTextLines() const { return numVisLines; }
    [[nodiscard]] double getSpaceSymbolWidth() const { return 19; }

    // The four setters below lay the shown text out again, untranslated, in the field's own tint.
    void setMaxTextWidth(double width, bool mustRebuildText = true);
    void setMaxTextLines(int n, bool mustRebuildText = true);
    void setWordWrapMode(WrapMode mode, bool mustRebuildText = true);
    void setMyFontScale(double scale, bool mustRebuildText = true);

    /// Take effect at the next layout.
    void setAdditionalLetterSpacing(double value) { additionalLettersSpacing = value; }
    [[nodiscard]] double getAdditionalLetterSpacing() const { return additionalLettersSpacing; }
    void setAdditionalSymbolScale(double value) { additionalSymbolScale = value; }
    [[nodiscard]] double getAdditionalSymbolScale() const { return additionalSymbolScale; }
    void setTextAlign(TextAlign align) { myAlign = align; }

    /// Every glyph takes the tint at once, whatever its run.
    void setTextColor(std::uint32_t tint);

    [[nodiscard]] double getFontScaleMod() const { return fontScaleMod; }
    [[nodiscard]] const std::vector<std::shared_ptr<LetterMC>>& glyphs() const { return letterSprites; }

private:
    struct Line {
        int from = 0;
        int to = 0;
    };

    [[nodiscard]] double lineHeight() const { return 45 * myFontScale * fontScaleMod; }
    void rebuild();
    void alignVisibleLetters(int from, int to);
    LetterMC& glyphAt(std::size_t index);

    bool mustTranslateShownText = true;
    double textHeight = 30;
    std::string text;
    std::string untranslatedText;
    std::function<void()> onRetranslated;
    std::uint32_t myTint = 0xFFFFFF;
    TextAlign myAlign = TextAlign::center;
    double myFontScale = 1;
    double fontScaleMod = 1;
    double additionalSymbolScale = 1;
    double maxStringWidth = 900;
    int maxNumLines = -1;
    int numVisLines = 0;
    WrapMode wrapMode = WrapMode::normal;
    int xOffset = -12;
    int yOffset = -36;
    double additionalLettersSpacing = 0;
    std::vector<std::shared_ptr<LetterMC>> letterSprites;
    std::vector<double> localIdsAndTints{0, -1, 5};
    std::vector<Line> lines2Align;
};

} // namespace tally
