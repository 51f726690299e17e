// Building and filling a timed-bonus informer.
#include "gameplay/visual/TimedBonusInformer.h"

#include "Routines.h"
#include "gameplay/visual/ProgressBarInformer.h"
#include "gameplay/worlds/service/TimedBonus.h"
#include "globals/Translator.h"
#include "gui/text/LetterMC.h"
#include "gui/text/ShadowedTextField.h"

#include <array>
#include <utility>

namespace tally {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 8> iconFrames{{{"timeSpeed", 4},
                                                                      {"moneyBonus", 5},
                                                                      {"scienceBonus", 6},
                                                                      {"tapBonus", 7},
                                                                      {"productionBonus", 8},
                                                                      {"transportationBonus", 9},
                                                                      {"populationGrowthBonus", 10},
                                                                      {"workforceGrowthBonus", 11}}};
constexpr int unknownCodeFrame = 4;

std::string withoutFirstSpace(std::string text) {
    if (const auto space = text.find(' '); space != std::string::npos) {
        text.erase(space, 1);
    }
    return text;
}

} // namespace

TimedBonusInformer::TimedBonusInformer() {
    setTouchable(false);
    timerBar = std::make_shared<ProgressBarInformer>(
        -50, 0, ProgressBarLook{.width = 100, .height = 32, .frameWidth = 5, .frameHeight = 2});
    addChild(timerBar);
    baseMC = LetterMC::ofKey("TXS_ICONINFORMER");
    baseMC->setPosition(-25, 0);
    baseMC->setScale(0.5);
    addChild(baseMC);
    // The multiplier sits on the bar's right half, beside the icon; the time left hangs below the bar.
    bigCoefTx = ShadowedTextField::create("0", {.field = {.x = 22,
                                                          .y = -15,
                                                          .maxWidth = 56,
                                                          .maxLines = 1,
                                                          .fontScale = 0.6,
                                                          .tint = 0xFFFFFF,
                                                          .wrapMode = WrapMode::scale,
                                                          .isTranslatable = false}});
    addChild(bigCoefTx);
    timerMsg = ShadowedTextField::create("0:00", {.field = {.x = 0,
                                                            .y = 17,
                                                            .maxWidth = 110,
                                                            .maxLines = 1,
                                                            .fontScale = 0.5,
                                                            .tint = 0xFFFFFF,
                                                            .wrapMode = WrapMode::scale,
                                                            .isTranslatable = false}});
    addChild(timerMsg);
}

int TimedBonusInformer::iconFrameOfCode(std::string_view code) {
    for (const auto& [known, frame] : iconFrames) {
        if (known == code) {
            return frame;
        }
    }
    return unknownCodeFrame;
}

void TimedBonusInformer::showData(const TimedBonusInfo& bonus) {
    baseMC->setCurrentFrame(iconFrameOfCode(bonus.code));
    bigCoefTx->showText("x" + Routines::showNumberInAAFormat(bonus.coef));
    const double span = bonus.timeLeft + bonus.timeElapsed;
    if (span != 0) {
        timerBar->showPercentageOfCompletion(bonus.timeLeft / span);
    }
    std::string left = Routines::convertSeconds2SmallTimeString(bonus.timeLeft);
    if (Translator::translator != nullptr) {
        left = Translator::translator->getLocalizedVersionOfText(left);
    }
    timerMsg->showText(withoutFirstSpace(std::move(left)));
}

} // namespace tally
