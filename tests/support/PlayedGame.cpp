/*
 * Finds the running game through its globals (the screen, the HUD and the account) and keeps no
 * state of its own between calls. The two finders return null until their object exists, and
 * startPlaying polls on that; solveShownTask needs a board that is already up and plays it with
 * touches. The remaining functions only read, giving a test values to compare before and after, or
 * a text that names what is wrong.
 */
#include "support/PlayedGame.h"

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
#include "gui/text/MultilangTextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tally::testing {
namespace {

/// The art switch, the world's build and the first task's layout take a few frames each.
constexpr Milliseconds worldStartLimit = 10000;
// Game time passed between two looks at the board, so the limit above allows at most 100 looks.
constexpr Milliseconds waitStep = 100;

void tapToken(GameDriver& game, const LetterToken& token) {
    const auto bounds = token.bounds(nullptr);
    game.touch(game.pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
}

} // namespace

NumbersWorld* numbersWorld() {
    if (NewGameScreen::screen == nullptr) {
        return nullptr;
    }
    // The cast gives null both when there is no current world and when the world is of another
    // kind.
    return dynamic_cast<NumbersWorld*>(NewGameScreen::screen->currentWorld.get());
}

NumberScreen* shownBoard() {
    auto* world = numbersWorld();
    if (world == nullptr || !world->numbersHud().taskScreen) {
        return nullptr;
    }
    auto* board = world->numbersHud().taskScreen.get();
    // A board that is off the stage, hidden or still without slots counts as not shown, which
    // keeps startPlaying waiting until the layout has made the slots.
    return board->stage() != nullptr && board->isVisible() && !board->letterSlots().empty() ? board : nullptr;
}

void startPlaying(GameDriver& game) {
    game.press("TXID_CAP_START");
    for (Milliseconds waited = 0; waited < worldStartLimit && shownBoard() == nullptr; waited += waitStep) {
        game.advance(waitStep);
    }
    // A failed ASSERT leaves only this function, so a caller that must not go on has to check for
    // the fatal failure itself.
    ASSERT_NE(shownBoard(), nullptr) << "no task came up after START";
}

void solveShownTask(GameDriver& game) {
    auto* board = shownBoard();
    ASSERT_NE(board, nullptr);
    // The filling below expects slot 0 to be the first free one, so tokens already seated are
    // tapped before it begins.
    for (const auto& token : board->letterTokens()) {
        if (!token->isAtHome) {
            tapToken(game, *token);
        }
    }
    // A tapped home token takes the first free slot, so tapping each slot's bound token in slot order fills the
    // board with the answer.
    const std::u16string phrase(board->taskPhrase());
    // slotIndex runs on across words while position restarts in each, and spaces take no slot: in
    // "ab cd" the letter c is word 1, position 0, slot 2.
    int slotIndex = 0;
    int word = 0;
    for (std::size_t start = 0; start < phrase.size(); ++word) {
        // After the last word find returns npos, which min cuts to the phrase's length; start then
        // passes the end and the loop stops.
        const std::size_t end = std::min(phrase.find(u' ', start), phrase.size());
        for (int position = 0; position < static_cast<int>(end - start); ++position) {
            const auto token = board->findLetterTokenOfCorPlace(word, position);
            ASSERT_NE(token, nullptr) << "no token for slot " << slotIndex;
            tapToken(game, *token);
            // Checked after each tap, since one miss would leave its slot free and shift every
            // later token.
            ASSERT_EQ(token->place(), board->letterSlots()[static_cast<std::size_t>(slotIndex)])
                << "the tap on the token of slot " << slotIndex << " missed";
            ++slotIndex;
        }
        start = end + 1;
    }
    game.advance(500);
}

Progress currentProgress() {
    Progress progress;
    auto& account = *PlayersAccount::account;
    progress.mainSolved = account.getIntParamOfName("main", 0);
    progress.mainEnSolved = account.getIntParamOfName("main_en", 0);
    if (NewGameScreen::screen != nullptr) {
        progress.bulbs = NewGameScreen::screen->controllers.currenciesController->countCurrencyOfCode(
            std::string(NumbersWorld::bulbsCode));
    }
    return progress;
}

// std::to_string prints a double with six decimals, so 2.5 bulbs read "2.500000", and two unequal
// amounts can look alike here.
std::string describe(const Progress& progress) {
    return "main " + std::to_string(progress.mainSolved) + ", main_en " + std::to_string(progress.mainEnSolved) +
           ", bulbs " + std::to_string(progress.bulbs);
}

// Looks from the slots first and then from the tokens, because a token claiming a slot that holds
// another one shows only from its own side. The first fault found is returned.
std::string boardFault(const NumberScreen& board) {
    std::set<const LetterToken*> seated;
    for (const auto& slot : board.letterSlots()) {
        const auto token = slot->occupant();
        if (slot->isTaken != (token != nullptr)) {
            return "slot " + std::to_string(slot->arId) + " is marked taken without a token, or the reverse";
        }
        if (!token) {
            continue;
        }
        if (token->place() != slot) {
            return "the token on slot " + std::to_string(slot->arId) + " holds another slot";
        }
        if (token->isAtHome) {
            return "the token on slot " + std::to_string(slot->arId) + " is at home too";
        }
        if (!seated.insert(token.get()).second) {
            return "one token sits on two slots";
        }
    }
    for (const auto& token : board.letterTokens()) {
        const auto slot = token->place();
        // Equal values are the fault: true and true is a home token that still holds a slot, false
        // and false a token that is nowhere.
        if (token->isAtHome == (slot != nullptr)) {
            return "token " + std::to_string(token->arId) + " is neither at home nor on a slot, or both";
        }
        if (slot && slot->occupant() != token) {
            return "token " + std::to_string(token->arId) + " holds slot " + std::to_string(slot->arId) +
                   ", which has another token";
        }
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> shownMessages() {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& box : MainHUD::hud->messageBoxes()) {
        if (box->isVisible()) {
            shown.emplace_back(box->captionField().getUntranslatedText(), box->textField().getUntranslatedText());
        }
    }
    return shown;
}

int pixelsOfColor(const Bitmap& picture, std::uint32_t color) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

} // namespace tally::testing
