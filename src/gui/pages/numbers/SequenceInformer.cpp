// Shows a sequence's progress and lock on a tile, and starts, resets or explains the sequence.
#include "gui/pages/numbers/SequenceInformer.h"

#include "Routines.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "globals/PlayersAccount.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/pages/PageParts.h"
#include "gui/text/MultilangTextField.h"
#include "platform/display/Image.h"

namespace tally {
namespace {

// Ties one tile's look and clicks to the sequence code and task language last given to it. Showing
// a sequence stores both, and together they form the key under which progress is read and reset.
// The lock state found then decides what the start and info clicks do later. A start click either
// starts the sequence or, once it is complete, first asks whether to reset it. Both ways end in
// the same starting step, which hands the sequence to the world and then tells the owner.
constexpr double backgroundAlpha = 0.5;
/// A slate blue: at half opacity over the dark panel it reads as a lighter card on which white text keeps a contrast
/// of more than 6:1; the square's own white made it pale grey, where white text stood at 3:1.
constexpr std::uint32_t backgroundTint = 0x7A8CC0;
constexpr double nameY = 50;
constexpr double progressY = 100;
constexpr double buttonsY = 150;
constexpr double startX = -20;
constexpr double infoX = 60;
constexpr double startWidth = 60;
constexpr int openIcon = 12;
constexpr int lockedIcon = 13;
constexpr double textMargin = 20;

} // namespace

// The texts stay blank and the lock unset until show4Code runs. The button handlers go through
// lifeGuard because they capture this tile.
SequenceInformer::SequenceInformer(std::weak_ptr<NumbersWorld> world, std::function<void()> onStarted)
    : myWorld(std::move(world)), started(std::move(onStarted)) {
    // Centred across and hung from the top, so x runs to both sides of the tile's middle and y
    // counts down from its top edge.
    bgd = Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE"), this, 0, 0,
                                          Routines::HorizontalAlign::center, Routines::VerticalAlign::top);
    bgd->setWidth(width);
    bgd->setHeight(height);
    bgd->setAlpha(backgroundAlpha);
    bgd->setColor(backgroundTint);
    // The text may take 350 - 2 * 20 = 310 units; a longer name is scaled to stay on its single
    // line.
    nameCap = MultilangTextField::create("", {.y = static_cast<int>(nameY),
                                              .maxWidth = static_cast<int>(width - 2 * textMargin),
                                              .maxLines = 1,
                                              .tint = 0xFFFFFF,
                                              .wrapMode = WrapMode::scale,
                                              .needsImmediateChangeOnLangChange = true});
    addChild(nameCap);
    tasksCap = MultilangTextField::create("", {.y = static_cast<int>(progressY),
                                               .maxWidth = static_cast<int>(width - 2 * textMargin),
                                               .maxLines = 1,
                                               .tint = 0xFFFFFF,
                                               .wrapMode = WrapMode::scale,
                                               .isTranslatable = false});
    addChild(tasksCap);
    startButton =
        Routines::buildBitBtn("", openIcon, this, lifeGuard.whileAlive([this](BasicButton&) { onStartClick(); }),
                              static_cast<std::int32_t>(startX), static_cast<std::int32_t>(buttonsY));
    startButton->setIconTextMode(IconTextMode::icon);
    startButton->setBaseWidth(startWidth);
    infoButton =
        PageParts::addSmallButton(*this, "info", lifeGuard.whileAlive([this](BasicButton&) { onInfoClick(); }));
    infoButton->setPosition(infoX, buttonsY);
}

// Code and language are stored before the world is checked, because listKey() is built from them:
// "abc" and "en" give "abc_en". A code the balance doesn't know is shown as its own name and
// counts as unlocked.
void SequenceInformer::show4Code(const std::string& code, const std::string& langCd) {
    myCode = code;
    myLangCode = langCd;
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    const auto& balance = world->balance();
    const auto* sequence = balance.findSequenceObOfCode(code);
    nameCap->showText(sequence != nullptr ? sequence->name : code);
    const std::int32_t solved = world->readProgress(listKey());
    const std::int32_t total = balance.getTotalTasksInSequence(listKey());
    tasksCap->showText(std::to_string(solved) + "/" + std::to_string(total));
    isTaskLocked = sequence != nullptr && balance.isSequenceShownLocked(*sequence);
    startButton->setIcon(isTaskLocked ? lockedIcon : openIcon);
    startButton->setViewMode(isTaskLocked ? "blocked" : "standard");
}

// The message has a text only for a locked sequence, where it spells out the unlock condition. The
// lock state is the one found at the last show4Code.
void SequenceInformer::onInfoClick() {
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    const auto* sequence = world->balance().findSequenceObOfCode(myCode);
    std::string text;
    if (isTaskLocked && sequence != nullptr) {
        text = "TXID_CAP_LOCKED. \n" + world->balance().buildUnlockConditionStringFromOb(sequence->unlockCondition);
    }
    world->showMessage(
        {.caption = sequence != nullptr ? sequence->name : myCode, .text = text, .answers = {"TXID_MSGANS_OK"}});
}

// The lock is checked here too, so a locked tile doesn't start whatever its button looks like.
void SequenceInformer::onStartClick() {
    const auto world = myWorld.lock();
    if (!world || isTaskLocked) {
        return;
    }
    // Progress is read afresh instead of taken from the caption. With 3 of 10 solved the sequence
    // goes on from 3; with 10 of 10, or with no tasks at all, the question below is asked.
    const std::int32_t solved = world->readProgress(listKey());
    const std::int32_t total = world->balance().getTotalTasksInSequence(listKey());
    if (solved < total) {
        initGameSequence();
        return;
    }
    // The answer runs on a later release, when the selector may show other sequences on its tiles.
    world->showMessage({.caption = "TXID_CAP_SEQCOMPLETE",
                        .text = "TXID_CAP_ASKRESET",
                        .answers = {"TXID_MSGANS_YES", "TXID_MSGANS_NO"},
                        .effects = {lifeGuard.whileAlive([this, code = myCode] {
                                        if (myCode == code) {
                                            resetAndStart();
                                        }
                                    }),
                                    {}}});
}

// The zero has to be stored first, since initGameSequence reads the progress again under the same
// key.
void SequenceInformer::resetAndStart() {
    if (PlayersAccount::account != nullptr) {
        PlayersAccount::account->setIntParamOfName(listKey(), 0);
    }
    initGameSequence();
}

void SequenceInformer::initGameSequence() {
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    world->initTaskSequence(myCode, myLangCode, world->readProgress(listKey()));
    // Runs last, when the world already has the sequence, because the owner may hide its page
    // here. If the world is gone, the owner isn't told.
    if (started) {
        started();
    }
}

} // namespace tally
