// Opening and closing of pages, with their analytics and the back-stack reopening.
#include "gui/pages/InterfacePage.h"

#include "EnhanceWrapper.h"
#include "StageSizeManager.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"

namespace tally {

namespace {

/// Pages are laid out in the content column, less a margin on each side.
constexpr double pageMargins = 140;

// Read from the current sizes at each call: a fitter width of 900 gives 760.
double layoutWidth() {
    return GuiEnvironment::current->sizes().fitterWidth - pageMargins;
}

} // namespace

// The width is set before derived constructors run, since they already place their children by it.
InterfacePage::InterfacePage() : sizeWidth(layoutWidth()) {}

void InterfacePage::alignOnScreen() {
    sizeWidth = layoutWidth();
}

void InterfacePage::show(const PageParams& paramsOb) {
    // Goes first, so that the page has its new parameters by the time it becomes visible.
    initParamsFromObject(paramsOb);
    setVisible(true);
    EnhanceWrapper::logEventObject("interface_page_open", {{"page_name", myClass.textForm()}});
}

void InterfacePage::hide(bool mustShowPrevious) {
    // Remembered before the change, so that hiding a page that is already hidden logs no second
    // close event.
    const bool wasVisible = isVisible();
    setVisible(false);
    if (wasVisible) {
        EnhanceWrapper::logEventObject("interface_page_close", {{"page_name", myClass.textForm()}});
    }
    if (mustShowPrevious && MainHUD::hud != nullptr) {
        MainHUD::hud->showPreviousInStack();
    }
}

bool InterfacePage::handleKeyboardEvent(const KeyEvent&) {
    return false;
}

bool InterfacePage::handleMouseWheel(const WheelEvent&) {
    return false;
}

void InterfacePage::initParamsFromObject(const PageParams& paramsOb) {
    // Kept as a copy, so that the page can be opened again with the same parameters.
    previouslyCalledParams = paramsOb;
}

// The callback holds a bare pointer to the page; the timer is a member and goes with it.
UpdatedInterfacePage::UpdatedInterfacePage()
    : updTimer(GuiEnvironment::current->loop(), 500, Timer::Mode::repeating, [this] { updateView(); }) {}

void UpdatedInterfacePage::show(const PageParams& paramsOb) {
    InterfacePage::show(paramsOb);
    updTimer.restart();
    // Refreshes at once instead of leaving old content on screen until the first tick.
    updateView();
}

void UpdatedInterfacePage::hide(bool mustShowPrevious) {
    InterfacePage::hide(mustShowPrevious);
    updTimer.stop();
}

void UpdatedInterfacePage::pauseUpdatesTimer() {
    updTimer.stop();
}

void UpdatedInterfacePage::startUpdatesTimer() {
    updTimer.restart();
}

} // namespace tally
