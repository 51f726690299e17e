// Writes a number out in digit images and centres the row.
#include "gameplay/visual/numbers/BigNumberShower.h"

#include "gui/text/LetterMC.h"
#include "platform/Numbers.h"

#include <string>

namespace tally {
namespace {

// Turns a number into decimal text and shows one image per character, laid out from left to right
// and then shifted as a row. The images form a growing list: each showing hides them all, then
// reveals and reframes as many as the text needs, so 7 after 120 leaves two hidden.
constexpr double digitSpacing = 2;
constexpr double heightWithoutDigits = 100;

} // namespace

std::shared_ptr<BigNumberShower> BigNumberShower::create(std::int32_t number, std::uint32_t color) {
    auto shower = std::make_shared<BigNumberShower>(color);
    shower->showNumber(number);
    return shower;
}

// Keeps the low 24 bits, so 0xFF102030 is stored as 0x102030.
BigNumberShower::BigNumberShower(std::uint32_t color) : myColor(color & 0xFFFFFF) {}

void BigNumberShower::showNumber(std::int32_t n) {
    shown = n;
    for (const auto& digit : digitImages) {
        digit->setVisible(false);
    }
    const std::string text = std::to_string(n);
    double advance = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == digitImages.size()) {
            auto digit = LetterMC::ofKey("TXS_BIGDIGITS");
            digit->setColor(myColor);
            addChild(digit);
            digitImages.push_back(std::move(digit));
        }
        LetterMC& digit = *digitImages[i];
        digit.setVisible(true);
        // A sign has no digit frame and keeps whatever frame the image showed.
        const auto frame = allDigits.find(text[i]);
        // The digit's index is its frame number, so a 7 needs an image with at least eight frames.
        if (frame != std::string_view::npos && countOf(allDigits.substr(0, frame)) < digit.numFrames()) {
            digit.setCurrentFrame(static_cast<int>(frame));
        }
        digit.setPosition(advance, 0);
        advance += digit.frameWidth() + digitSpacing;
    }
    // Two digits 50 wide stand at 0 and 52 with an advance of 104, and move to -52 and 0.
    for (std::size_t i = 0; i < text.size(); ++i) {
        digitImages[i]->setX(digitImages[i]->x() - advance / 2);
    }
}

double BigNumberShower::getTextHeight() const {
    if (digitImages.empty()) {
        return heightWithoutDigits;
    }
    return digitImages.front()->nativeHeight() * scaleY();
}

} // namespace tally
