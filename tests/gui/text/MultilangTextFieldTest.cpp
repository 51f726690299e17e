/*
 * Checks how text fields lay out, colour and translate their text, by reading the position,
 * visibility, frame and tint of the individual glyphs. A field lays its text out when it is
 * created, when a different text is shown, and on some setters or a forcing colour record. With
 * the fixture's font a line is 45 high, so glyphs stand at y -36 on the first line and 9 on the
 * second. Tests of translation start a translator before they create fields; the others do without
 * one. The shadowed field and the single letter image are covered at the end.
 */
#include "gui/text/MultilangTextField.h"

#include "gui/GuiFixture.h"
#include "gui/text/LetterMC.h"
#include "gui/text/ShadowedTextField.h"
#include "support/ScriptedParams.h"

#include <gtest/gtest.h>

#include <optional>

namespace tally {
namespace {

using testing::GuiFixture;

/// Glyphs advance 18 units; the first glyph's origin is at x -12.
constexpr double advance = GuiFixture::glyphWidth + 2;

struct TextFieldTest : ::testing::Test {
    GuiFixture gui;
    testing::ScriptedParams params;
    std::optional<Translator> translator;

    // The translator knows just the two rows below and loads no files, so the texts don't depend
    // on any folder.
    void startTranslator() {
        translator.emplace(Translator::Setup{
            .builtInRows = {{"TXID_HELLO", {{"en", "Hello"}, {"uk", "Привіт"}}},
                            {"TXID_LANGNAME", {{"en", "English"}, {"uk", "Українська"}}}},
            .readParam = params.reader(),
            .writeParam = params.writer(),
            .systemLanguage = [] { return std::string("en"); },
            .loadTranslationFiles = [](Translator&) {},
        });
    }

    /// A coordinate of each glyph of the current text, in the text's order.
    template <typename Coordinate>
    static std::vector<double> glyphCoordinates(const MultilangTextField& field, Coordinate coordinate) {
        // The size counts bytes, and it equals the number of glyphs only for ASCII text. A text
        // with wider characters would send the index past its glyphs.
        const std::size_t count = field.getCurrentText().size();
        std::vector<double> result;
        result.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            result.push_back(coordinate(*field.glyphs()[i]));
        }
        return result;
    }
    static std::vector<double> xs(const MultilangTextField& field) {
        return glyphCoordinates(field, [](const auto& glyph) { return glyph.x(); });
    }
    static std::vector<double> ys(const MultilangTextField& field) {
        return glyphCoordinates(field, [](const auto& glyph) { return glyph.y(); });
    }
};

TEST_F(TextFieldTest, AlignsEachLineAboutTheOrigin) {
    struct Case {
        TextAlign align;
        std::vector<double> expected;
    };
    // The line shifts by the distance from the first glyph to the last, which is two advances or
    // 36: by none of it for left, half for center (-30, -12, 6) and all for right (-48, -30, -12).
    const Case cases[] = {
        {TextAlign::left, {-12, -12 + advance, -12 + 2 * advance}},
        {TextAlign::center, {-12 - advance, -12, -12 + advance}},
        {TextAlign::right, {-12 - 2 * advance, -12 - advance, -12}},
    };
    for (const auto& [align, expected] : cases) {
        const auto field = MultilangTextField::create("abc", {.align = align});
        EXPECT_EQ(xs(*field), expected);
        EXPECT_EQ(ys(*field), (std::vector<double>{-36, -36, -36}));
        EXPECT_EQ(field->getTextLines(), 1);
        EXPECT_EQ(field->getTextHeight(), 45);
    }
}

TEST_F(TextFieldTest, WrapsAtTheLastBreakPointAndOtherwiseAfterTheCrossingCharacter) {
    // The width lets three glyphs and a part of the fourth fit: pen x passes the width at the fourth.
    const TextFieldSetup narrow{.maxWidth = 3 * static_cast<int>(advance) + 5, .align = TextAlign::left};
    struct Case {
        std::string text;
        int lines;
        std::vector<double> ys;
    };
    const Case cases[] = {
        // The part after the last space moves down; the space stays.
        {"ab cd", 2, {-36, -36, -36, 9, 9}},
        // No break point: the crossing character stays, the rest goes down.
        {"abcdef", 2, {-36, -36, -36, -36, 9, 9}},
        // The last character never breaks, however far it reaches.
        {"abcd", 1, {-36, -36, -36, -36}},
        // A space after the crossing character ends the line there and starts the next.
        {"abcd ef", 2, {-36, -36, -36, -36, 9, 9, 9}},
    };
    for (const auto& [text, lines, expectedYs] : cases) {
        const auto field = MultilangTextField::create(text, narrow);
        EXPECT_EQ(field->getTextLines(), lines) << text;
        EXPECT_EQ(ys(*field), expectedYs) << text;
    }
    // The letter c crosses the limit and is carried down together with d, so it must start at the
    // left edge and not keep its old place.
    const auto carried = MultilangTextField::create("ab cd", narrow);
    EXPECT_EQ(carried->glyphs()[3]->x(), -12) << "the carried part is aligned as a line of its own";
    const auto leadingSpace = MultilangTextField::create("abcd ef", narrow);
    // The space opens the second line unseen, but it advances the pen.
    EXPECT_EQ(leadingSpace->glyphs()[4]->x(), -12);
    EXPECT_FALSE(leadingSpace->glyphs()[4]->isVisible());
    EXPECT_EQ(leadingSpace->glyphs()[5]->x(), -12 + advance);

    // A no-break space holds a name together: the line that the name's second word crosses ends at the plain space
    // before the name, which goes down whole.
    const auto name = MultilangTextField::create(
        "x ab\u00A0cd", {.maxWidth = 5 * static_cast<int>(advance) + 5, .align = TextAlign::left});
    EXPECT_EQ(name->getTextLines(), 2);
    const std::vector<double> nameYs{-36, -36, 9, 9, 9, 9, 9};
    // The text has seven characters but eight bytes, because the no-break space takes two in
    // UTF-8, so the ys helper doesn't fit here.
    for (std::size_t i = 0; i < nameYs.size(); ++i) {
        EXPECT_EQ(name->glyphs()[i]->y(), nameYs[i]) << i;
    }
}

TEST_F(TextFieldTest, NewlinesEndLinesAndATrailingOneAddsHeightButNoLine) {
    const auto field = MultilangTextField::create("ab\ncd\n", {.align = TextAlign::left});
    EXPECT_EQ(field->getTextLines(), 2);
    // The trailing newline opens a third row that counts in the height, 3 × 45 = 135, but holds no
    // character and so is not counted as a line.
    EXPECT_EQ(field->getTextHeight(), 3 * 45);
    // A newline has a glyph too, placed on the line it ends: indexes 2 and 5 are the newlines.
    EXPECT_EQ(ys(*field), (std::vector<double>{-36, -36, -36, 9, 9, 9}));
    EXPECT_EQ(field->glyphs()[3]->x(), -12);
}

TEST_F(TextFieldTest, CropEndsTheTextAtTheLineLimit) {
    const auto unlimited = MultilangTextField::create("abcdef", {.wrapMode = WrapMode::crop});
    // Two advances reach 36 and the third 54, so the third glyph crosses the limit of 50. It stays
    // visible, and the text is cut after it.
    unlimited->setMaxTextWidth(50);
    EXPECT_EQ(unlimited->getTextLines(), 1);
    EXPECT_TRUE(unlimited->glyphs()[2]->isVisible());
    EXPECT_FALSE(unlimited->glyphs()[3]->isVisible());

    const auto twoLines = MultilangTextField::create("ab cd ef gh", {.maxLines = 2, .wrapMode = WrapMode::crop});
    twoLines->setMaxTextWidth(50);
    EXPECT_EQ(twoLines->getTextLines(), 2);
    // The lines are "ab " and "cd ". Index 4 is the d that ends the second word; index 6 is the e
    // that would open a third line.
    EXPECT_TRUE(twoLines->glyphs()[4]->isVisible());
    EXPECT_FALSE(twoLines->glyphs()[6]->isVisible());
}

TEST_F(TextFieldTest, ScaleModeShrinksTheFontOnceToFitTheLineLimit) {
    const auto field =
        MultilangTextField::create("abcdefghij", {.maxWidth = 100, .maxLines = 1, .wrapMode = WrapMode::scale});
    // The first pass breaks after the sixth glyph, leaving a second line four advances wide.
    const double shrink = 100.0 / (4 * advance + 100);
    // The part left over is 4 × 18 = 72 wide, so the factor is 100 / 172, about 0.58. It applies
    // to the line height as well as to the glyphs.
    EXPECT_DOUBLE_EQ(field->getFontScaleMod(), shrink);
    EXPECT_DOUBLE_EQ(field->getSingleLineHeight(), 45 * shrink);
    EXPECT_DOUBLE_EQ(field->glyphs()[0]->scaleX(), shrink);
    // A new text starts again from the full size.
    field->showText("ab");
    EXPECT_EQ(field->getFontScaleMod(), 1);
}

TEST_F(TextFieldTest, EmptyTextsAndRepeatedTexts) {
    const auto field = MultilangTextField::create("", {});
    // A field that has never held a text reports 30, while one emptied after a text reports the 45
    // of a single line, as seen below.
    EXPECT_EQ(field->getTextHeight(), 30);
    EXPECT_EQ(field->getTextLines(), 0);

    field->showText("abc");
    field->showText("");
    EXPECT_EQ(field->getTextHeight(), 45);
    EXPECT_EQ(field->getTextLines(), 0);
    for (const auto& glyph : field->glyphs()) {
        EXPECT_FALSE(glyph->isVisible());
    }

    field->showText("abc");
    // The setter stores the alignment but moves nothing, and showing an equal text returns without
    // a layout. The glyphs therefore stay centred until another setter forces one.
    field->setTextAlign(TextAlign::left);
    field->showText("abc");
    EXPECT_EQ(field->glyphs()[0]->x(), -12 - advance) << "the same text is not laid out again";
    field->setMaxTextWidth(500);
    EXPECT_EQ(field->glyphs()[0]->x(), -12) << "a setter lays it out with the new alignment";
}

TEST_F(TextFieldTest, TintRunsAdvanceAtMostOnePerCharacter) {
    const auto field = MultilangTextField::create("abcdefg", {.tint = 0x111111});
    // The list alternates a start position with the tint that holds from there.
    const TintRuns runs{{0, 0xAA0000, 3, 0x00BB00, 6}, false};
    field->showText("abcdefg", &runs);
    // Nothing changed without a forced rebuild; a forcing record lays the runs on.
    EXPECT_EQ(field->glyphs()[0]->color(), 0x111111u);
    // A tint of -1 returns to the field's own colour, so the red covers indexes 0 to 2 and the
    // rest show 0x111111.
    const TintRuns forced{{0, 0xAA0000, 3, -1, 6}, true};
    field->showText("abcdefg", &forced);
    const std::uint32_t expected[] = {0xAA0000, 0xAA0000, 0xAA0000, 0x111111, 0x111111, 0x111111, 0x111111};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(field->glyphs()[i]->color(), expected[i]) << i;
    }
    // Setting the colour of the whole field also overrides what the runs had laid on.
    field->setTextColor(0x222222);
    EXPECT_EQ(field->glyphs()[0]->color(), 0x222222u);

    std::vector<std::string> pieces{"ab", "cde"};
    field->showTextsOfDifferentColors(pieces, {0x0000CC, 0x00CC00});
    EXPECT_EQ(field->getCurrentText(), "abcde");
    // The pieces are joined into one text, and the colour changes at the seam: index 1 is the last
    // glyph of "ab", index 2 the first of "cde".
    EXPECT_EQ(field->glyphs()[1]->color(), 0x0000CCu);
    EXPECT_EQ(field->glyphs()[2]->color(), 0x00CC00u);
}

TEST_F(TextFieldTest, GlyphFramesSubstitutesAndWhiteSpace) {
    // Each character gets one glyph whatever its length in bytes, so the indexes run 0, Ĩ, A,
    // space, the unknown sign, no-break space, B.
    const auto field = MultilangTextField::create("0ĨA \u263A\u00A0B", {.align = TextAlign::left});
    const auto& glyphs = field->glyphs();
    EXPECT_EQ(glyphs[0]->currentFrame(), 0);
    EXPECT_EQ(glyphs[1]->currentFrame(), CharacterTables::glyphFrame(u'Ī')) << "drawn with its substitute";
    EXPECT_EQ(glyphs[2]->currentFrame(), CharacterTables::glyphFrame(u'A'));
    EXPECT_FALSE(glyphs[3]->isVisible()) << "a space is outside the table and unseen";
    EXPECT_EQ(glyphs[4]->currentFrame(), 0) << "an unknown character shows the first frame";
    EXPECT_TRUE(glyphs[4]->isVisible());
    EXPECT_FALSE(glyphs[5]->isVisible()) << "a no-break space is a blank";
    EXPECT_EQ(glyphs[6]->x() - glyphs[5]->x(), glyphs[4]->x() - glyphs[3]->x()) << "as wide as a space";
}

TEST_F(TextFieldTest, TranslatesAndFollowsLanguageChangesWhenRegistered) {
    startTranslator();
    // Keys are replaced inside a longer text, so the exclamation mark survives. Only the first
    // field registers for language changes, and the third keeps its key as plain text.
    const auto following = MultilangTextField::create("TXID_HELLO!", {.needsImmediateChangeOnLangChange = true});
    const auto fixed = MultilangTextField::create("TXID_HELLO!", {});
    const auto literal = MultilangTextField::create("TXID_HELLO", {.isTranslatable = false});
    EXPECT_EQ(following->getCurrentText(), "Hello!");
    EXPECT_EQ(literal->getCurrentText(), "TXID_HELLO");

    translator->changeLanguage("uk");
    EXPECT_EQ(following->getCurrentText(), "Привіт!");
    EXPECT_EQ(fixed->getCurrentText(), "Hello!");

    // Once unregistered, the field keeps the last text it showed, here the Ukrainian one, through
    // later changes.
    following->getRemovedFromTranslatableList();
    translator->changeLanguage("en");
    EXPECT_EQ(following->getCurrentText(), "Привіт!");
}

TEST(ShadowedTextField, ShadowTrailsTheFrontAndCountsInTheHeight) {
    GuiFixture gui;
    const auto text = ShadowedTextField::create("ab", {.field = {.x = 10, .y = 20, .tint = 0xFFFFFF}});
    EXPECT_EQ(text->x(), 10);
    EXPECT_EQ(text->shadow().x(), 2);
    EXPECT_EQ(text->shadow().alpha(), 0.5);
    EXPECT_EQ(text->shadow().glyphs()[0]->color(), 0u);
    // One line of 45 plus the 2 by which the shadow reaches further down.
    EXPECT_EQ(text->getTextHeight(), 47);
    EXPECT_EQ(text->childIndex(text->front()), 1);

    const auto background = std::make_shared<DisplayContainer>();
    // The background goes in at index 0, ahead of the children already there.
    text->addBGD(background);
    EXPECT_EQ(text->childIndex(*background), 0);
}

TEST(LetterMC, OutOfRangeFramesShowTheFirst) {
    GuiFixture gui;
    gui.addNumberedFrames("TXS_ICONS", 4);
    const auto letter = LetterMC::ofKey("TXS_ICONS");
    // The order matters: 4 is asked for right after 3, so a letter that merely kept its frame on a
    // bad request would fail. Frame n of the fixture is n + 1 wide, which makes the size tell the
    // frames apart.
    for (const auto& [asked, shown] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}, {3, 3}, {4, 0}, {2, 2}}) {
        letter->setCurrentFrame(asked);
        EXPECT_EQ(letter->currentFrame(), shown) << asked;
        EXPECT_EQ(letter->nativeWidth(), shown + 1) << "the image takes the frame's size";
    }
    // An unknown key still gives a usable object with no frames and a null texture, and setting a
    // frame on it does nothing harmful.
    const auto missing = LetterMC::ofKey("TXS_NOTHING");
    missing->setCurrentFrame(3);
    EXPECT_EQ(missing->numFrames(), 0);
    EXPECT_EQ(missing->texture(), nullptr);
}

} // namespace
} // namespace tally
