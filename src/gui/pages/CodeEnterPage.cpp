/*
 * Collects a gift code from button presses and keyboard events, has the world's
 * codeBonusesController check it and prints the reply in the result line. Both input sources end
 * in type() or deleteLast(), which keep typedCode, isCapClear and the text of cap in step, and
 * shownCode() reads the code back from them for submitting. The constructor builds the elements
 * and then lays them out through alignOnScreen(), which works from the current screen sizes and
 * may run again. The world arrives later through initParamsFromObject() and is held weakly, so
 * code that needs it locks it and checks the result first.
 */
#include "gui/pages/CodeEnterPage.h"

#include "EnhanceWrapper.h"
#include "Main.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/CodeBonusesController.h"
#include "globals/MenuCommandsPerformer.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/KeyboardPanel.h"
#include "gui/pages/PageParts.h"
#include "gui/pages/TypingKeys.h"
#include "gui/text/MultilangTextField.h"

#include <span>

namespace tally {
namespace {

// Apart from pageTop, which places the page on the screen, the vertical values are offsets inside
// the page. Several are gaps from the element above, so changing one moves everything below it.
constexpr double pageTop = 120;
constexpr double appleCaptionY = 30;
/// The Apple caption pushes everything under it down by this much.
constexpr double appleCaptionRoom = 70;
constexpr double codeRowY = 100;
constexpr double resultBelowCode = 70;
constexpr double fieldsInset = 30;
constexpr double commandsFromRight = 110;
constexpr double keysBelowResult = 95;
constexpr double hintsBelowKeys = 65;
constexpr double linkBelowAbove = 85;
constexpr double linkWidth = 500;
constexpr double belowLink = 55;

bool isApple() {
    return Main::self->config.platform == "Apple";
}

} // namespace

// The constructor creates the buttons in this order and alignOnScreen() cuts keyBtns by the same
// row lengths, so both must keep reading this one table. The rows hold 10, 10, 9 and 7 keys, 36 in
// all.
const std::vector<std::string>& CodeEnterPage::keyRows() {
    // Gift codes are written in capitals and digits only, so there is neither an underscore nor a shift key.
    static const std::vector<std::string> rows{"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    return rows;
}

// allCodeDict is a reference member, so the dictionary it is bound to must outlive the page.
CodeEnterPage::CodeEnterPage() : allCodeDict(KeyboardPanel::allCodeDict()) {
    bgd = PageParts::addPanel(*this);
    for (const auto& row : keyRows()) {
        for (const char character : row) {
            keyBtns.push_back(TypingKeys::addKey(*this, std::string(1, character),
                                                 whileAlive([this](const BitBtn& key) { type(key); })));
        }
    }
    closeBtn = PageParts::addCloseButton(*this);
    // The platform is read once here for the texts and their visibility, and again in
    // alignOnScreen() for the spacing. The two agree as long as the configured platform does not
    // change while the page exists.
    const bool apple = isApple();
    bigCap = MultilangTextField::create("TXID_CAP_BREAKCODE", {.y = static_cast<int>(appleCaptionY),
                                                               .maxWidth = static_cast<int>(sizeWidth - 160),
                                                               .maxLines = 1,
                                                               .tint = 0xFFFFFF,
                                                               .wrapMode = WrapMode::scale,
                                                               .needsImmediateChangeOnLangChange = true});
    bigCap->setVisible(apple);
    addChild(bigCap);
    cap = MultilangTextField::create("TXID_CAP_ENTERCODE", {.maxWidth = static_cast<int>(sizeWidth - 250),
                                                            .maxLines = 1,
                                                            .tint = 0xFFFFFF,
                                                            .align = TextAlign::left,
                                                            .wrapMode = WrapMode::scale,
                                                            .needsImmediateChangeOnLangChange = true});
    addChild(cap);
    // Starts empty and gets two lines, since it holds the checker's reply and not a caption of
    // known length. The width given here is provisional: alignOnScreen() replaces it with the room
    // left beside the buttons.
    resTxt = MultilangTextField::create("", {.maxWidth = static_cast<int>(sizeWidth - 250),
                                             .maxLines = 2,
                                             .fontScale = 0.6,
                                             .tint = 0xFFFFFF,
                                             .align = TextAlign::left,
                                             .wrapMode = WrapMode::scale,
                                             .needsImmediateChangeOnLangChange = true});
    addChild(resTxt);
    okBtn = TypingKeys::addCommand(*this, "OK", whileAlive([this](BasicButton&) { onSubmit(); }));
    delBtn = TypingKeys::addCommand(*this, "DEL", whileAlive([this](BasicButton&) { onDelete(); }));
    hintsLine = MultilangTextField::create("TXID_CAP_FINDHINTS", {.maxWidth = static_cast<int>(sizeWidth - 60),
                                                                  .maxLines = 1,
                                                                  .fontScale = 0.8,
                                                                  .tint = 0xFFFFFF,
                                                                  .wrapMode = WrapMode::scale,
                                                                  .needsImmediateChangeOnLangChange = true});
    hintsLine->setVisible(apple);
    addChild(hintsLine);
    linkBtn = Routines::buildBitBtn(apple ? "TXID_CAP_INDISCORD" : "TXID_CAP_GETMORECODESINDISCORD", -1, this,
                                    [](BasicButton&) {
                                        // Without a performer the press does nothing. The handler
                                        // captures nothing from the page, so unlike the key
                                        // handlers it needs no whileAlive wrapper.
                                        if (auto* performer = MenuCommandsPerformer::self) {
                                            performer->openLinkByCode("discordcodes");
                                        }
                                    });
    linkBtn->setBaseWidth(linkWidth);
    linkBtn->setMaxCaptionLines(1);
    // Must stay last: the layout dereferences every element built above.
    alignOnScreen();
}

void CodeEnterPage::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    // Runs after the base class has taken its parameters. Only a weak reference is kept, so a page
    // that is kept for reuse does not keep an old world alive.
    myWorld = paramsOb.world;
}

void CodeEnterPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    // The page's origin is the middle of its top edge, so x runs from -sizeWidth / 2 to sizeWidth
    // / 2 in the positions below.
    setPosition(sizes.gameWidth / 2.0, pageTop + sizes.topMenuDelta);
    closeBtn->setPosition(sizeWidth / 2 - 50, 0);
    bigCap->setMaxTextWidth(sizeWidth - 160);

    const double top = isApple() ? appleCaptionRoom : 0;
    const double fieldsX = -sizeWidth / 2 + fieldsInset;
    const double commandsX = sizeWidth / 2 - commandsFromRight;
    // The room from the left inset to the left edge of the command buttons, less one more inset as
    // a gap. With a sizeWidth of 1000 and a commandWidth of 160, commandsX is 390, the buttons'
    // left edge is 310 and fieldsX is -470, which leaves 310 + 470 - 30 = 750.
    const double fieldsWidth = commandsX - TypingKeys::commandWidth / 2 - fieldsX - fieldsInset;
    cap->setMaxTextWidth(fieldsWidth);
    cap->setPosition(fieldsX, top + codeRowY);
    okBtn->setPosition(commandsX, top + codeRowY);
    resTxt->setMaxTextWidth(fieldsWidth);
    resTxt->setPosition(fieldsX, top + codeRowY + resultBelowCode);
    delBtn->setPosition(commandsX, top + codeRowY + resultBelowCode);

    // The keys start at 100 + 70 + 95 = 265, or at 335 when the Apple caption takes its 70.
    const double keysTop = top + codeRowY + resultBelowCode + keysBelowResult;
    std::size_t first = 0;
    double rowY = keysTop;
    for (const auto& row : keyRows()) {
        // The slices start at 0, 10, 20 and 29. Adding or removing a key outside keyRows() would
        // shift every later slice.
        TypingKeys::placeRow(std::span(keyBtns).subspan(first, row.size()), rowY);
        first += row.size();
        rowY += TypingKeys::rowPitch;
    }
    // The loop has already stepped past the last row, so one pitch is taken back to get the y of
    // that row.
    double lastY = rowY - TypingKeys::rowPitch;
    if (hintsLine->isVisible()) {
        hintsLine->setMaxTextWidth(sizeWidth - 60);
        hintsLine->setPosition(0, lastY + hintsBelowKeys);
        // The link hangs below whichever element is lowest: 85 under the last key row, or 65 + 85
        // = 150 under it when the hints line shows.
        lastY = hintsLine->y();
    }
    linkBtn->setPosition(0, lastY + linkBelowAbove);
    // The panel's height follows from the link's place, so the link has to be positioned first.
    bgd->setDims(sizeWidth, linkBtn->y() + linkBtn->getBaseHeight() / 2 + belowLink);
}

bool CodeEnterPage::showsWeeklyGiftTexts() const {
    return bigCap->isVisible() && hintsLine->isVisible();
}

std::string CodeEnterPage::shownCode() const {
    return isCapClear ? cap->getCurrentText() : typedCode;
}

void CodeEnterPage::showPlaceholder() {
    // Flag and text change together: while isCapClear is set, typedCode is empty, and the words in
    // the field are not part of a code.
    isCapClear = true;
    typedCode.clear();
    cap->showText("TXID_CAP_ENTERCODE");
}

void CodeEnterPage::type(const BitBtn& key) {
    // The first key replaces the placeholder instead of being appended to it. The result line is
    // left alone, so an earlier answer stays visible while a new code is typed.
    typedCode = TypingKeys::withKey(isCapClear ? std::string() : typedCode, key);
    isCapClear = false;
    cap->showText(typedCode);
}

bool CodeEnterPage::deleteLast() {
    if (isCapClear) {
        return false;
    }
    typedCode = TypingKeys::withoutLastCharacter(typedCode);
    if (typedCode.empty()) {
        // Never an empty field: the last character gives way to the placeholder.
        showPlaceholder();
    } else {
        cap->showText(typedCode);
    }
    return true;
}

void CodeEnterPage::onDelete() {
    if (!deleteLast()) {
        showPlaceholder();
        // Only presses that found nothing to delete count, so the press that removes the last
        // character does not. Typing in between does not reset the count; it returns to zero on
        // the twelfth such press, even when there is no world to make new codes.
        if (++numCheatClicks >= cheatClicksForNewCodes) {
            numCheatClicks = 0;
            if (const auto world = myWorld.lock(); world && world->codeBonusesController) {
                static_cast<void>(world->codeBonusesController->generateNewCodes());
            }
        }
    }
    resTxt->showText("");
}

void CodeEnterPage::onSubmit() {
    // The lock keeps the world alive until the method ends, even if the check leads to its being
    // dropped elsewhere.
    const auto world = myWorld.lock();
    if (!world || !world->codeBonusesController) {
        return;
    }
    // A copy is needed, because showPlaceholder() clears typedCode before the accepted code is
    // logged.
    const std::string code = shownCode();
    // The check may give the gift at once, and the gift's message may close or reopen pages.
    const std::string answer = world->codeBonusesController->handleCodeChecking(code);
    // Any answer other than exactly "OK" counts as a refusal and leaves the typed code in place
    // for correction. The answer is shown in both cases.
    if (answer == "OK") {
        showPlaceholder();
        EnhanceWrapper::logEventObject("bonus_code_accepted", {{"code", code}});
    } else {
        EnhanceWrapper::logEventObject("bonus_code_failed", {{"code", code}});
    }
    resTxt->showText(answer);
}

bool CodeEnterPage::handleKeyboardEvent(const KeyEvent& e) {
    // Backspace and Delete only edit: the result line and the hidden count are the DEL button's alone.
    return TypingKeys::handleKeyboardEvent(
        *this, *closeBtn, keyBtns, allCodeDict, e,
        {.type = [this](const BitBtn& key) { type(key); }, .deleteLast = [this] { static_cast<void>(deleteLast()); }});
}

} // namespace tally
