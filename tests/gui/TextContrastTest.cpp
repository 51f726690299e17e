#include "globals/Translator.h"
#include "gui/MainHUD.h"
#include "gui/text/LetterMC.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/Text.h"
#include "support/NumberGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tally {
namespace {

using testing::NumberGame;

/// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminance(std::uint32_t rgb) {
    const auto channel = [](std::uint32_t value) {
        const double c = static_cast<double>(value & 0xFF) / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool isShownOnStage(const DisplayObject& object) {
    for (const DisplayObject* at = &object; at != nullptr; at = at->parent()) {
        if (!at->isVisible() || at->alpha() <= 0) {
            return false;
        }
    }
    return true;
}

/// A text as it stands on the screen: what to hide to see what lies behind it, and the colour its letters take.
struct ShownText {
    DisplayObject* object;
    const MultilangTextField* letters;
};

void collectTexts(DisplayObject& object, std::vector<ShownText>& found) {
    if (auto* shadowed = dynamic_cast<ShadowedTextField*>(&object)) {
        found.push_back({shadowed, &shadowed->front()});
        return;
    }
    if (auto* field = dynamic_cast<MultilangTextField*>(&object)) {
        found.push_back({field, field});
        return;
    }
    if (auto* container = dynamic_cast<DisplayContainer*>(&object)) {
        for (const auto& child : container->allChildren()) {
            collectTexts(*child, found);
        }
    }
}

std::uint32_t tintOf(const MultilangTextField& letters) {
    for (const auto& glyph : letters.glyphs()) {
        if (glyph->isVisible()) {
            return glyph->color();
        }
    }
    return 0xFFFFFF;
}

/// The contrast that nine tenths of a text's letter pixels reach against the picture behind them: of the pixels
/// within the text's bounds, those that differ between the two pictures are its letters'.
double contrastOf(NumberGame& play, const ShownText& text, const Bitmap& withTexts, const Bitmap& behind) {
    const auto bounds = text.object->bounds(nullptr);
    const auto topLeft = play.game.pixelsOf({bounds.x, bounds.y});
    const auto bottomRight = play.game.pixelsOf({bounds.x + bounds.width, bounds.y + bounds.height});
    const std::uint32_t tint = tintOf(*text.letters);
    std::vector<double> contrasts;
    for (int y = std::max(0, static_cast<int>(topLeft.y));
         y < std::min(behind.height(), static_cast<int>(bottomRight.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(topLeft.x));
             x < std::min(behind.width(), static_cast<int>(bottomRight.x)); ++x) {
            const auto a = withTexts.pixel(x, y);
            const auto b = behind.pixel(x, y);
            int difference = 0;
            for (int shift = 8; shift < 32; shift += 8) {
                difference += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
            }
            // Faint edge pixels, where the letters only tinge what lies behind, tell nothing.
            if (difference > 60) {
                contrasts.push_back(contrast(tint, b >> 8));
            }
        }
    }
    if (contrasts.empty()) {
        return 21;
    }
    std::ranges::sort(contrasts);
    return contrasts[contrasts.size() / 10];
}

void expectReadableTexts(NumberGame& play, const std::string& screen) {
    std::vector<ShownText> texts;
    collectTexts(play.game.device().display().stage(), texts);
    std::erase_if(texts, [](const ShownText& text) {
        return !isShownOnStage(*text.object) || text.letters->getCurrentText().empty();
    });
    const auto withTexts = play.game.screenshot();
    for (const auto& text : texts) {
        text.object->setVisible(false);
    }
    const auto behind = play.game.screenshot();
    for (const auto& text : texts) {
        text.object->setVisible(true);
    }
    for (const auto& text : texts) {
        const double measured = contrastOf(play, text, withTexts, behind);
        EXPECT_GE(measured, 4.5) << screen << ": \"" << text.letters->getCurrentText() << "\" stands at "
                                 << fmt::format("{:.2f}", measured) << ":1";
    }
}

/// Every text of the start page, the board, the hints, the menu, the code page with its keys and answer, the
/// sequence selector with its tiles and a message over it reads at 4.5:1 or better against the art behind it, in
/// both languages.
TEST(TextContrast, EveryTextStandsOutFromTheArtBehindIt) {
    for (const std::string language : {"en", "uk"}) {
        SCOPED_TRACE(language);
        NumberGame play({.width = 1280, .height = 720});
        Translator::translator->changeLanguage(language);
        play.game.advance(300);
        expectReadableTexts(play, "start page");
        play.start();
        expectReadableTexts(play, "board");
        play.game.press("idea");
        play.game.advance(300);
        expectReadableTexts(play, "hints");
        play.game.key(KeyCode::escape);
        play.game.advance(300);
        play.game.press("menu");
        play.game.advance(300);
        play.game.press("TXID_CAP_ENTERCODE");
        play.game.advance(300);
        play.game.type("QWE");
        play.game.press("OK");
        play.game.advance(300);
        expectReadableTexts(play, "code page");
        play.game.key(KeyCode::escape);
        play.game.advance(300);
        play.game.press("menu");
        play.game.advance(300);
        expectReadableTexts(play, "menu");
        play.game.press("TXID_CAP_LEVELS");
        play.game.advance(300);
        expectReadableTexts(play, "sequence selector");
        play.touch(play.tile("quest_1").info());
        play.game.advance(300);
        expectReadableTexts(play, "locked sequence's message");
    }
}

} // namespace
} // namespace tally
