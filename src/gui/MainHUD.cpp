// Page creation, opening, the back stack and the routing of keys, wheel events and resizes.
#include "gui/MainHUD.h"

#include "gui/elements/ComicFace.h"
#include "gui/pages/InterfacePage.h"
#include "platform/display/DisplayContainer.h"

#include <algorithm>

namespace tally {

// Set by each constructor, so it points to the manager built last; it owns nothing and is null
// until one exists.
MainHUD* MainHUD::hud = nullptr;

MainHUD::MainHUD(const std::shared_ptr<DisplayContainer>& par) : parSprite(par) {
    hud = this;
}

MainHUD::~MainHUD() {
    // A newer manager may have taken the pointer over; destroying the older one must leave it in
    // place.
    if (hud == this) {
        hud = nullptr;
    }
}

void MainHUD::addOnTop(const std::shared_ptr<DisplayObject>& object) const {
    // With the container gone, the object is not attached and no error is raised.
    if (const auto container = parSprite.lock()) {
        container->addChild(object);
    }
}

// `funcOfPage` runs after the page is shown on both paths: here for an existing page, in onFrame()
// for a queued one.
void MainHUD::showPageOfClass(const PageClass& cls, PageParams paramsOb, std::int32_t stackMode,
                              PageFunction funcOfPage) {
    if (const auto page = getPageOfClass(cls)) {
        showPage(page, paramsOb, stackMode);
        if (funcOfPage) {
            funcOfPage(*page);
        }
        return;
    }
    // While a class waits in the queue, the parameters, mode and function of further requests for
    // it are dropped. Two requests in one frame with different parameters open the page once, with
    // the first ones.
    const bool queued = std::any_of(delayedFunctionCalls.begin(), delayedFunctionCalls.end(),
                                    [&cls](const DelayedCreation& creation) { return creation.cls == cls; });
    if (!queued) {
        delayedFunctionCalls.push_back({cls, std::move(paramsOb), stackMode, std::move(funcOfPage)});
    }
}

void MainHUD::hidePageOfClass(const PageClass& cls) {
    // A class still in the queue has no page yet, so nothing is hidden and its opening stays
    // queued.
    if (const auto page = getPageOfClass(cls)) {
        page->hide();
    }
}

// The class must have no page yet: a second one would take over the entry in `pagesByClass` while
// both stayed in `pages`.
std::shared_ptr<InterfacePage> MainHUD::createPage(const PageClass& cls) {
    auto page = cls.make();
    // showPage() copies this into the back stack, from which the page is later found or made
    // again.
    page->myClass = cls;
    pages.push_back(page);
    addOnTop(page);
    page->setVisible(false);
    pagesByClass[cls.name] = page;
    return page;
}

void MainHUD::showPage(const std::shared_ptr<InterfacePage>& pg, const PageParams& paramsOb, std::int32_t stackMode) {
    // A copy: hiding a page may run code that opens or clears pages.
    const auto shown = pages;
    for (const auto& page : shown) {
        // The page being opened is skipped, so opening it again while visible neither hides it nor
        // pushes it on the stack.
        if (page == pg || !page->isVisible() || !page->mustBClosedWhenAnotherOpens) {
            continue;
        }
        // Pages are pushed in creation order: hiding A and then B leaves B on top, and B comes
        // back first.
        if (stackMode == pushHidden) {
            stackOfPreviousPages.push_back({page->myClass, page->getPreviouslyCalledParams()});
        }
        page->hide();
    }
    // Cleared after the loop, so that entries pushed by code that ran during the hiding go too.
    if (stackMode == forgetStack) {
        stackOfPreviousPages.clear();
    }
    addOnTop(pg);
    // react2Resize() passes over hidden pages, so a page may have missed resizes and is placed
    // anew at each opening.
    pg->alignOnScreen();
    pg->show(paramsOb);
}

void MainHUD::showPreviousInStack() {
    if (stackOfPreviousPages.empty()) {
        return;
    }
    // A copy, since the opening may run code that changes the stack. From [A, B] this opens B and
    // leaves [A]; `keepStack` stops the opening itself from clearing or pushing entries.
    const StackEntry entry = stackOfPreviousPages.back();
    showPageOfClass(entry.cls, entry.params, keepStack);
    // The opened page's own code may have emptied the stack, and pop_back() on an empty vector is
    // undefined.
    if (!stackOfPreviousPages.empty()) {
        stackOfPreviousPages.pop_back();
    }
}

std::shared_ptr<InterfacePage> MainHUD::getPageOfClass(const PageClass& cls) const {
    const auto found = pagesByClass.find(cls.name);
    return found == pagesByClass.end() ? nullptr : found->second;
}

bool MainHUD::hasOpenPageOfClass(const PageClass& cls) const {
    const auto page = getPageOfClass(cls);
    return page && page->isVisible();
}

bool MainHUD::hasOpenPage() const {
    // A visible page marked `skipsTutorialPreventingCheck` does not count as open.
    return std::any_of(pages.begin(), pages.end(),
                       [](const auto& page) { return page->isVisible() && !page->skipsTutorialPreventingCheck; });
}

bool MainHUD::handleKeyboardEvent(const KeyEvent& e) {
    // Copies, and each receiver kept alive through its call: a key may close or clear what handles it.
    const auto boxes = msgBoxes;
    for (const auto& box : boxes) {
        // Visibility is checked at each box's turn, so one hidden earlier in this pass gets no
        // key.
        if (box->isVisible() && box->handleKeyboardEvent(e)) {
            return true;
        }
    }
    const auto shown = pages;
    for (const auto& page : shown) {
        if (page->isVisible() && page->handleKeyboardEvent(e)) {
            return true;
        }
    }
    return false;
}

bool MainHUD::handleMouseWheel(const WheelEvent& e) {
    // Copied for the same reason as with keys. Message boxes are not asked about the wheel.
    const auto shown = pages;
    for (const auto& page : shown) {
        if (page->isVisible() && page->handleMouseWheel(e)) {
            return true;
        }
    }
    return false;
}

void MainHUD::react2Resize() {
    // Hidden boxes and pages wait for their next opening, which aligns them. Faces are moved by
    // the boxes that hold them. The loops run over the live lists, so aligning must not add or
    // clear entries.
    for (const auto& box : msgBoxes) {
        if (box->isVisible()) {
            box->alignOnScreen();
        }
    }
    for (const auto& page : pages) {
        if (page->isVisible()) {
            page->alignOnScreen();
        }
    }
}

void MainHUD::stopUpdateTimers() {
    for (const auto& page : pages) {
        if (page->isVisible()) {
            page->pauseUpdatesTimer();
        }
    }
}

void MainHUD::runUpdateTimers() {
    for (const auto& page : pages) {
        // Goes by what is visible now, not by what stopUpdateTimers() paused: a page hidden in
        // between stays without its timer.
        if (page->isVisible()) {
            page->startUpdatesTimer();
        }
    }
}

void MainHUD::onFrame() {
    if (delayedFunctionCalls.empty()) {
        return;
    }
    // Taken out before the page is made, so requests from the opening's own code meet a queue
    // without this entry and line up behind the rest. Three queued classes need three frames.
    const DelayedCreation creation = std::move(delayedFunctionCalls.front());
    delayedFunctionCalls.pop_front();
    const auto page = createPage(creation.cls);
    showPage(page, creation.params, creation.stackMode);
    if (creation.funcOfPage) {
        creation.funcOfPage(*page);
    }
}

void MainHUD::clearPool() {
    // Each object is detached first, because dropping the pool's pointer alone would leave it in
    // the container. Back stack entries survive since they hold classes and parameters, not pages.
    for (const auto& box : msgBoxes) {
        box->removeFromParent();
    }
    msgBoxes.clear();
    for (const auto& face : faces) {
        face->removeFromParent();
    }
    faces.clear();
    for (const auto& page : pages) {
        page->removeFromParent();
    }
    pages.clear();
    pagesByClass.clear();
}

// The box comes back still hidden and is not reserved: a second call before the first box is
// filled returns the same one.
std::shared_ptr<MessageBox> MainHUD::freeBox() {
    const auto found =
        std::find_if(msgBoxes.begin(), msgBoxes.end(), [](const auto& box) { return !box->isVisible(); });
    if (found != msgBoxes.end()) {
        return *found;
    }
    auto box = MessageBox::create();
    box->setVisible(false);
    msgBoxes.push_back(box);
    addOnTop(box);
    return box;
}

std::shared_ptr<MessageBox> MainHUD::showMessage(const std::string& caption, const std::string& text,
                                                 const std::vector<std::string>& answers,
                                                 std::vector<MessageEffect> effects,
                                                 const std::vector<std::int32_t>& icons, MessageOptions options) {
    auto box = freeBox();
    std::shared_ptr<ComicFace> face;
    // The face is fetched before `options` is moved into the call below.
    if (options.faceData) {
        face = getOrCreateFaceIm(options.faceData->faceId, options.faceData->posId);
    }
    box->show(caption, text, answers, std::move(effects), icons, std::move(options), std::move(face));
    return box;
}

std::shared_ptr<MessageBox> MainHUD::showColoredMessage(const std::string& caption, ColoredText text,
                                                        const std::vector<std::string>& answers,
                                                        std::vector<MessageEffect> effects,
                                                        const std::vector<std::int32_t>& icons,
                                                        const MessageOptions& options) {
    auto box = freeBox();
    // showColored() reads neither `closeFunc` nor `faceData`, so setting them here has no effect.
    box->showColored(caption, std::move(text), answers, std::move(effects), icons, options);
    return box;
}

std::shared_ptr<ComicFace> MainHUD::getOrCreateFaceIm(std::int32_t faceId, std::int32_t posId) {
    auto found = std::find_if(faces.begin(), faces.end(), [](const auto& face) { return !face->isVisible(); });
    std::shared_ptr<ComicFace> face;
    if (found != faces.end()) {
        face = *found;
    } else {
        face = ComicFace::create();
        faces.push_back(face);
        addOnTop(face);
    }
    // A reused face still has the id and position of its last use, so both are set each time. The
    // box starts its appearance in fill().
    face->showFaceId(faceId);
    face->setPosId(posId);
    return face;
}

bool MainHUD::hasOpenMessage() const {
    return std::any_of(msgBoxes.begin(), msgBoxes.end(), [](const auto& box) { return box->isVisible(); });
}

void MainHUD::closeAllMessages() {
    const auto boxes = msgBoxes;
    for (const auto& box : boxes) {
        if (box->isVisible()) {
            // Calls close() directly, so no close function runs and no answer is logged. The boxes
            // stay in the pool for reuse.
            box->close();
        }
    }
}

} // namespace tally
