// The news page: one item of the news feed at a time, with its title, its text, a button per answer and arrows
// that step through the feed.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class BitBtn;
class MultilangTextField;
class NewsController;
class NinePartsBgd;
class SmallButton;
struct NewsItem;

/// Showing an item is what marks it read, since the page asks the feed for it on every show, resize and arrow.
class NewsPage : public InterfacePage {
public:
    static constexpr std::string_view className = "NewsPage";
    static constexpr double rowPitch = 70;

    NewsPage();

    void show(const PageParams& paramsOb) override;
    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    /// Shows the item; none leaves the page as it is.
    void showNewsFromObject(const NewsItem* item);

    [[nodiscard]] const MultilangTextField& newsCaption() const { return *newsCap; }
    [[nodiscard]] const MultilangTextField& newsMessage() const { return *newsText; }
    [[nodiscard]] const std::vector<std::shared_ptr<BitBtn>>& answerButtons() const { return ansBtns; }
    [[nodiscard]] const NinePartsBgd& background() const { return *bgd; }
    [[nodiscard]] const BitBtn& nextButton() const { return *nxtBtn; }
    [[nodiscard]] const BitBtn& previousButton() const { return *prevBtn; }
    [[nodiscard]] double pageWidth() const { return width; }

private:
    [[nodiscard]] static NewsController* feed();
    void placeContent();
    void onAnswer(std::size_t index) const;

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> cap;
    std::shared_ptr<MultilangTextField> newsCap;
    std::shared_ptr<MultilangTextField> newsText;
    std::shared_ptr<BitBtn> nxtBtn;
    std::shared_ptr<BitBtn> prevBtn;
    std::vector<std::shared_ptr<BitBtn>> ansBtns;
    /// The links of the shown item's answers, by answer.
    std::vector<std::optional<std::string>> ansActions;
    double width = 0;
};

} // namespace tally
