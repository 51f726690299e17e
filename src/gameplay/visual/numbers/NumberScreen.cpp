// Builds the letter board for a task, lays it out, and colours its words.
#include "gameplay/visual/numbers/NumberScreen.h"

#include "Routines.h"
#include "StageSizeManager.h"
#include "gameplay/visual/numbers/BigNumberShower.h"
#include "gameplay/visual/numbers/LetterPlace.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/text/MultilangTextField.h"
#include "managers/MyPool.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/loop/Random.h"

#include <cassert>
#include <cmath>

namespace tally {
namespace {

constexpr std::int32_t firstShownNumber = 12;
constexpr std::uint32_t shadowColor = 0x004422;
constexpr double shadowAlpha = 0.5;
constexpr double numberScale = 0.5;
constexpr double numberTop = 30;
constexpr double shadowDx = 2;
constexpr double shadowDy = 5;
constexpr double textFontScale = 1.5;
/// Texts wrap this far inside each side of the screen. A line breaks only after the letter that crosses the width,
/// so a centred line may still reach half a letter (up to 30 units at this font scale) further out on either side.
constexpr double textSideMargin = 60;
constexpr double explanationBelowPraise = 20;
constexpr double explanationAboveButton = 10;
constexpr double explanationShrinkStep = 0.9;
constexpr double smallestExplanationShrink = 0.6;
/// Below the button's reserve there is room for little more than a line; letters smaller than this are unreadable.
constexpr double leastExplanationShrink = 0.4;
/// Beside the button the text has the width of the screen less the button's, so its letters may go a little smaller.
constexpr double leastBesideShrink = 0.3;
constexpr int nextButtonIcon = 9;
constexpr std::int32_t wordSaturation = 76;
constexpr std::int32_t wordValue = 100;

std::shared_ptr<MultilangTextField> boardText() {
    return MultilangTextField::create("", {.fontScale = textFontScale, .tint = 0xFFFFFF, .align = TextAlign::center});
}

const StageSizeManager& sizes() {
    return GuiEnvironment::current->sizes();
}

} // namespace

std::shared_ptr<NumberScreen> NumberScreen::create(NumberScreenSetup setup) {
    return std::make_shared<NumberScreen>(Key{}, std::move(setup));
}

void NumberScreen::disconnect() {
    hooks = {};
}

NumberScreen::NumberScreen(Key, NumberScreenSetup setup)
    : hooks(std::move(setup)),
      numberShadow(BigNumberShower::create(firstShownNumber, shadowColor)),
      number(BigNumberShower::create(firstShownNumber)),
      explanation(boardText()),
      praise(boardText()),
      next(std::make_shared<BitBtn>()) {
    numberShadow->setAlpha(shadowAlpha);
    numberShadow->setScale(numberScale);
    number->setScale(numberScale);
    numberShadow->setVisible(false);
    number->setVisible(false);
    addChild(numberShadow);
    addChild(number);
    addChild(explanation);
    addChild(praise);
    next->setCaption("TXID_CAP_NEXT");
    next->setIcon(nextButtonIcon);
    next->setVisible(false);
    // The dispatcher may run a queued release after the board, or its owner, is gone.
    next->registerOnUpFunction(lifeGuard.whileAlive([this](BasicButton&) {
        if (hooks.loadNextTask) {
            hooks.loadNextTask();
        }
    }));
    addChild(next);
}

NumberScreen::~NumberScreen() {
    returnSlotsAndTokensToPool();
}

void NumberScreen::showTask(std::int32_t n, std::string_view newPhrase, std::string_view explanationText,
                            std::string_view hint) {
    shownNumber = n;
    phrase = toUtf16(newPhrase);
    words = wordsOf(phrase);
    tokenAlphabet = hooks.alphabet ? hooks.alphabet() : std::u16string();
    createLettersAndSlotsTokens();
    number->setVisible(true);
    numberShadow->setVisible(true);
    number->showNumber(n);
    numberShadow->showNumber(n);
    praise->setVisible(false);
    explanation->setVisible(false);
    explanation->showText(explanationText);
    if (hooks.showHintText) {
        hooks.showHintText(std::string(hint));
    }
    alignOnScreen();
    next->setVisible(false);
}

void NumberScreen::alignOnScreen() {
    const double top = numberTop + sizes().topMenuDelta;
    number->setPosition(sizes().gameWidth / 2.0, top);
    numberShadow->setPosition(number->x() + shadowDx, top + shadowDy);
    if (!phrase.empty()) {
        distributeSlotsOnScreen();
    }
}

void NumberScreen::showNextButton() {
    next->setVisible(true);
    explanation->setVisible(true);
    praise->showText("TXID_MATHRES_CORRECT!");
    praise->setVisible(true);
}

void NumberScreen::returnSlotsAndTokensToPool() {
    for (const auto& slot : slots) {
        slot->back2Pool();
    }
    for (const auto& token : tokens) {
        token->back2Pool();
    }
    slots.clear();
    tokens.clear();
}

void NumberScreen::createLettersAndSlotsTokens() {
    letterCounts.clear();
    int letters = 0;
    for (const char16_t c : phrase) {
        if (tokenAlphabet.find(c) != std::u16string::npos) {
            ++letterCounts[c];
            ++letters;
        }
    }
    returnSlotsAndTokensToPool();
    assert(MyPool::pool && "the board takes its slots and tokens from the pool of the running art");
    for (int i = 0; i < letters; ++i) {
        auto slot = MyPool::pool->getAPooledObject<LetterPlace>(0, 0, this);
        slot->arId = i;
        slots.push_back(std::move(slot));
    }
    int stack = 0;
    for (std::size_t frame = 0; frame < tokenAlphabet.size(); ++frame) {
        const auto found = letterCounts.find(tokenAlphabet[frame]);
        if (found == letterCounts.end()) {
            continue;
        }
        for (int k = 0; k < found->second; ++k) {
            auto token = MyPool::pool->getAPooledObject<LetterToken>(0, 0, this);
            token->setSlotId(stack, k, found->second);
            token->arId = countOf(tokens);
            token->letter = found->first;
            token->showLetterFrame(static_cast<int>(frame));
            tokens.push_back(std::move(token));
        }
        ++stack;
    }
    colorizeLetters();
}

void NumberScreen::colorizeLetters() {
    Random& random = GuiEnvironment::current->random();
    const double hueStep = 360.0 / countOf(words);
    double hue = random.next() * 360;
    for (int w = countOf(words) - 1; w >= 0; --w) {
        const std::uint32_t color = Routines::convertHSV2Color(toInt32(hue), wordSaturation, wordValue);
        hue = std::fmod(hue + hueStep * (0.5 + random.next()), 360);
        const std::u16string& word = words[static_cast<std::size_t>(w)];
        for (int p = 0; p < countOf(word); ++p) {
            for (const auto& token : tokens) {
                if (!token->wasColorized && token->letter == word[static_cast<std::size_t>(p)]) {
                    token->colorize(color);
                    token->corWordId = w;
                    token->corSmbId = p;
                    break;
                }
            }
        }
    }
    std::size_t i = 0;
    for (const std::u16string& word : words) {
        for (const char16_t c : word) {
            if (i < slots.size()) {
                slots[i++]->correctLetter = c;
            }
        }
    }
}

void NumberScreen::distributeSlotsOnScreen() {
    const double width = sizes().gameWidth;
    const double height = sizes().gameHeight;
    BoardLayoutInput input{.gameWidth = width,
                           .gameHeight = height,
                           .phrase = phrase,
                           .numberY = number->y(),
                           .numberHeight = number->getTextHeight()};
    for (const auto& token : tokens) {
        input.tokens.push_back({token->slotId, token->subSlotId, token->totSubSlots});
    }
    lastLayout = tally::distributeSlotsOnScreen(input);
    for (std::size_t i = 0; i < slots.size() && i < lastLayout.slots.size(); ++i) {
        slots[i]->setScreenPosition(lastLayout.slots[i].x, lastLayout.slots[i].y);
        slots[i]->setSide(lastLayout.slotSide);
    }
    for (std::size_t i = 0; i < tokens.size() && i < lastLayout.tokenHomes.size(); ++i) {
        tokens[i]->setHomeScale(lastLayout.homeScale);
        tokens[i]->setScreenPosition(lastLayout.tokenHomes[i].x, lastLayout.tokenHomes[i].y);
    }
    number->setY(number->y() + lastLayout.numberShift);
    numberShadow->setY(numberShadow->y() + lastLayout.numberShift);

    praise->setMaxTextWidth(width - 2 * textSideMargin);
    praise->setPosition(width / 2, lastLayout.praiseY);
    // An empty praise still takes one line, so the explanation stands where it will after the first solve.
    const double praiseHeight =
        praise->getCurrentText().empty() ? praise->getSingleLineHeight() : praise->getTextHeight();
    explanation->setPosition(width / 2, lastLayout.praiseY + praiseHeight + explanationBelowPraise);
    placeNextButtonUnderExplanation();
}

void NumberScreen::placeNextButtonUnderExplanation() {
    const double width = sizes().gameWidth;
    const double height = sizes().gameHeight;
    // The button stands wholly below the explanation's last line rather than centred on its end, which would
    // cover that line. Where the button may go no lower, the explanation's letters shrink until it ends above it;
    // on a short screen with a long phrase even that is not enough, and then the button leaves its reserve and
    // goes down to the screen's edge, where the letters shrink further.
    const double buttonHalf = next->height() / 2;
    const auto explanationBottom = [this] { return explanation->bounds(this).bottom(); };
    double shrink = 1;
    const auto shrinkExplanation = [&] {
        explanation->setScale(shrink);
        explanation->setMaxTextWidth((width - 2 * textSideMargin) / shrink);
    };
    const auto overlaps = [&](double buttonY) {
        return explanationBottom() > buttonY - buttonHalf - explanationAboveButton;
    };
    shrinkExplanation();
    const auto reservedY = [&] {
        return nextButtonY(lastLayout, explanationBottom() + buttonHalf + explanationAboveButton, height);
    };
    double buttonY = reservedY();
    while (overlaps(buttonY) && shrink > smallestExplanationShrink) {
        shrink *= explanationShrinkStep;
        shrinkExplanation();
        buttonY = reservedY();
    }
    const double lowestY = height - buttonHalf - explanationAboveButton;
    const auto edgeY = [&] {
        return std::min(std::max(buttonY, explanationBottom() + buttonHalf + explanationAboveButton), lowestY);
    };
    if (overlaps(buttonY)) {
        buttonY = edgeY();
        while (overlaps(buttonY) && shrink > leastExplanationShrink) {
            shrink *= explanationShrinkStep;
            shrinkExplanation();
            buttonY = edgeY();
        }
    }
    if (!overlaps(buttonY)) {
        next->setPosition(width / 2, buttonY);
        return;
    }
    // No room below at all: the button takes the bottom right corner and the explanation the space beside it.
    const double buttonWidth = next->width();
    const double besideWidth = width - buttonWidth - 3 * textSideMargin;
    explanation->setX(textSideMargin + besideWidth / 2);
    shrink = 1;
    const auto shrinkBeside = [&] {
        explanation->setScale(shrink);
        explanation->setMaxTextWidth(besideWidth / shrink);
    };
    shrinkBeside();
    while (explanationBottom() > height - explanationAboveButton && shrink > leastBesideShrink) {
        shrink *= explanationShrinkStep;
        shrinkBeside();
    }
    next->setPosition(width - textSideMargin - buttonWidth / 2, lowestY);
}

} // namespace tally
