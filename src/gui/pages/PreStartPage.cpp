// The start page: the title, START, and the buttons for credits, more games, mods, language, sound, sharing,
// the community and, on computers, the window mode and quitting.
#include "gui/pages/PreStartPage.h"

#include "EnhanceWrapper.h"
#include "LangImageChanger.h"
#include "Main.h"
#include "ModsManager.h"
#include "NewGameScreen.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/PlayersAccount.h"
#include "globals/controllers/WorldsSaveData.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/pages/LanguageSelectionPage.h"
#include "gui/pages/MapPage.h"
#include "gui/pages/ModsSelectionPage.h"
#include "gui/pages/PageParts.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

#include <algorithm>

namespace tally {
namespace {

// Builds every control of the page once, in the constructor, and places them in a separate layout
// pass that can be repeated without rebuilding anything. Presses leave the page by three routes:
// links, sharing and credits go to the menu commands object, other pages open through the HUD, and
// START hands a catalogue entry and a skin to the game screen. Visibility of the quit button and
// the social rows is settled at construction, while the mod controls follow a method that can be
// called again.
constexpr std::uint32_t upperStripeColor = 0x629AEC;
constexpr std::uint32_t lowerStripeColor = 0x74EA85;
constexpr double startWidth = 350;
constexpr double startHeight = 100;
constexpr double rowStep = 100;
constexpr double edgeMargin = 50;
/// The window-mode buttons' centre from the top left corner.
constexpr double windowButtonsPlace = 70;
constexpr double versionMaxWidth = 500;
/// The corner buttons take this much of each side of the title's row.
constexpr double titleSideRoom = 120;
/// Sharing and the community are offered from the third launch on, when the player has come back.
constexpr int launchesBeforeSocialRows = 2;

// Fetched at the time of each press rather than kept, and the callers test it for null, so a press
// does nothing while there is no performer.
MenuCommandsPerformer* commands() {
    return MenuCommandsPerformer::self;
}

// The one flag drives both translation settings: captions given as text codes pass true, while the
// mod's name passes false and is shown as it stands. The width of 400 is only a start value, since
// the layout sets a new one for each of these lines.
std::shared_ptr<ShadowedTextField> shadowedLine(DisplayContainer& page, std::string_view text, TextAlign align,
                                                bool translatable) {
    auto field = ShadowedTextField::create(text, {.field = {.maxWidth = 400,
                                                            .maxLines = 1,
                                                            .tint = 0xFFFFFF,
                                                            .align = align,
                                                            .wrapMode = WrapMode::scale,
                                                            .isTranslatable = translatable,
                                                            .needsImmediateChangeOnLangChange = translatable}});
    page.addChild(field);
    return field;
}

// A white square tinted to the colour. With the pivot in its top left corner, position and size
// describe the stripe's rectangle directly, which the layout relies on.
std::shared_ptr<Image> stripe(DisplayContainer& page, std::uint32_t color) {
    auto image = std::make_shared<Image>(GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE"));
    image->setPivot(0, 0);
    image->setColor(color);
    page.addChild(image);
    return image;
}

} // namespace

PreStartPage::PreStartPage() {
    mustBClosedWhenAnotherOpens = false;
    build();
}

void PreStartPage::build() {
    // Children added later are drawn over earlier ones, so the stripes go in first, then the
    // picture, then the title and the controls.
    upperStripe = stripe(*this, upperStripeColor);
    lowerStripe = stripe(*this, lowerStripeColor);
    background = std::make_shared<Image>(GuiEnvironment::current->texture("TEX_GAMESTARTPAGEBGD"));
    addChild(background);

    title = std::make_shared<Image>(GuiEnvironment::current->texture("TEX_GAMENAME_EN"));
    // The pivot is the middle of the top edge, so the title can be centred by placing it at half
    // the screen's width, and scaling it leaves its top where it is.
    title->setPivot(title->nativeWidth() / 2, 0);
    addChild(title);
    titleLanguage = LangImageChanger::create(title, "TXID_IM_GAMENAME",
                                             PhraseRow{{"en", "TEX_GAMENAME_EN"}, {"uk", "TEX_GAMENAME_UK"}});

    versionText =
        MultilangTextField::create(Main::self->config.gameVersion, {.maxWidth = static_cast<int>(versionMaxWidth),
                                                                    .maxLines = 1,
                                                                    .tint = 0xFFFFFF,
                                                                    .align = TextAlign::right,
                                                                    .wrapMode = WrapMode::scale,
                                                                    .isTranslatable = false});
    addChild(versionText);

    // This handler uses the page, so it is wrapped to run only while the page is alive. The
    // handlers that capture nothing need no such guard.
    startButton =
        Routines::buildBitBtn("TXID_CAP_START", -1, this, whileAlive([this](BasicButton&) { onStartClick(); }));
    startButton->setBaseWidth(startWidth);
    startButton->setBaseHeight(startHeight);
    creditsButton = Routines::buildBitBtn("TXID_CAP_CREDITS", -1, this, [](BasicButton&) {
        if (auto* performer = commands()) {
            performer->showCreditsMessage();
        }
    });
    moreGamesButton = Routines::buildBitBtn("TXID_CAP_MOREGAMES", -1, this, [](BasicButton&) {
        if (auto* performer = commands()) {
            performer->openLinkByCode("moreGames");
        }
    });
    modsButton = Routines::buildBitBtn(
        "TXID_CAP_MODS", -1, this, whileAlive([this](BasicButton&) {
            PageParams params;
            // The page passes itself on as a shared pointer. That works here because the press
            // comes after construction; shared_from_this cannot be used in the constructor, nor in
            // build, which runs inside it.
            params.callerStartPage = std::static_pointer_cast<InterfacePage>(shared_from_this());
            MainHUD::hud->showPageOfClass<ModsSelectionPage>(std::move(params), MainHUD::forgetStack);
        }));
    modLine = shadowedLine(*this, "", TextAlign::center, false);
    quitButton =
        Routines::buildBitBtn("TXID_CAP_EXIT", -1, this, [](BasicButton&) { Main::self->exitNativeApplication(); });
    quitButton->setVisible(Main::self->isPC());

    windowModes = PageParts::addWindowModeButtons(*this);
    languageButton = PageParts::addSmallButton(*this, "langselect", [](BasicButton&) {
        MainHUD::hud->showPageOfClass<LanguageSelectionPage>({}, MainHUD::forgetStack);
    });
    soundButton = PageParts::addSoundButton(*this);

    // Read once, so the rows do not appear or vanish while this page object lives. A count of 2
    // gives 2 > 2 and hides them; a count of 3 shows them.
    showsSocialRows = PlayersAccount::account->numLaunches() > launchesBeforeSocialRows;
    inviteText = shadowedLine(*this, "TXID_CAP_INVITEFRIENDS", TextAlign::left, true);
    twitterButton = PageParts::addSmallButton(*this, "twitter", [](BasicButton&) {
        if (auto* performer = commands()) {
            performer->shareGame2Twitter();
        }
    });
    facebookButton = PageParts::addSmallButton(*this, "facebook", [](BasicButton&) {
        if (auto* performer = commands()) {
            performer->shareGame2Facebook();
        }
    });
    communityText = shadowedLine(*this, "TXID_CAP_JOINGROUP", TextAlign::right, true);
    discordButton = PageParts::addSmallButton(*this, "discord", [](BasicButton&) {
        if (auto* performer = commands()) {
            performer->openLinkByCode("discord");
        }
    });
    redditButton = PageParts::addSmallButton(*this, "reddit", [](BasicButton&) {
        if (auto* performer = commands()) {
            performer->openLinkByCode("reddit");
        }
    });
    // The social controls are created even when they stay hidden, so the layout can place them
    // without testing for null.
    for (const auto& social : std::initializer_list<std::shared_ptr<DisplayObject>>{
             inviteText, twitterButton, facebookButton, communityText, discordButton, redditButton}) {
        social->setVisible(showsSocialRows);
    }

    // Both calls use the members without null checks, so they must stay after the last control is
    // created.
    updateModsButtonFromSelectedMod();
    alignOnScreen();
}

void PreStartPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    const double width = sizes.gameWidth;
    const double height = sizes.gameHeight;

    upperStripe->setPosition(0, 0);
    upperStripe->setWidth(width);
    // The two extra units run under the lower stripe, so that rounding cannot open a gap between
    // them. At a height of 800 the upper stripe ends at 402 and the lower one begins at 400.
    upperStripe->setHeight(height / 2 + 2);
    lowerStripe->setPosition(0, height / 2);
    lowerStripe->setWidth(width);
    lowerStripe->setHeight(height / 2);
    // A picture without a size is left alone, because the scale divides by both of its dimensions.
    if (background->nativeWidth() > 0 && background->nativeHeight() > 0) {
        // The larger ratio makes the picture cover the whole screen and crops the rest. Art of
        // 1000 by 500 on a screen of 1200 by 800 gives max(1.2, 1.6) = 1.6, so it becomes 1600 by
        // 800 and loses 200 at each side.
        background->setScale(std::max(width / background->nativeWidth(), height / background->nativeHeight()));
        // The pivot is the art's anchor; place the picture's centre on the screen's centre whatever it is.
        const double centreX = (background->nativeWidth() / 2 - background->pivotX()) * background->scaleX();
        const double centreY = (background->nativeHeight() / 2 - background->pivotY()) * background->scaleY();
        background->setPosition(width / 2 - centreX, height / 2 - centreY);
    }

    if (title->nativeWidth() > 0) {
        // Shrinks a title that is too wide but never enlarges one. On a width of 1200 there is
        // room for 960, so a title 1280 wide is scaled to 0.75 and one 800 wide keeps its size.
        title->setScale(std::min(1.0, (width - 2 * titleSideRoom) / title->nativeWidth()));
    }
    title->setPosition(width / 2, edgeMargin);
    versionText->setPosition(width - edgeMargin, height - edgeMargin);

    // Measured in the page's coordinates, and only after the title has its final scale and
    // position, since both move its lower edge.
    const double titleBottom = title->bounds(this).y + title->bounds(this).height;
    // START stands at mid-height unless the title reaches too far down. With a height of 800, a
    // title ending at 250 leaves it at 400, and one ending at 380 pushes it to 480. The rows below
    // are counted from here and move with it.
    const double startY = std::max(height / 2, titleBottom + rowStep);
    startButton->setPosition(width / 2, startY);
    creditsButton->setPosition(width * 0.75, startY + rowStep);
    moreGamesButton->setPosition(width * 0.25, startY + rowStep);
    quitButton->setPosition(width / 2, startY + 2 * rowStep);

    // The mod controls are measured from the bottom edge, not from START, so they stay put when a
    // tall title pushes the other rows down.
    modsButton->setPosition(width / 2, height - edgeMargin);
    modLine->setPosition(width / 2, height - edgeMargin - 70);
    modLine->setMaxTextWidth(0.9 * sizes.fitterWidth);

    windowModes.showForCurrentMode();
    windowModes.setPosition(windowButtonsPlace, windowButtonsPlace);
    languageButton->setPosition(width - 50, 50);
    soundButton->setPosition(width - 50, 150);

    // Taken from the button's position, so it must follow the placing of that button. With START
    // at 400, the button is at 500, the texts at 650 and their icons at 700.
    const double socialY = moreGamesButton->y() + 150;
    const double socialWidth = sizes.fitterWidth / 2 - 50;
    inviteText->setMaxTextWidth(socialWidth);
    inviteText->setPosition(20, socialY);
    communityText->setMaxTextWidth(socialWidth);
    communityText->setPosition(width - 20, socialY);
    twitterButton->setPosition(50, socialY + 50);
    facebookButton->setPosition(130, socialY + 50);
    discordButton->setPosition(width - 130, socialY + 50);
    redditButton->setPosition(width - 50, socialY + 50);
}

// Reads the mods afresh on each call; the page does not watch them, so a change of selection shows
// only after another call. With no mods the button and the line are both hidden, and the null
// pointer is never followed because hasMods is tested first. A negative selected id means no mod
// is chosen and leaves the line empty.
void PreStartPage::updateModsButtonFromSelectedMod() {
    const auto* mods = GuiEnvironment::current->mods();
    const bool hasMods = mods != nullptr && !mods->mods().empty();
    modsButton->setVisible(hasMods);
    modLine->setVisible(hasMods);
    modLine->showText(hasMods && mods->selectedModId() >= 0 ? mods->getSelectedModName() : "");
}

void PreStartPage::onStartClick() {
    auto* screen = NewGameScreen::screen;
    const auto& catalogue = screen->worldsController;
    const auto* entry = catalogue.getObOfId(screen->controllers.worldsSaveData->getLastPlayedWorldUID());
    // An id that the catalogue does not know falls back to its first entry, so the catalogue must
    // hold at least one.
    if (entry == nullptr) {
        entry = &catalogue.worldData.front();
    }
    // The skin is stored per world under a key ending in the world's id, such as "worldskin_7" for
    // id 7, with the entry's default skin passed as the fallback.
    const auto skin =
        PlayersAccount::account->getIntParamOfName("worldskin_" + std::to_string(entry->id), entry->defaultSkinId);
    const auto& config = Main::self->config;
    // Put together before the world starts, so that the logging after the start needs only this
    // local string and no member of the page.
    const std::string version = config.gameVersion + "_" + config.platform;
    screen->startPlayingWorld(*entry, skin);
    EnhanceWrapper::logEventObject("start_play_in_version", {{"version_data", version}});
}

// The parameters are empty, so the map gets no world from here, unlike when the in-game menu opens
// it.
void PreStartPage::openWorldsMap() {
    MainHUD::hud->showPageOfClass<MapPage>({}, MainHUD::forgetStack);
}

} // namespace tally
