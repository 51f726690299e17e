/*
 * Runs the whole game in the test process against a scripted device, scripted services and a
 * private storage folder. start() builds these parts and lets time pass until the in-game screen
 * exists; stop() saves and takes the game down before the device it refers to. Input goes in as
 * window pixels and is followed by an advance of the clock, since nothing happens in the game
 * until time passes. Buttons are found by walking the display tree from the stage, by caption or
 * icon code.
 */
#include "support/GameDriver.h"

#include "Main.h"
#include "NewGameScreen.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/pages/InterfacePage.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PngWriter.h"
#include "platform/io/DataFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace tally::testing {
namespace {

/// Long enough for the start delay and the first load, short against any real stall.
constexpr Milliseconds startUpLimit = 20000;
// Short steps let the wait end soon after the screen appears; the limit allows 200 of them.
constexpr Milliseconds startUpStep = 100;
/// A press and its release each wait for the button queue, which runs one call per frame.
constexpr Milliseconds pressSettle = 200;

// The suite, test and process id make the name, so tests run in parallel processes do not share a
// folder. Within one test the name is the same each time, and whatever is there is deleted, so
// only one driver should be alive at a time.
std::filesystem::path freshStorageFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() /
                  (std::string("tallyword-game-") +
                   (test ? test->test_suite_name() + std::string("-") + test->name() : std::string("run")) + "-" +
                   std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

/// Whether the inner rectangle lies within the outer one, give or take the rounding of a pixel.
bool holds(const Rect& outer, const Rect& inner) {
    // With an outer right edge at 1280, an inner one at 1281 still passes and one at 1281.5 does
    // not.
    constexpr double slack = 1;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// An object can be visible itself and still be hidden by an ancestor, so the whole chain of
// parents is checked. One that is attached to no stage does not count as shown.
bool isShownOnStage(const DisplayObject& object) {
    for (const DisplayObject* node = &object; node != nullptr; node = node->parent()) {
        if (!node->isVisible() || node->alpha() <= 0) {
            return false;
        }
    }
    return object.stage() != nullptr;
}

bool matches(const DisplayObject& object, std::string_view captionOrIcon) {
    if (const auto* button = dynamic_cast<const BitBtn*>(&object)) {
        // Accepts either the translation id or the text as displayed, so a test can name a button
        // without depending on the language.
        return button->caption().front().getUntranslatedText() == captionOrIcon ||
               button->getCaptionText() == captionOrIcon;
    }
    if (const auto* button = dynamic_cast<const SmallButton*>(&object)) {
        return button->getIconFrameCode() == captionOrIcon;
    }
    return false;
}

/// The topmost match, as a finger would reach it.
void findIn(const std::shared_ptr<DisplayObject>& object, std::string_view captionOrIcon,
            std::shared_ptr<DisplayObject>& found) {
    // A later match replaces an earlier one. Children come after their parent and later siblings
    // after earlier ones, which is also the order of drawing, so the last match lies on top.
    if (matches(*object, captionOrIcon) && isShownOnStage(*object)) {
        found = object;
    }
    if (const auto container = std::dynamic_pointer_cast<DisplayContainer>(object)) {
        for (const auto& child : container->allChildren()) {
            findIn(child, captionOrIcon, found);
        }
    }
}

} // namespace

GameDriver::GameDriver(MainConfig config, GameOptions options)
    : config(std::move(config)), options(std::move(options)), storage(freshStorageFolder()) {
    start();
}

GameDriver::~GameDriver() {
    // The game saves while stopping, so the folder may be removed only afterwards. The error code
    // overload keeps a failed removal from throwing out of the destructor.
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
}

void GameDriver::start() {
    // Seeded anew at each start, so a restarted game draws the same random sequence again.
    random = std::make_unique<Random>(options.seed);
    fileAccess = std::make_unique<Files>(DataFolders{
        .application = options.application.empty() ? DataFolders::ofThisProgram().application : options.application,
        .storage = storage});
    // Failures are set before the game is built, so that its first reads and writes already meet
    // them.
    if (options.everyWriteFailsWith != 0) {
        fileAccess->failEveryWrite(options.everyWriteFailsWith);
    }
    if (options.everyReadFailsWith != 0) {
        fileAccess->failEveryRead(options.everyReadFailsWith, options.readsFailOnlyFor);
    }
    scriptedDevice = std::make_unique<ScriptedDevice>(options.width, options.height);
    // Both sizes are needed; with only one given, the device keeps its own screen.
    if (options.screenWidth > 0 && options.screenHeight > 0) {
        auto& screen = scriptedDevice->scriptedWindow.info;
        screen.width = options.screenWidth;
        screen.height = options.screenHeight;
        screen.visibleBounds = {0, 0, static_cast<double>(options.screenWidth),
                                static_cast<double>(options.screenHeight)};
    }
    auto& loop = scriptedDevice->eventLoop();
    outside = std::make_unique<ScriptedServices>(loop);
    game = std::make_unique<Main>(AppEnvironment{*scriptedDevice, *fileAccess, debugLog, *random, outside->devices()},
                                  config);
    for (Milliseconds waited = 0; waited < startUpLimit && NewGameScreen::screen == nullptr; waited += startUpStep) {
        advance(startUpStep);
    }
    // A failure leaves only start(), so the caller carries on.
    ASSERT_NE(NewGameScreen::screen, nullptr) << "the game did not get past its loading screen";
    // The start page is built on the first frame after the in-game screen.
    advance(pressSettle);
}

void GameDriver::stop() {
    // Makes a second stop harmless, as when the destructor runs after quit().
    if (!game) {
        return;
    }
    game->saveBeforeExit();
    // The game holds references to the device, so it has to go first.
    game.reset();
    scriptedDevice.reset();
    // A screen that outlives its game would be taken for the next game's, with the old game's services.
    EXPECT_EQ(NewGameScreen::screen, nullptr) << "the in-game screen outlived the game";
}

// Leaves no game and no device behind: main() and device() may not be used again until a restart.
void GameDriver::quit() {
    deactivate();
    stop();
}

void GameDriver::restart() {
    stop();
    start();
}

void GameDriver::restartWith(const std::filesystem::path& storedFiles) {
    // Stopping writes a last save into the old folder. It has to happen before the folder is
    // replaced, or that save would land among the copied files.
    stop();
    std::filesystem::remove_all(storage);
    std::filesystem::copy(storedFiles, storage, std::filesystem::copy_options::recursive);
    start();
}

void GameDriver::advance(Milliseconds duration) {
    scriptedDevice->advance(duration);
}

void GameDriver::deactivate() {
    scriptedDevice->deactivate();
    advance(0);
}

void GameDriver::activate() {
    scriptedDevice->activate();
    advance(0);
}

std::shared_ptr<DisplayObject> GameDriver::findButton(std::string_view captionOrIcon) {
    std::shared_ptr<DisplayObject> found;
    findIn(scriptedDevice->display().stagePointer(), captionOrIcon, found);
    return found;
}

bool GameDriver::isShown(std::string_view captionOrIcon) {
    return findButton(captionOrIcon) != nullptr;
}

::testing::AssertionResult GameDriver::showsOnly(const std::vector<std::string>& shown,
                                                 const std::vector<std::string>& hidden) {
    // Collects every mismatch before failing, so one run names them all.
    std::string wrong;
    for (const auto& control : shown) {
        if (!isShown(control)) {
            wrong += " " + control + " is not shown;";
        }
    }
    for (const auto& control : hidden) {
        if (isShown(control)) {
            wrong += " " + control + " is shown;";
        }
    }
    if (wrong.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong;
}

::testing::AssertionResult GameDriver::pageFits(const InterfacePage& page, Panel panelFit) {
    const auto& stage = scriptedDevice->display().stage();
    const auto& sizes = game->sizeManager;
    const auto& children = page.allChildren();
    if (children.empty()) {
        return ::testing::AssertionFailure() << " the page has no panel";
    }
    const Rect screen{0, 0, static_cast<double>(sizes.gameWidth), static_cast<double>(sizes.gameHeight)};
    // Measured in stage coordinates, the same units as the screen rectangle, so the two can be
    // compared.
    const Rect panel = children.front()->bounds(&stage);
    std::string wrong;
    if (panelFit == Panel::onScreen && !holds(screen, panel)) {
        wrong += " the panel leaves the screen;";
    }
    if (panelFit == Panel::coversScreen && !holds(panel, screen)) {
        wrong += " the panel leaves part of the screen bare;";
    }
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const DisplayContainer&)> walk = [&](const DisplayContainer& container) {
        for (const auto& child : container.allChildren()) {
            // Skips the whole subtree, since nothing below a hidden object is seen.
            if (!child->isVisible()) {
                continue;
            }
            if (const auto* button = dynamic_cast<const BitBtn*>(child.get())) {
                const Rect bounds = button->bounds(&stage);
                // A panel may be larger than the screen, so lying within the panel alone is not
                // enough.
                if (!holds(panel, bounds) || !holds(screen, bounds)) {
                    wrong += " " + button->getCaptionText() + " sticks out;";
                }
            } else if (const auto* inner = dynamic_cast<const DisplayContainer*>(child.get())) {
                // Only reached for containers that are not text buttons; the parts inside a text
                // button are not checked separately.
                walk(*inner);
            }
        }
    };
    walk(page);
    if (wrong.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong;
}

Point GameDriver::pixelsOf(Point stagePoint) {
    const auto& display = scriptedDevice->display();
    const auto& viewport = display.viewport();
    const auto& stage = display.stage();
    // A stage without a size would mean dividing by zero, so the viewport's corner is returned.
    if (stage.stageWidth() <= 0 || stage.stageHeight() <= 0) {
        return {viewport.x, viewport.y};
    }
    // Scales by viewport over stage, then shifts by the viewport's corner: on a stage 1000 wide,
    // shown 1280 wide from x = 20, x = 500 becomes 20 + 640 = 660.
    return {viewport.x + stagePoint.x * viewport.width / stage.stageWidth(),
            viewport.y + stagePoint.y * viewport.height / stage.stageHeight()};
}

void GameDriver::press(std::string_view captionOrIcon) {
    // Ends the press here when the button is missing, so no touch lands at a meaningless point.
    ASSERT_TRUE(isShown(captionOrIcon)) << "no visible button \"" << captionOrIcon << "\"";
    touch(pixelsOfButton(captionOrIcon));
}

Point GameDriver::pixelsOfButton(std::string_view captionOrIcon) {
    const auto button = findButton(captionOrIcon);
    if (!button) {
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and an empty point returned.
        ADD_FAILURE() << "no visible button \"" << captionOrIcon << "\"";
        return {};
    }
    const auto bounds = button->bounds(nullptr);
    // The middle of the bounds: x = 100 with width 80 gives 140.
    return pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
}

void GameDriver::touch(Point pixels) {
    scriptedDevice->press(pixels);
    // Time passes while the finger is down, so the game handles the press before the release
    // arrives.
    advance(pressSettle);
    scriptedDevice->release(pixels);
    advance(pressSettle);
}

void GameDriver::drag(Point from, Point to) {
    constexpr int steps = 8;
    scriptedDevice->press(from);
    advance(pressSettle);
    for (int step = 1; step <= steps; ++step) {
        // Runs from 1/8 to 1: a drag from x = 100 to x = 180 moves to 110, 120 and so on, and the
        // last move ends exactly on the target before the release.
        const double share = static_cast<double>(step) / steps;
        scriptedDevice->move({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
        // The added millisecond makes the wait longer than a frame even if the cast drops a
        // fraction, so the moves are spread over separate frames.
        advance(static_cast<Milliseconds>(ScriptedDevice::framePeriodMs) + 1);
    }
    scriptedDevice->release(to);
    advance(pressSettle);
}

void GameDriver::key(int keyCode) {
    scriptedDevice->key(keyCode);
    advance(pressSettle);
}

void GameDriver::type(std::string_view text) {
    for (const char letter : text) {
        // Letters are sent as capitals: 'q' becomes 'Q', code 81. Other characters go as their own
        // byte, and unsigned char keeps bytes above 127 from turning into negative key codes.
        const auto upper = static_cast<unsigned char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
        key(upper);
    }
}

void GameDriver::resize(int width, int height) {
    scriptedDevice->resize(width, height);
    advance(pressSettle);
}

Bitmap GameDriver::screenshot() {
    return scriptedDevice->screenshot();
}

void GameDriver::saveScreenshot(const std::filesystem::path& path) {
    // Binary mode keeps the stream from translating newline bytes within the PNG data.
    std::ofstream(path, std::ios::binary) << encodePng(screenshot());
}

} // namespace tally::testing
