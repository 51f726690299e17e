// The base of every page: a full-screen or panel screen that the page manager shows and hides.
#pragma once

#include "gui/pages/PageParams.h"
#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"
#include "platform/loop/Timer.h"

#include <memory>

namespace tally {

struct KeyEvent;
struct WheelEvent;

/// A page is open exactly while it is visible; a hidden page is neither drawn nor touched. Pages are opened
/// through the manager, never by calling show() directly.
class InterfacePage : public DisplayContainer {
public:
    /// Pages that stay open under others (the start and consent pages) clear it.
    bool mustBClosedWhenAnotherOpens = true;
    /// Such a page does not hold back tutorials and announcements.
    bool skipsTutorialPreventingCheck = false;
    /// The class under which the manager made the page.
    PageClass myClass;

    InterfacePage();

    /// Lays the page out for the current screen; called before every opening and on resize while open.
    virtual void alignOnScreen();
    /// With `mustShowPrevious`, the newest page of the back stack opens again, even when this one was hidden.
    virtual void hide(bool mustShowPrevious = false);
    virtual void show(const PageParams& paramsOb);
    /// Whether the page consumed the key.
    virtual bool handleKeyboardEvent(const KeyEvent& e);
    virtual bool handleMouseWheel(const WheelEvent& e);
    [[nodiscard]] const PageParams& getPreviouslyCalledParams() const { return previouslyCalledParams; }
    virtual void pauseUpdatesTimer() {}
    virtual void startUpdatesTimer() {}

    /// Wraps every call of the page's buttons, answers and callbacks: one still queued when the page goes finds it
    /// gone and does nothing, and one that drops the page keeps it until the call returns.
    template <typename Call>
    [[nodiscard]] auto whileAlive(Call call) const {
        return lifeGuard.whileAlive(std::move(call));
    }

protected:
    /// Pages that read parameters call the base first.
    virtual void initParamsFromObject(const PageParams& paramsOb);

    double sizeWidth = 0;
    PageParams previouslyCalledParams;

private:
    LifeGuard lifeGuard{*this};
};

/// A page that refreshes itself every 500 ms while it is open.
class UpdatedInterfacePage : public InterfacePage {
public:
    UpdatedInterfacePage();

    void show(const PageParams& paramsOb) override;
    void hide(bool mustShowPrevious = false) override;
    void pauseUpdatesTimer() override;
    void startUpdatesTimer() override;
    virtual void updateView() {}

private:
    Timer updTimer;
};

} // namespace tally
