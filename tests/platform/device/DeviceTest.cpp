/*
 * Plays keys, activation changes and time into a scripted device and checks what its window, event
 * loop, display and browser do in answer. Listeners go first: a key falls through to the device's
 * own action when none of them calls preventDefault(). Time moves through advance(), which makes
 * frames without waiting.
 */
#include "platform/device/Browser.h"
#include "support/ScriptedDevice.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::ScriptedDevice;

TEST(Device, UnhandledEscapeLeavesFullScreenAndTheBackKeyTheProgram) {
    ScriptedDevice device;
    device.window().setFullScreen(true);
    bool handles = true;
    const auto listening = device.onKeyDown([&](KeyEvent& event) {
        if (handles) {
            event.preventDefault();
        }
    });

    // key() returns whether a listener handled the key; while it does, neither full screen nor the
    // program ends.
    EXPECT_TRUE(device.key(KeyCode::escape));
    EXPECT_TRUE(device.key(KeyCode::back));
    EXPECT_TRUE(device.window().isFullScreen());
    EXPECT_FALSE(device.eventLoop().quitRequested());

    handles = false;
    EXPECT_FALSE(device.key(KeyCode::escape));
    EXPECT_FALSE(device.window().isFullScreen());
    EXPECT_FALSE(device.eventLoop().quitRequested());
    EXPECT_FALSE(device.key(KeyCode::back));
    EXPECT_TRUE(device.eventLoop().quitRequested());
}

TEST(Device, ActivationIsToldOnlyWhenItChangesAndAFailingListenerStopsNoOther) {
    ScriptedDevice device;
    std::vector<std::string> heard;
    int errors = 0;
    device.eventLoop().setUncaughtErrorListener([&](const std::exception_ptr&) { ++errors; });
    // Registered first, so its exception comes before the other listener's turn and would keep it
    // from hearing if it were let through.
    const auto failing = device.onDeactivate([] { throw std::runtime_error("save failed"); });
    const auto off = device.onDeactivate([&] { heard.emplace_back("off"); });
    const auto on = device.onActivate([&] { heard.emplace_back("on"); });

    // The device starts active, so this call changes nothing and is not told; neither is the
    // second deactivate().
    device.activate();
    device.deactivate();
    device.deactivate();
    device.activate();
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on"}));
    EXPECT_EQ(errors, 1);
}

TEST(Device, TimeRunsTimersAndSixtyFramesASecond) {
    ScriptedDevice device;
    int frames = 0;
    double seconds = 0;
    const auto counting = device.display().onFrame([&](double passed) {
        ++frames;
        seconds += passed;
    });
    device.advance(1000);
    EXPECT_EQ(frames, 60);
    EXPECT_NEAR(seconds, 1.0, 0.02);

    device.display().stop();
    device.advance(1000);
    EXPECT_EQ(frames, 60);

    device.display().start();
    double firstPassed = 0;
    const auto timing = device.display().onFrame([&](double passed) {
        // Zero marks that no frame has been timed yet, so later frames leave the first value in
        // place.
        if (firstPassed == 0) {
            firstPassed = passed;
        }
    });
    device.advance(100);
    EXPECT_NEAR(firstPassed, 1.0 / 60, 0.002) << "the stopped second does not count as one long frame";
}

TEST(Browser, OpensOnlyWebAndMailLinks) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme may be in capitals, but a web link needs "//" and a host, a mail link needs an
    // address, and blanks or line breaks refuse the link.
    const Case cases[] = {
        {"https://example.org/page?x=1#top", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///no-host", false},
        {"http:example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"example.org", false},
        {"", false},
        {"mailto:", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOpenableLink(c.url), c.opens) << c.url;
    }
    ScriptedDevice device;
    EXPECT_FALSE(device.browser().openLink("ftp://example.org"));
    EXPECT_TRUE(device.browser().openLink("https://example.org"));
    // The refused ftp link must not have reached the browser behind the device.
    EXPECT_EQ(device.scriptedBrowser.opened, (std::vector<std::string>{"https://example.org"}));
}

} // namespace
} // namespace tally
