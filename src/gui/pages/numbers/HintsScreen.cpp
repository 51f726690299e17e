// Lays out the hints page and starts the hint that the player can afford.
#include "gui/pages/numbers/HintsScreen.h"

#include "EnhanceWrapper.h"
#include "Main.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "gameplay/numbers/states/HintStates.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/Translator.h"
#include "globals/controllers/CurrenciesController.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/PageParts.h"
#include "gui/text/MultilangTextField.h"
#include "platform/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/display/DisplayList.h"

namespace tally {
namespace {

// Only this distance is measured from the top of the stage; the heights below are measured from
// the page's own origin.
constexpr double pageTop = 50;
constexpr double narrowerThanColumn = 140;
constexpr double captionY = 45;
constexpr double balanceY = 110;
constexpr double buttonsY = 200;
constexpr double pricesY = 270;
constexpr double priceLinesHeight = 110;
constexpr double priceMargin = 50;
constexpr double closeFromRight = 50;

// The field joins the page at once, so the order of the calls is also the order of the page's
// children.
std::shared_ptr<MultilangTextField> whiteText(InterfacePage& page, std::string_view text, int lines) {
    auto field = MultilangTextField::create(
        text,
        {.maxLines = lines, .tint = 0xFFFFFF, .wrapMode = WrapMode::scale, .needsImmediateChangeOnLangChange = true});
    page.addChild(field);
    return field;
}

} // namespace

HintsScreen::HintsScreen() {
    // The panel is added first so that it lies under the texts and buttons that follow.
    bgd = PageParts::addPanel(*this);
    cap = whiteText(*this, "TXID_CAP_HINT", 1);
    closeBtn = PageParts::addCloseButton(*this);
    totalBulbsInformer = whiteText(*this, "", 1);
    getHintLetterButton =
        PageParts::addSmallButton(*this, "idea", whileAlive([this](BasicButton&) { onHintLetterBtnClick(); }));
    getHintWordButton =
        PageParts::addSmallButton(*this, "idea", whileAlive([this](BasicButton&) { onHintWordBtnClick(); }));
    getHintFriendsButton =
        PageParts::addSmallButton(*this, "idea", whileAlive([this](BasicButton&) { onHintFriendsBtnClick(); }));
    bulbsLetterPriceInformer = whiteText(*this, "", 2);
    bulbsWordPriceInformer = whiteText(*this, "", 2);
    // This line is complete from the start because asking friends costs nothing. The two lines
    // above it wait for initParamsFromObject, which takes their prices from the world.
    bulbsAskFriendsPriceInformer = whiteText(*this, "TXID_CAP_HINT_FRIENDS: TXID_CAP_HINT_FREE", 2);
    // Comes last, since the layout uses each part created above without a check.
    alignOnScreen();
}

void HintsScreen::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    // Only a weak reference is kept, so the page doesn't keep a finished world alive. A world of
    // another kind leaves it empty: the balance then reads 0, the price lines keep their earlier
    // text, and the two paid buttons do nothing.
    myWorld = std::dynamic_pointer_cast<NumbersWorld>(paramsOb.world.lock());
    const auto world = myWorld.lock();
    auto* currencies = world ? world->currencies() : nullptr;
    showBalance(currencies);
    if (world) {
        const auto& balance = world->balance();
        bulbsLetterPriceInformer->showText("TXID_CAP_HINT_LETTER: " +
                                           Routines::showNumberInAAFormat(balance.priceOfHintLetter));
        bulbsWordPriceInformer->showText("TXID_CAP_HINT_WORD: " +
                                         Routines::showNumberInAAFormat(balance.priceOfHintWord));
    }
}

// Sets both the number shown and the one that offerHint compares with the price, so the two can't
// differ. No currencies count as no bulbs.
void HintsScreen::showBalance(const CurrenciesController* currencies) {
    hintPoints = currencies ? toInt32(currencies->countCurrencyOfCode(std::string(NumbersWorld::bulbsCode))) : 0;
    totalBulbsInformer->showText("TXID_CAP_HINT_TOTPTS: " + Routines::showNumberInAAFormat(hintPoints));
}

void HintsScreen::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    // A fitter width of 800 gives a page 660 wide and three columns of 220, centred at -220, 0 and
    // 220, with price lines up to 170 wide.
    sizeWidth = sizes.fitterWidth - narrowerThanColumn;
    setPosition(sizes.gameWidth / 2.0, pageTop + sizes.topMenuDelta);
    // Room for the close button is taken from both sides, so the caption stays centred: its edge
    // ends 60 short of the button's middle.
    cap->setMaxTextWidth(sizeWidth - 2 * (closeFromRight + 60));
    cap->setPosition(0, captionY);
    closeBtn->setPosition(sizeWidth / 2 - closeFromRight, captionY);
    totalBulbsInformer->setMaxTextWidth(sizeWidth - 2 * priceMargin);
    totalBulbsInformer->setPosition(0, balanceY);
    const double column = sizeWidth / 3;
    // Counts the columns from the middle one, so -1, 0 and 1 times the column width put the
    // buttons left, centre and right.
    int place = -1;
    for (const auto& [button, price] : {std::pair{getHintLetterButton, bulbsLetterPriceInformer},
                                        std::pair{getHintWordButton, bulbsWordPriceInformer},
                                        std::pair{getHintFriendsButton, bulbsAskFriendsPriceInformer}}) {
        button->setPosition(place * column, buttonsY);
        price->setMaxTextWidth(column - priceMargin);
        price->setPosition(place * column, pricesY);
        ++place;
    }
    // The panel hangs its top border above its origin.
    bgd->setDims(sizeWidth, pricesY + priceLinesHeight);
    bgd->setPosition(0, bgd->vertField);
}

template <typename HintState>
void HintsScreen::offerHint(std::int32_t price) {
    // The state to start is the template argument, so both paid hints share this check and differ
    // only in state and price.
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    // The balance read at opening may be stale: a hint chosen before this opening can be paid for while the
    // page stands, by a tap on the board beside it.
    showBalance(world->currencies());
    // A balance equal to the price is enough: 5 bulbs start a hint that costs 5. The state starts
    // before the page hides, and nothing is deducted here.
    if (price <= hintPoints) {
        world->startState<HintState>();
        hide();
        return;
    }
    // The message names the whole price, not the difference: with 3 bulbs and a price of 5 it says
    // 5. The page stays open behind it.
    world->showMessage({.caption = "TXID_HINTS_NOTENOUGH",
                        .text = "TXID_HINTS_NEEDED: " + std::to_string(price),
                        .answers = {"TXID_MSGANS_OK"}});
}

void HintsScreen::onHintLetterBtnClick() {
    // The price is read at the press, not taken from the line shown. Holding the world here also
    // keeps it alive until offerHint is done with it.
    if (const auto world = myWorld.lock()) {
        offerHint<HintOpenLetterState>(world->balance().priceOfHintLetter);
    }
}

void HintsScreen::onHintWordBtnClick() {
    if (const auto world = myWorld.lock()) {
        offerHint<HintOpenWordState>(world->balance().priceOfHintWord);
    }
}

void HintsScreen::onHintFriendsBtnClick() {
    // Hidden first, so that the picture shows the board and not this page.
    hide();
    auto& words = *Translator::translator;
    // Translated here because the text leaves the game, where no text field would replace its
    // identifier.
    const std::string request = words.getLocalizedVersionOfText("TXID_QUEST_AKS_FRINEDS");
    if (EnhanceWrapper::isShareSupported()) {
        auto& main = *Main::self;
        EnhanceWrapper::share(request, main.device().display().drawToBitmap(),
                              main.multiplatformManager.buildCurrentGameLink());
        return;
    }
    const auto world = myWorld.lock();
    // Without sharing on the device only text is sent, so the current task is described in words
    // in place of the picture. If the world is gone, the request goes out alone.
    if (auto* performer = MenuCommandsPerformer::self) {
        performer->shareText2Facebook(request + " " + (world ? world->buildCurrentTaskText() : std::string()));
    }
}

bool HintsScreen::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, false);
}

} // namespace tally
