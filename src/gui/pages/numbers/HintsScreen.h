// The hints page: the bulb balance, and a letter or a word for bulbs or a free question to friends.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace tally {

class CurrenciesController;
class MultilangTextField;
class NinePartsBgd;
class NumbersWorld;
class SmallButton;

/// Nothing is paid here: a hint state pays when the board fills the slot that the player then picks.
class HintsScreen : public InterfacePage {
public:
    static constexpr std::string_view className = "HintsScreen";

    HintsScreen();

    void alignOnScreen() override;
    /// Back and Escape close the page while its close button shows.
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] std::int32_t balanceRead() const { return hintPoints; }
    [[nodiscard]] MultilangTextField& balanceLine() const { return *totalBulbsInformer; }
    [[nodiscard]] MultilangTextField& letterPriceLine() const { return *bulbsLetterPriceInformer; }
    [[nodiscard]] MultilangTextField& wordPriceLine() const { return *bulbsWordPriceInformer; }
    [[nodiscard]] SmallButton& letterButton() const { return *getHintLetterButton; }
    [[nodiscard]] SmallButton& wordButton() const { return *getHintWordButton; }
    [[nodiscard]] SmallButton& friendsButton() const { return *getHintFriendsButton; }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void onHintLetterBtnClick();
    void onHintWordBtnClick();
    void onHintFriendsBtnClick();
    /// Starts the hint state when the bulbs there are now cover the price, else tells what is missing.
    template <typename HintState>
    void offerHint(std::int32_t price);
    void showBalance(const CurrenciesController* currencies);

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> cap;
    std::weak_ptr<NumbersWorld> myWorld;
    std::shared_ptr<SmallButton> getHintLetterButton;
    std::shared_ptr<SmallButton> getHintWordButton;
    std::shared_ptr<SmallButton> getHintFriendsButton;
    std::shared_ptr<MultilangTextField> totalBulbsInformer;
    std::shared_ptr<MultilangTextField> bulbsLetterPriceInformer;
    std::shared_ptr<MultilangTextField> bulbsWordPriceInformer;
    std::shared_ptr<MultilangTextField> bulbsAskFriendsPriceInformer;
    std::int32_t hintPoints = 0;
};

} // namespace tally
