// The page manager: makes pages by class, one a frame, shows and hides them, keeps the back stack, routes keys,
// wheel events and resizes, and owns the pools of message boxes and faces.
#pragma once

#include "gui/MessageBox.h"
#include "gui/pages/PageParams.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tally {

class ComicFace;
class DisplayContainer;
class InterfacePage;
struct KeyEvent;
struct WheelEvent;

/// There is at most one page per class, made on first use by the frame step (never within the request) and then
/// only hidden and shown, until clearPool() before a world starts. Pages and boxes share one container, and each
/// opening puts its object on top.
class MainHUD {
public:
    using PageFunction = std::function<void(InterfacePage&)>;

    /// Stack modes of an opening: 0 forgets the hidden pages and empties the back stack, 1 pushes every page that
    /// the opening hides, 2 (and any other value) leaves the stack as it is.
    static constexpr std::int32_t forgetStack = 0;
    static constexpr std::int32_t pushHidden = 1;
    static constexpr std::int32_t keepStack = 2;

    static MainHUD* hud;

    /// New pages and boxes go into `par`, which the manager does not own.
    explicit MainHUD(const std::shared_ptr<DisplayContainer>& par);
    ~MainHUD();
    MainHUD(const MainHUD&) = delete;
    MainHUD& operator=(const MainHUD&) = delete;

    /// Opens the page now if it exists, else queues its creation; a class already queued keeps its first request.
    void showPageOfClass(const PageClass& cls, PageParams paramsOb = {}, std::int32_t stackMode = forgetStack,
                         PageFunction funcOfPage = {});
    template <typename Page>
    void showPageOfClass(PageParams paramsOb = {}, std::int32_t stackMode = forgetStack, PageFunction funcOfPage = {}) {
        showPageOfClass(PageClass::of<Page>(), std::move(paramsOb), stackMode, std::move(funcOfPage));
    }
    /// Hides without reopening anything from the back stack.
    void hidePageOfClass(const PageClass& cls);
    std::shared_ptr<InterfacePage> createPage(const PageClass& cls);
    void showPage(const std::shared_ptr<InterfacePage>& pg, const PageParams& paramsOb = {},
                  std::int32_t stackMode = forgetStack);
    void showPreviousInStack();
    void clearStack() { stackOfPreviousPages.clear(); }
    [[nodiscard]] std::shared_ptr<InterfacePage> getPageOfClass(const PageClass& cls) const;
    [[nodiscard]] bool hasOpenPageOfClass(const PageClass& cls) const;
    /// Message boxes do not count.
    [[nodiscard]] bool hasOpenPage() const;

    /// Visible boxes first, then visible pages in creation order; the first that takes the key ends the search.
    bool handleKeyboardEvent(const KeyEvent& e);
    bool handleMouseWheel(const WheelEvent& e);
    void react2Resize();
    void stopUpdateTimers();
    void runUpdateTimers();
    /// Makes at most one queued page.
    void onFrame();
    /// Forgets every page, box and face; the queue and the back stack stay, and later build fresh pages.
    void clearPool();
    /// Where pages and boxes made from now on go; nothing is moved.
    void registerBaseDob(const std::shared_ptr<DisplayContainer>& spr) { parSprite = spr; }

    // Messages.

    std::shared_ptr<MessageBox> showMessage(const std::string& caption, const std::string& text,
                                            const std::vector<std::string>& answers,
                                            std::vector<MessageEffect> effects = {},
                                            const std::vector<std::int32_t>& icons = {}, MessageOptions options = {});
    std::shared_ptr<MessageBox> showColoredMessage(const std::string& caption, ColoredText text,
                                                   const std::vector<std::string>& answers,
                                                   std::vector<MessageEffect> effects = {},
                                                   const std::vector<std::int32_t>& icons = {},
                                                   const MessageOptions& options = {});
    /// The first face that is not visible, else a new one.
    std::shared_ptr<ComicFace> getOrCreateFaceIm(std::int32_t faceId, std::int32_t posId);
    [[nodiscard]] bool hasOpenMessage() const;
    void closeAllMessages();

    [[nodiscard]] const std::vector<std::shared_ptr<InterfacePage>>& allPages() const { return pages; }
    [[nodiscard]] const std::vector<std::shared_ptr<MessageBox>>& messageBoxes() const { return msgBoxes; }
    [[nodiscard]] std::size_t stackDepth() const { return stackOfPreviousPages.size(); }
    [[nodiscard]] std::size_t queuedPages() const { return delayedFunctionCalls.size(); }

private:
    struct StackEntry {
        PageClass cls;
        PageParams params;
    };
    struct DelayedCreation {
        PageClass cls;
        PageParams params;
        std::int32_t stackMode;
        PageFunction funcOfPage;
    };

    std::shared_ptr<MessageBox> freeBox();
    void addOnTop(const std::shared_ptr<DisplayObject>& object) const;

    std::vector<std::shared_ptr<InterfacePage>> pages;
    std::map<std::string, std::shared_ptr<InterfacePage>> pagesByClass;
    std::vector<std::shared_ptr<MessageBox>> msgBoxes;
    std::vector<std::shared_ptr<ComicFace>> faces;
    std::weak_ptr<DisplayContainer> parSprite;
    std::vector<StackEntry> stackOfPreviousPages;
    std::deque<DelayedCreation> delayedFunctionCalls;
};

} // namespace tally
