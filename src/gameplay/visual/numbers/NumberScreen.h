// The letter board: the task's number, its slots and letter tokens, and after a solve the praise, the explanation
// and the Next button.
#pragma once

#include "gameplay/numbers/LetterBoardLayout.h"
#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class BigNumberShower;
class BitBtn;
class LetterPlace;
class LetterToken;
class MultilangTextField;
class MyPool;

/// What the board asks of whoever shows it (the number HUD, or a test).
struct NumberScreenSetup {
    /// The token alphabet of the number world's balance data, read anew for every task.
    std::function<std::u16string()> alphabet;
    /// Shows a task's hint in the HUD's hint line.
    std::function<void(const std::string& hint)> showHintText;
    /// The Next button's release.
    std::function<void()> loadNextTask;
};

/// Laid out in the space of the HUD layer, whose origin is the screen's, so touch points are board points. Slots
/// and tokens come from the current object pool and go back to it with the next task.
class NumberScreen : public DisplayContainer {
public:
    /// A dragged token lands in the nearest slot no farther than this.
    static constexpr int dropReach = 150;

    [[nodiscard]] static std::shared_ptr<NumberScreen> create(NumberScreenSetup setup);

    class Key {
        friend class NumberScreen;
        Key() = default;
    };
    NumberScreen(Key, NumberScreenSetup setup);
    ~NumberScreen() override;

    /// Forgets the owner's hooks, for an owner that goes before the board does.
    void disconnect();

    /// Rebuilds slots and tokens for the phrase (letters and blanks only), colours its words and lays it out.
    void showTask(std::int32_t n, std::string_view phrase, std::string_view explanation, std::string_view hint);
    /// Puts the number at its base place and lays the board out again for the shown phrase; tokens keep their slots.
    void alignOnScreen();
    /// The solved look: the praise, the explanation and the Next button.
    void showNextButton();

    /// The drop after a drag, at the token's own position: into the nearest slot within reach, else home. Returns
    /// the slot it went into.
    std::shared_ptr<LetterPlace> dropDraggedLetter(LetterToken& token);
    /// The tap: a home token goes into the first free slot, if any; a token in a slot goes home. Returns the slot it
    /// went into.
    std::shared_ptr<LetterPlace> dropStaticLetter(LetterToken& token);
    /// The first free slot from `start` on, wrapping around; -1 when all are taken.
    [[nodiscard]] int findFirstFreePlaceFrom(int start) const;

    /// One character per slot: its token's letter, or a blank when empty.
    [[nodiscard]] std::string buildText() const;
    /// Slot index × 1000 + token index for every taken slot, in slot order.
    [[nodiscard]] std::vector<std::int32_t> saveTokensPlacement2Array() const;
    /// Moves tokens into slots as the codes say, as the player would. A code naming no slot or token of this board,
    /// or one that is negative or not a finite number, is skipped. Returns how many codes were used.
    int placeLettersInSlots(std::span<const double> codes);

    /// The hint on a slot: its right letter, or with `wholeWord` every right letter of its word.
    void fillCorrectPlace(const LetterPlace& slot, bool wholeWord = false);
    void openCorrectWord(int word);
    /// Puts the token bound to (word, position) into that target's slot, refilling the slot it leaves when that
    /// slot held a right letter and another token of the letter is at home or misplaced.
    void placeCorrectLetterAt(int word, int position);
    [[nodiscard]] std::shared_ptr<LetterToken> findLetterTokenOfCorPlace(int word, int position) const;
    /// A token of the letter at home, else one of the letter in a slot that wants another letter.
    [[nodiscard]] std::shared_ptr<LetterToken> findIncorreclyPlacedLetterWithChar(char16_t letter) const;

    /// "7 = ***** (eensv)": the number, the phrase with letters hidden, and every token's letter.
    [[nodiscard]] std::string buildCurrentTaskText() const;

    [[nodiscard]] const std::vector<std::shared_ptr<LetterPlace>>& letterSlots() const { return slots; }
    [[nodiscard]] const std::vector<std::shared_ptr<LetterToken>>& letterTokens() const { return tokens; }
    [[nodiscard]] std::int32_t taskNumber() const { return shownNumber; }
    [[nodiscard]] const std::u16string& taskPhrase() const { return phrase; }
    [[nodiscard]] const std::u16string& alphabet() const { return tokenAlphabet; }
    [[nodiscard]] const std::map<char16_t, int>& smbsNumsDict() const { return letterCounts; }
    [[nodiscard]] const BoardLayout& layout() const { return lastLayout; }
    [[nodiscard]] BigNumberShower& targetNumberTxt() const { return *number; }
    [[nodiscard]] BigNumberShower& targetNumberShadowTxt() const { return *numberShadow; }
    [[nodiscard]] MultilangTextField& explText() const { return *explanation; }
    [[nodiscard]] MultilangTextField& praiseText() const { return *praise; }
    [[nodiscard]] BitBtn& nextButton() const { return *next; }

private:
    void createLettersAndSlotsTokens();
    void colorizeLetters();
    void distributeSlotsOnScreen();
    void placeNextButtonUnderExplanation();
    void returnSlotsAndTokensToPool();
    /// Letters in the words before `word`, the slot index of its first letter.
    [[nodiscard]] int lettersBefore(int word) const;

    NumberScreenSetup hooks;
    std::shared_ptr<BigNumberShower> numberShadow;
    std::shared_ptr<BigNumberShower> number;
    std::vector<std::shared_ptr<LetterPlace>> slots;
    std::vector<std::shared_ptr<LetterToken>> tokens;
    std::shared_ptr<MultilangTextField> explanation;
    std::shared_ptr<MultilangTextField> praise;
    std::shared_ptr<BitBtn> next;
    std::int32_t shownNumber = 0;
    std::u16string phrase;
    std::vector<std::u16string> words;
    std::map<char16_t, int> letterCounts;
    std::u16string tokenAlphabet;
    BoardLayout lastLayout;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
