// The real game on the scripted device, entered into the number world, with what a player sees of it.
#pragma once

#include "NewGameScreen.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "gameplay/visual/numbers/LetterPlace.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gameplay/visual/numbers/NumbersHUD.h"
#include "globals/PlayersAccount.h"
#include "globals/controllers/CurrenciesController.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/pages/numbers/SequenceInformer.h"
#include "gui/pages/numbers/SequenceSelectorPage.h"
#include "gui/text/MultilangTextField.h"
#include "platform/Text.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tally::testing {

class NumberGame {
public:
    explicit NumberGame(GameOptions options = {}) : game({.platformGroup = "PC"}, std::move(options)) {}

    /// Stored before START, as if earlier runs had left them.
    void setProgress(const std::string& name, std::int32_t value) {
        PlayersAccount::account->setIntParamOfName(name, value);
    }
    [[nodiscard]] std::int32_t progress(const std::string& name) const {
        return PlayersAccount::account->getIntParamOfName(name, 0);
    }

    void start() {
        game.press("TXID_CAP_START");
        game.advance(500);
    }

    [[nodiscard]] NumbersWorld& world() const {
        auto* numbers = dynamic_cast<NumbersWorld*>(NewGameScreen::screen->currentWorld.get());
        EXPECT_NE(numbers, nullptr) << "not in the number world";
        return *numbers;
    }
    [[nodiscard]] NumberScreen& board() const { return *world().numbersHud().taskScreen; }
    [[nodiscard]] double bulbs() const {
        return NewGameScreen::screen->controllers.currenciesController->countCurrencyOfCode("currency_bulbs");
    }
    void giveBulbs(double count) const {
        NewGameScreen::screen->controllers.currenciesController->gainCurrency("currency_bulbs", count);
    }
    template <typename State>
    [[nodiscard]] bool isIn() const {
        return dynamic_cast<State*>(world().currentState.get()) != nullptr;
    }

    [[nodiscard]] Point pixelsAt(const DisplayObject& object) {
        const auto bounds = object.bounds(nullptr);
        return game.pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    void touch(const DisplayObject& object) { game.touch(pixelsAt(object)); }
    /// A quick tap, for long plays: the world reacts at once, without the button queue's frames. It waits for the
    /// tokens to settle, since a gliding token lies on top of whatever it passes over.
    void tap(const DisplayObject& object) {
        const Point at = pixelsAt(object);
        game.device().press(at);
        game.advance(frame);
        game.device().release(at);
        game.advance(frame);
        for (int frames = 0; frames < settleFrames && isAnyTokenMoving(); ++frames) {
            game.advance(frame);
        }
    }
    [[nodiscard]] bool isAnyTokenMoving() const {
        return std::ranges::any_of(board().letterTokens(), [](const auto& token) { return token->isMoving(); });
    }

    [[nodiscard]] std::shared_ptr<LetterToken> homeToken(char16_t letter) const {
        for (const auto& token : board().letterTokens()) {
            if (token->isAtHome && token->letter == letter) {
                return token;
            }
        }
        return nullptr;
    }
    /// Taps home tokens in the order of the letters, each into the first free slot.
    void tapLetters(std::u16string_view letters) {
        for (const char16_t letter : letters) {
            const auto token = homeToken(letter);
            ASSERT_NE(token, nullptr) << "no token " << toUtf8(std::u16string(1, letter)) << " at home";
            tap(*token);
        }
        // Let the last token glide into its slot.
        game.advance(200);
    }

    [[nodiscard]] SequenceSelectorPage* selector() const {
        auto page = MainHUD::hud->getPageOfClass(PageClass::of<SequenceSelectorPage>());
        return page && page->isVisible() ? dynamic_cast<SequenceSelectorPage*>(page.get()) : nullptr;
    }
    [[nodiscard]] SequenceInformer& tile(const std::string& code) const {
        auto* page = selector();
        EXPECT_NE(page, nullptr) << "the sequence selector is not open";
        for (const auto& tile : page->tiles()) {
            if (tile->isVisible() && tile->code() == code) {
                return *tile;
            }
        }
        ADD_FAILURE() << "no tile " << code;
        return *page->tiles().front();
    }
    void startTile(const std::string& code) {
        touch(tile(code).start());
        game.advance(200);
    }

    /// The untranslated caption and text of the newest visible message box; empty when none is up.
    [[nodiscard]] std::pair<std::string, std::string> shownMessage() const {
        for (auto box = MainHUD::hud->messageBoxes().rbegin(); box != MainHUD::hud->messageBoxes().rend(); ++box) {
            if ((*box)->isVisible()) {
                return {(*box)->captionField().getUntranslatedText(), (*box)->textField().getUntranslatedText()};
            }
        }
        return {};
    }

    static constexpr Milliseconds frame = 17;
    static constexpr int settleFrames = 30;

    GameDriver game;
};

} // namespace tally::testing
