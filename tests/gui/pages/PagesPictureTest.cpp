/*
 * Opens the credits, mods, keyboard and news pages in each combination of three platforms, two
 * window shapes and two languages, and checks the layout through GameDriver::pageFits. A temporary
 * program folder supplies the packaged data and one sample mod. Each combination of platform and
 * shape gets a game of its own, while the languages are switched inside the running game.
 */
#include "Main.h"
#include "globals/Translator.h"
#include "gui/MainHUD.h"
#include "gui/pages/CreditsPage.h"
#include "gui/pages/KeyboardPanel.h"
#include "gui/pages/ModsSelectionPage.h"
#include "gui/pages/NewsPage.h"
#include "gui/pages/PreStartPage.h"
#include "platform/io/TemporaryFolders.h"
#include "support/GameDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace tally {
namespace {

using testing::GameDriver;

// A window size in pixels; the name becomes part of the picture's file name and of the failure
// trace.
struct Shape {
    const char* name;
    int width;
    int height;
};

/// Opens each new page in every platform, shape and language, and checks that its panel stays on the screen
/// and holds every wide button. With TALLYWORD_PICTURES naming a folder, each picture is written there.
TEST(PagesPictures, EveryPageFitsTheScreenAndHoldsItsButtons) {
    TemporaryFolders temporary;
    const auto application = temporary.folders.application;
    // The data folder is linked rather than copied, so the sample mod can lie beside the real data
    // without touching the program's own folder.
    std::filesystem::create_directory_symlink(DataFolders::ofThisProgram().application / "data", application / "data");
    TemporaryFolders::put(application / "mods" / "sample" / "info.json",
                          R"({"modname": "Night board", "author": "the Tallyword maintainers", "version": "1.2",
                              "description": "Dark tiles for late puzzles. The digits glow a little, the slots sink a little deeper."})");
    // Null when the variable is not set; the layout is then still checked, but no picture is
    // written.
    const char* pictures = std::getenv("TALLYWORD_PICTURES");

    const std::vector<MainConfig> platforms{{.platform = "Itch", .platformGroup = "PC"},
                                            {.platform = "Google", .platformGroup = "Mobile"},
                                            {.platform = "Apple", .platformGroup = "Mobile"}};
    const std::vector<Shape> shapes{{"landscape", 1280, 960}, {"portrait", 720, 1280}};
    // The functions look up MainHUD::hud only when called, so this one list, built before any game
    // exists, serves each game in turn.
    const std::vector<std::pair<std::string, std::function<void()>>> pages{
        {"credits", [] { MainHUD::hud->showPageOfClass<CreditsPage>(); }},
        {"mods",
         [] {
             PageParams params;
             params.callerStartPage = MainHUD::hud->getPageOfClass(PageClass::of<PreStartPage>());
             MainHUD::hud->showPageOfClass<ModsSelectionPage>(std::move(params));
         }},
        {"keyboard",
         [] {
             PageParams params;
             params.caption = "TXID_CAP_SELECTPLAYERNAME";
             params.text = "Ann";
             params.maxStringLength = 20;
             MainHUD::hud->showPageOfClass<KeyboardPanel>(std::move(params));
         }},
        {"news", [] { MainHUD::hud->showPageOfClass<NewsPage>(); }},
    };

    for (const auto& config : platforms) {
        for (const auto& shape : shapes) {
            // Phones start in the shape they are held in.
            GameDriver game(config, {.width = shape.width, .height = shape.height, .application = application});
            // The consent pages do not appear on every platform, so each is pressed only if shown.
            // The second is looked for after the first was pressed, as it may appear only then.
            if (game.isShown("TXID_CAP_ACCEPT")) {
                game.press("TXID_CAP_ACCEPT");
            }
            if (game.isShown("TXID_CAP_ACCEPTCONT")) {
                game.press("TXID_CAP_ACCEPTCONT");
            }
            // A mod selected, so that the mods page and the credits show one.
            game.press("TXID_CAP_MODS");
            // The sample is the only mod in the folder, so one step forward from "no mod" reaches
            // it. Leaving with Escape keeps it selected for this run.
            game.press("⇨");
            game.key(27);
            for (const std::string language : {"en", "uk"}) {
                Translator::translator->changeLanguage(language);
                for (const auto& [name, openPage] : pages) {
                    // The parts make a unique name, such as "Itch-landscape-en-credits". Three
                    // platforms, two shapes, two languages and four pages give 48 pictures, none
                    // overwriting another.
                    const std::string picture = fmt::format("{}-{}-{}-{}", config.platform, shape.name, language, name);
                    SCOPED_TRACE(picture);
                    openPage();
                    game.advance(300);
                    // The page is found by its state, not its class, since the list above holds
                    // only functions. The flag mustBClosedWhenAnotherOpens skips visible pages
                    // that stay open beside others. The return type is spelled out because the two
                    // returns, a pointer and nullptr, differ in type.
                    const auto* page = [&]() -> const InterfacePage* {
                        for (const auto& candidate : MainHUD::hud->allPages()) {
                            if (candidate->isVisible() && candidate->mustBClosedWhenAnotherOpens) {
                                return candidate.get();
                            }
                        }
                        return nullptr;
                    }();
                    ASSERT_NE(page, nullptr);
                    EXPECT_TRUE(game.pageFits(*page));
                    if (pictures != nullptr) {
                        game.saveScreenshot(std::filesystem::path(pictures) / (picture + ".png"));
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace tally
