// Laying out the world menu and carrying out its rows: the pages it opens over itself, the restart, the skin switch
// and the commands of the icon buttons.
#include "gui/pages/QuarnMenuPanel.h"

#include "Assets.h"
#include "Main.h"
#include "NewGameScreen.h"
#include "StageSizeManager.h"
#include "gameplay/worlds/World.h"
#include "globals/MenuCommandsPerformer.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/BackupsPage.h"
#include "gui/pages/CodeEnterPage.h"
#include "gui/pages/MapPage.h"
#include "gui/pages/NewsPage.h"
#include "gui/pages/QuarnGiftsPanel.h"
#include "gui/text/MultilangTextField.h"

#include <algorithm>

namespace tally {
namespace {

/// The caption's baseline, in the panel's top border above the first row.
constexpr double captionY = 0;
constexpr double firstRowY = 50;
constexpr double rowPitch = 90;
/// Rows of the middle column, counted from 0: the credits and more-games pair, then quitting.
constexpr int pairRow = 7;
constexpr int quitRow = 8;
constexpr double pairFromMiddle = 200;
constexpr double iconsTop = 80;
constexpr double iconPitch = 100;
constexpr double iconsInset = 100;
constexpr double closeInset = 50;
/// Room below the last row's centre to the panel's bottom edge.
constexpr double belowLastRow = 50;

double rowY(int row) {
    return firstRowY + rowPitch * row;
}

MenuCommandsPerformer* commands() {
    return MenuCommandsPerformer::self;
}

} // namespace

QuarnMenuPanel::QuarnMenuPanel() {
    bgd = PageParts::addPanel(*this);
    cap = MultilangTextField::create("TXID_MSGCAP_MENU", {.y = static_cast<int>(captionY),
                                                          .maxWidth = static_cast<int>(sizeWidth - 240),
                                                          .maxLines = 1,
                                                          .tint = 0xFFFFFF,
                                                          .wrapMode = WrapMode::scale,
                                                          .needsImmediateChangeOnLangChange = true});
    addChild(cap);

    const auto wide = [this](std::string_view caption, auto action) {
        return PageParts::addTextButton(*this, caption, wideButtonWidth, whileAlive(std::move(action)));
    };
    // Pages for the world open over the menu, so that their Back brings the menu again.
    const auto withWorld = [this](PageClass cls) {
        return [this, cls = std::move(cls)](BasicButton&) { PageParts::openOverOpenPages(cls, myWorld); };
    };
    dailyBonusBtn = wide("TXID_CAP_DAILYBONUS", withWorld(PageClass::of<QuarnGiftsPanel>()));
    dailyBonusBtn->setMaxCaptionLines(1);
    newsBtn = wide("TXID_CAP_NEWS", withWorld(PageClass::of<NewsPage>()));
    restartBtn = wide("TXID_CAP_RESTART", [this](BasicButton&) { requestRestart(); });
    if (Main::self->config.platform != "Apple") {
        codeBtn = wide("TXID_CAP_ENTERCODE", withWorld(PageClass::of<CodeEnterPage>()));
    }
    backupsBtn = wide("TXID_CAP_BACKUPS", withWorld(PageClass::of<BackupsPage>()));
    skinBtn = wide("TXID_CAP_SWITCHSKIN", [this](BasicButton&) { switchSkin(); });
    mapBtn = wide("TXID_CAP_TOWERSMAP", withWorld(PageClass::of<MapPage>()));
    creditsBtn = PageParts::addCreditsButton(*this, rowButtonWidth);
    moreBtn = PageParts::addMoreGamesButton(*this, rowButtonWidth);
    exitBtn = PageParts::addQuitButton(*this, rowButtonWidth);

    screenshotBtn = PageParts::addSmallButton(*this, "photo", whileAlive([this](BasicButton&) { postScreenshot(); }));
    windowModes = PageParts::addWindowModeButtons(*this);
    langBtn = PageParts::addLanguageButton(*this);
    soundBtn = PageParts::addSoundButton(*this);
    gdprBtn = PageParts::addConsentButton(*this);
    // The close button comes last, so that it stands over the panel's rim.
    closeBtn = PageParts::addCloseButton(*this);
    alignOnScreen();
}

void QuarnMenuPanel::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    myWorld = paramsOb.world;
    PageParts::showSoundIcon(*soundBtn);
}

void QuarnMenuPanel::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    setPosition(sizes.gameWidth / 2.0, 120 + sizes.topMenuDelta);
    closeBtn->setPosition(sizeWidth / 2 - closeInset, 0);
    cap->setMaxTextWidth(sizeWidth - 240);

    int row = 0;
    for (const auto& button : {dailyBonusBtn, newsBtn, restartBtn, codeBtn, backupsBtn, skinBtn, mapBtn}) {
        if (button) {
            button->setPosition(0, rowY(row));
        }
        ++row;
    }
    creditsBtn->setPosition(-pairFromMiddle, rowY(pairRow));
    moreBtn->setPosition(pairFromMiddle, rowY(pairRow));
    exitBtn->setPosition(0, rowY(quitRow));

    const double side = sizeWidth / 2 - iconsInset;
    screenshotBtn->setPosition(-side, iconsTop);
    windowModes.setPosition(-side, iconsTop + iconPitch);
    windowModes.showForCurrentMode();
    langBtn->setPosition(side, iconsTop);
    soundBtn->setPosition(side, iconsTop + iconPitch);
    if (gdprBtn) {
        gdprBtn->setPosition(side, iconsTop + 2 * iconPitch);
    }
    const int lastRow = exitBtn->isVisible() ? quitRow : pairRow;
    bgd->setDims(sizeWidth, rowY(lastRow) + belowLastRow);
}

bool QuarnMenuPanel::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, false);
}

void QuarnMenuPanel::requestRestart() {
    if (const auto world = myWorld.lock()) {
        world->showRestartRequest();
    }
    hide();
}

void QuarnMenuPanel::switchSkin() {
    auto* screen = NewGameScreen::screen;
    const auto world = myWorld.lock();
    if (screen == nullptr || !world) {
        return;
    }
    screen->onSaveTimer();
    const auto* entry = screen->worldsController.getObOfId(world->worldTypeId);
    if (entry == nullptr || entry->skins.empty()) {
        return;
    }
    const auto& skins = entry->skins;
    const auto loaded = std::find_if(skins.begin(), skins.end(),
                                     [](const SkinRecord& skin) { return skin.code == Assets::workingSkinCode(); });
    // A loaded skin missing from the list counts as the one before the first, so the first comes next.
    const auto current = loaded == skins.end() ? -1 : loaded - skins.begin();
    const auto next = static_cast<std::int32_t>((current + 1) % static_cast<std::ptrdiff_t>(skins.size()));
    // The record is copied: the start drops the world and its pages, this menu among them.
    const WorldCatalogueEntry chosen = *entry;
    screen->startPlayingWorld(chosen, next);
}

void QuarnMenuPanel::postScreenshot() {
    hide();
    if (auto* performer = commands()) {
        performer->sendScreenshot2Discord();
    }
}

} // namespace tally
