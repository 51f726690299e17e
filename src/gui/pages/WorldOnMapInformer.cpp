// Refreshing a world's place on the map, and its start and unlock presses.
#include "gui/pages/WorldOnMapInformer.h"

#include "Assets.h"
#include "NewGameScreen.h"
#include "Routines.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldsController.h"
#include "globals/PlayersAccount.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/MapPage.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/Image.h"

namespace tally {
namespace {

// Distances are in the row's own coordinates, whose origin is the middle of the world's icon. The
// margin is how far a plate reaches past the icon on each side.
constexpr double plateMargin = 4;
constexpr double shadeOffset = 2;
constexpr double nameAbove = 120;
constexpr double buttonsBelow = 150;
constexpr double nameWidth = 450;
/// Narrow enough that three worlds on the narrowest stage keep a gap between their buttons.
constexpr double buttonWidth = 300;
constexpr std::uint32_t shadeTint = 0x000000;
constexpr std::uint32_t glowTint = 0xFFE9A0;

/// What the calling world's unlock rule answers.
constexpr std::int32_t cannotUnlockHere = -1;
constexpr std::int32_t toldWhyLocked = 0;
// The order of the values matters: updateView treats anything from this one upwards as a world
// that can be unlocked, so a new refusal has to stay below it.
constexpr std::int32_t unlocksAtOnce = 1;
constexpr std::int32_t unlocksAfterConfirming = 2;

// A plate is the icon's own texture drawn again, slightly larger. An icon 100 wide gets the scale
// (100 + 8) / 100 = 1.08, which shows 4 on either side. The lower bound of 1 keeps the division
// valid when the icon has no width.
std::shared_ptr<Image> plate(DisplayContainer& informer, const Image& icon, std::uint32_t tint, double offset) {
    auto made = Routines::buildImageFromTexture(icon.texture(), &informer, offset, offset);
    made->setScaleX((icon.width() + 2 * plateMargin) / std::max(1.0, icon.width()));
    made->setScaleY((icon.height() + 2 * plateMargin) / std::max(1.0, icon.height()));
    made->setColor(tint);
    return made;
}

} // namespace

// Without a catalogue record the row is still built, with a null texture and a blank name, so the
// other methods can rely on its parts being there.
WorldOnMapInformer::WorldOnMapInformer(std::int32_t worldId, MapPage& map) : worldId(worldId), map(map) {
    const auto* entry = record();
    const auto* assets = Assets::manager();
    // The icon is built without a parent because the plates are measured from it yet have to lie
    // beneath it. It joins the row only after both of them.
    auto icon = Routines::buildImageFromTexture(
        entry != nullptr && assets != nullptr ? assets->texture(entry->frame) : nullptr, nullptr);
    plate(*this, *icon, shadeTint, shadeOffset)->setAlpha(0.5);
    plate(*this, *icon, glowTint, 0)->setAlpha(0.35);
    addChild(icon);
    lock = Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_WORDLOCK"), this);
    nameCap = ShadowedTextField::create(entry != nullptr ? entry->name : "",
                                        {.field = {.y = static_cast<int>(-nameAbove),
                                                   .maxWidth = static_cast<int>(nameWidth),
                                                   .maxLines = 1,
                                                   .tint = 0xFFFFFF,
                                                   .wrapMode = WrapMode::scale,
                                                   .needsImmediateChangeOnLangChange = true}});
    addChild(nameCap);
    // Both buttons share one place below the icon. They are told apart by visibility alone, and
    // updateView leaves exactly one of them showing.
    startBtn = Routines::buildBitBtn("TXID_CAP_START", -1, this,
                                     lifeGuard.whileAlive([this](BasicButton&) { onStartPress(); }), 0,
                                     static_cast<std::int32_t>(buttonsBelow));
    startBtn->setBaseWidth(buttonWidth);
    unlockBtn = Routines::buildBitBtn("TXID_CAP_UNLOCK", -1, this,
                                      lifeGuard.whileAlive([this](BasicButton&) { onUnlockPress(); }), 0,
                                      static_cast<std::int32_t>(buttonsBelow));
    unlockBtn->setBaseWidth(buttonWidth);
    // Comes last, as the refresh uses both buttons without checking them.
    updateView();
}

// Looked up afresh on each call and not kept, since the screen that owns the catalogue may be
// absent. Callers have to test the result for null.
const WorldCatalogueEntry* WorldOnMapInformer::record() const {
    return NewGameScreen::screen != nullptr ? NewGameScreen::screen->worldsController.getObOfId(worldId) : nullptr;
}

bool WorldOnMapInformer::showsLock() const {
    return lock && lock->isVisible();
}

// Begins with the look of an unlocked world and leaves early if that is right; otherwise the lock
// is shown and the buttons change places.
void WorldOnMapInformer::updateView() {
    unlockBtn->setVisible(false);
    startBtn->setVisible(true);
    const auto caller = map.caller();
    if (NewGameScreen::screen != nullptr && NewGameScreen::screen->isWorldUnlocked(worldId)) {
        if (lock) {
            lock->setVisible(false);
        }
        // The world that opened the map is marked as the current one. With no calling world, the
        // plain start caption is used.
        startBtn->setCaption(caller && caller->worldTypeId == worldId ? "TXID_CAP_YOUAREHERE" : "TXID_CAP_START");
        return;
    }
    if (lock) {
        lock->setVisible(true);
    }
    startBtn->setVisible(false);
    unlockBtn->setVisible(true);
    unlockBtn->setCaption("TXID_CAP_LOCKED");
    unlockBtn->setViewMode("blocked");
    // With no calling world nobody can unlock, so the button stays blocked. An answer of 0 gives
    // it the standard look but keeps the locked caption, as a press then explains the condition; 1
    // and 2 also change the caption to unlock.
    const std::int32_t answer = caller ? caller->canUnlockAnotherWorld(worldId) : cannotUnlockHere;
    if (answer != cannotUnlockHere) {
        unlockBtn->setViewMode("standard");
        if (answer >= unlocksAtOnce) {
            unlockBtn->setCaption("TXID_CAP_UNLOCK");
        }
    }
}

void WorldOnMapInformer::onStartPress() {
    auto* screen = NewGameScreen::screen;
    const auto* entry = record();
    // Checked before the map is hidden, so a press that cannot start anything leaves the map open.
    if (screen == nullptr || entry == nullptr) {
        return;
    }
    map.hide();
    if (const auto caller = map.caller()) {
        // The timer is saved before the world can be replaced. If the chosen world is the calling
        // one, the press has only closed the map and play goes on.
        screen->onSaveTimer();
        if (caller->worldTypeId == worldId) {
            return;
        }
    }
    // The skin is stored for each world under its own name, such as "worldskin_3" for world 3,
    // with the catalogue's default passed as the fallback.
    const std::int32_t skin =
        PlayersAccount::account->getIntParamOfName("worldskin_" + std::to_string(worldId), entry->defaultSkinId);
    // The record is copied: the start drops the world and its pages, this row among them.
    const WorldCatalogueEntry chosen = *entry;
    screen->startPlayingWorld(chosen, skin);
}

void WorldOnMapInformer::onUnlockPress() {
    const auto caller = map.caller();
    if (!caller) {
        return;
    }
    // The rule is asked again instead of reusing what updateView saw, because the answer may have
    // changed since the last refresh. The answer -1 matches none of the branches, so such a press
    // does nothing.
    const std::int32_t answer = caller->canUnlockAnotherWorld(worldId);
    const std::string condition = caller->buildStringConfirmation2UnlockAnotherWorld(worldId);
    if (answer == toldWhyLocked) {
        MainHUD::hud->showMessage("TXID_MSGCAP_TOWERLOCKED", condition, {"TXID_MSGANS_OK"});
    } else if (answer == unlocksAtOnce) {
        unlockNow();
        MainHUD::hud->showMessage("TXID_MSGCAP_UNLOCKOK", "TXID_MSG_CANPLAYWORLD", {"TXID_MSGANS_OK"});
    } else if (answer == unlocksAfterConfirming) {
        // The answer comes later, when this row may be gone, hence the guard around the callback.
        // Callbacks pair with answers by position, and the empty one leaves cancelling without an
        // action.
        MainHUD::hud->showMessage("TXID_MSGCAP_UNLOCKCONFIRM", condition + "\nTXID_MSG_DOYOUREALLYWANTUNLOCK",
                                  {"TXID_CAP_UNLOCK", "TXID_MSGANS_CANCEL"},
                                  {lifeGuard.whileAlive([this] { unlockNow(); }), {}});
    }
}

void WorldOnMapInformer::unlockNow() {
    // The calling world is fetched anew, as it may have ended while the confirmation was open.
    const auto caller = map.caller();
    if (!caller) {
        return;
    }
    caller->performUnlockOfAnotherWorld(worldId);
    // Has to follow the unlock, because the refresh reads the world's state again to swap the lock
    // and unlock button for the start button.
    updateView();
}

} // namespace tally
