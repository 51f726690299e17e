// Building and filling a timed-bonus informer.
#include "gameplay/visual/TimedBonusInformer.h"

#include "Routines.h"
#include "gameplay/visual/ProgressBarInformer.h"
#include "gameplay/worlds/service/TimedBonus.h"
#include "globals/Translator.h"
#include "gui/text/LetterMC.h"
#include "gui/text/ShadowedTextField.h"

namespace tally {

// Builds a fixed card once and then refills it from a bonus record as often as asked. The
// constructor creates the bar, icon and two text fields with placeholder content, and showData
// later overwrites frame, texts and bar width without creating any children. The bar is added
// first so that the icon and the texts are drawn over it.
TimedBonusInformer::TimedBonusInformer() {
    setTouchable(false);
    // A dark plate whose blue fill runs down with the time left; the icon stands on its left end, the multiplier
    // and the time left are stacked on its right half.
    timerBar = std::make_shared<ProgressBarInformer>(-50, 0,
                                                     ProgressBarLook{.width = 100,
                                                                     .height = 32,
                                                                     .frameWidth = 5,
                                                                     .frameHeight = 2,
                                                                     .frameTint = 0x1B2440,
                                                                     .backgroundTint = 0x2A3350,
                                                                     .barTint = 0x2A6FD0});
    addChild(timerBar);
    baseMC = LetterMC::ofKey("TXS_ICONINFORMER");
    baseMC->setPosition(-25, 0);
    baseMC->setScale(0.5);
    addChild(baseMC);
    bigCoefTx = ShadowedTextField::create("0", {.field = {.x = 24,
                                                          .y = -4,
                                                          .maxWidth = 50,
                                                          .maxLines = 1,
                                                          .fontScale = 0.42,
                                                          .tint = 0xFFFFFF,
                                                          .wrapMode = WrapMode::scale,
                                                          .isTranslatable = false}});
    addChild(bigCoefTx);
    // The field itself is not translatable, since showData passes the time string through the
    // translator before showing it.
    timerMsg = ShadowedTextField::create("0:00", {.field = {.x = 24,
                                                            .y = 12,
                                                            .maxWidth = 50,
                                                            .maxLines = 1,
                                                            .fontScale = 0.36,
                                                            .tint = 0xFFC83D,
                                                            .wrapMode = WrapMode::scale,
                                                            .isTranslatable = false}});
    addChild(timerMsg);
}

void TimedBonusInformer::showData(const TimedBonusInfo& bonus) {
    baseMC->setCurrentFrame(iconFrameOfBonusCode(bonus.code));
    bigCoefTx->showText("x" + Routines::showNumberInAAFormat(bonus.coef));
    // The full duration is rebuilt from its two parts. With 30 left and 90 elapsed the span is
    // 120, the fraction 0.25, and the bar 25 of its 100 units wide.
    const double span = bonus.timeLeft + bonus.timeElapsed;
    // A zero span would make the division meaningless, so the bar then keeps the width it had.
    if (span != 0) {
        timerBar->showPercentageOfCompletion(bonus.timeLeft / span);
    }
    // Translation comes before trimming, so a leading space in the translated text is the one
    // removed.
    timerMsg->showText(Routines::withoutFirstSpace(
        Translator::inCurrentLanguage(Routines::convertSeconds2SmallTimeString(bonus.timeLeft))));
}

} // namespace tally
