// Opens every page and message that a player can reach, on every screen shape and in both interface languages, and
// looks at each as a player would: every caption inside its button, no text over another text or over a button, no
// button against another, everything on a panel inside it, and no English word on a Ukrainian page but the names of
// things.
#include "Main.h"
#include "NewGameScreen.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "gameplay/numbers/TaskLists.h"
#include "gameplay/visual/numbers/NumbersHUD.h"
#include "globals/KeptProgressMessage.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/CodeEnterPage.h"
#include "gui/pages/CreditsPage.h"
#include "gui/pages/GDPRPage.h"
#include "gui/pages/KeyboardPanel.h"
#include "gui/pages/LanguageSelectionPage.h"
#include "gui/pages/ModsSelectionPage.h"
#include "gui/pages/NewsPage.h"
#include "gui/pages/PreStartPage.h"
#include "gui/pages/numbers/HintsScreen.h"
#include "gui/pages/numbers/NumbersMenuPanel.h"
#include "gui/pages/numbers/SequenceInformer.h"
#include "gui/pages/numbers/SequenceSelectorPage.h"
#include "gui/pages/numbers/TaskLanguageSelectPage.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryFolders.h"
#include "support/GameDriver.h"
#include "support/LatinWords.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tally {
namespace {

using testing::GameDriver;

/// The screen shapes of the board's layout tests, in game units, where the shorter side is 960.
struct Shape {
    int width;
    int height;
};
const std::vector<Shape> shapes{{960, 960},  {1280, 960}, {1706, 960}, {2240, 960},
                                {960, 1280}, {960, 1706}, {960, 2077}};

/// Neighbours may share a unit of border.
constexpr double slack = 1;

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
           inner.bottom() <= outer.bottom() + slack;
}

/// The panel art's rim, drawn just inside its edge: what touches it looks squeezed against the panel's side.
constexpr double panelRim = 5;

bool holdsClearOfRim(const Rect& panel, const Rect& inner) {
    return holds({panel.x + panelRim, panel.y + panelRim, panel.width - 2 * panelRim, panel.height - 2 * panelRim},
                 inner);
}

std::string spanOf(const Rect& r) {
    return fmt::format("{:.0f}..{:.0f} x {:.0f}..{:.0f}", r.x, r.right(), r.y, r.bottom());
}

/// Less than this between two buttons reads as one button, or as a pair pressed together.
constexpr double buttonGap = 4;

bool apart(const Rect& a, const Rect& b) {
    const double across = std::max(a.x, b.x) - std::min(a.right(), b.right());
    const double down = std::max(a.y, b.y) - std::min(a.bottom(), b.bottom());
    return std::max(across, down) >= buttonGap;
}

bool overlap(const Rect& a, const Rect& b) {
    const double width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double height = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return width > slack && height > slack;
}

/// Besides the names that every Ukrainian text may hold, the pages name the libraries and typefaces that the credits
/// thank and each language in its own words.
std::set<std::string> namesThatAreNames() {
    std::set<std::string> names(testing::namesInLatinLetters().begin(), testing::namesInLatinLetters().end());
    for (const auto& name : CreditsPage::lists().specialThanks) {
        const auto words = testing::latinWordsOf(name);
        names.insert(words.begin(), words.end());
    }
    for (const auto& [code, name] : Translator::translator->langNames()) {
        const auto words = testing::latinWordsOf(name);
        names.insert(words.begin(), words.end());
    }
    return names;
}

/// What one page or message box shows: its free texts, its buttons with their captions, and the panel behind them.
struct Shown {
    struct Text {
        std::string text;
        Rect bounds;
    };
    struct Button {
        std::string caption;
        Rect bounds;
        Rect captionBounds;
        /// A close button sits on the panel's corner, standing out past its edges.
        bool closes = false;
    };
    std::vector<Text> texts;
    std::vector<Button> buttons;
    std::optional<Rect> panel;
};

void gather(const DisplayObject& object, const DisplayObject& stage, Shown& shown) {
    if (!object.isVisible()) {
        return;
    }
    const auto textOf = [&stage](const MultilangTextField& field) {
        // A glyph's frame holds a blank band above the tallest letters, which may lie over a neighbour unseen.
        constexpr double blankAboveLetters = 8.0 / 45;
        Rect bounds = field.bounds(&stage);
        const double inset = bounds.height / std::max(field.getTextLines(), 1) * blankAboveLetters;
        bounds.y += inset;
        bounds.height -= inset;
        return Shown::Text{field.getCurrentText(), bounds};
    };
    const auto buttonOf = [&stage](const DisplayObject& button, const ShadowedTextField& caption) {
        const bool hasCaption = caption.isVisible() && !caption.getCurrentText().empty();
        return Shown::Button{hasCaption ? caption.getCurrentText() : "", button.bounds(&stage),
                             hasCaption ? caption.front().bounds(&stage) : Rect{}};
    };
    if (const auto* button = dynamic_cast<const BitBtn*>(&object)) {
        shown.buttons.push_back(buttonOf(*button, button->caption()));
        return;
    }
    if (const auto* button = dynamic_cast<const SmallButton*>(&object)) {
        shown.buttons.push_back(buttonOf(*button, button->caption()));
        shown.buttons.back().closes = button->getIconFrameCode() == "close";
        return;
    }
    if (const auto* field = dynamic_cast<const ShadowedTextField*>(&object)) {
        shown.texts.push_back(textOf(field->front()));
        return;
    }
    if (const auto* field = dynamic_cast<const MultilangTextField*>(&object)) {
        shown.texts.push_back(textOf(*field));
        return;
    }
    if (dynamic_cast<const NinePartsBgd*>(&object) != nullptr) {
        if (!shown.panel) {
            shown.panel = object.bounds(&stage);
        }
        return;
    }
    if (const auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
        for (const auto& child : container->allChildren()) {
            gather(*child, stage, shown);
        }
    }
}

/// Everything wrong with what the open pages and boxes show, each fault told once.
class Inspector {
public:
    explicit Inspector(GameDriver& driven) : game(driven), names(namesThatAreNames()) {}

    /// The scene that the next faults are told of.
    std::string where;

    void fault(const std::string& what) { found.insert(where + ": " + what); }

    /// Looks at every open page and box, and names them.
    std::set<std::string> look() {
        const auto& stage = game.device().display().stage();
        const bool ukrainian = Translator::translator->getCurrentLanguage() == "uk";
        std::vector<std::pair<std::string, const DisplayObject*>> layers;
        for (const auto& page : MainHUD::hud->allPages()) {
            if (page->isVisible()) {
                layers.emplace_back(page->myClass.name, page.get());
            }
        }
        for (const auto& box : MainHUD::hud->messageBoxes()) {
            if (box->isVisible()) {
                layers.emplace_back("message", box.get());
            }
        }
        for (const auto& [layer, root] : layers) {
            Shown shown;
            gather(*root, stage, shown);
            lookAt(layer, shown, ukrainian);
        }
        std::set<std::string> names;
        for (const auto& [layer, root] : layers) {
            names.insert(layer);
        }
        return names;
    }

    [[nodiscard]] const std::set<std::string>& faults() const { return found; }

private:
    void lookAt(const std::string& layer, const Shown& shown, bool ukrainian) {
        const auto fault = [&](const std::string& what) { this->fault(layer + ": " + what); };
        std::vector<Shown::Text> texts;
        for (const auto& text : shown.texts) {
            if (!text.bounds.isEmpty()) {
                texts.push_back(text);
            }
        }
        for (const auto& button : shown.buttons) {
            if (!button.caption.empty() && !holds(button.bounds, button.captionBounds)) {
                fault(fmt::format("\"{}\" ({:.0f} x {:.0f}) leaves its button ({:.0f} x {:.0f})", button.caption,
                                  button.captionBounds.width, button.captionBounds.height, button.bounds.width,
                                  button.bounds.height));
            }
        }
        for (std::size_t i = 0; i < shown.buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.buttons.size(); ++j) {
                if (!apart(shown.buttons[i].bounds, shown.buttons[j].bounds)) {
                    fault(fmt::format("the buttons \"{}\" ({}) and \"{}\" ({}) touch", shown.buttons[i].caption,
                                      spanOf(shown.buttons[i].bounds), shown.buttons[j].caption,
                                      spanOf(shown.buttons[j].bounds)));
                }
            }
        }
        if (shown.panel) {
            for (const auto& button : shown.buttons) {
                if (!button.closes && !holdsClearOfRim(*shown.panel, button.bounds)) {
                    fault(fmt::format("the button \"{}\" ({}) reaches past the panel ({})", button.caption,
                                      spanOf(button.bounds), spanOf(*shown.panel)));
                }
            }
            for (const auto& text : texts) {
                if (!holdsClearOfRim(*shown.panel, text.bounds)) {
                    fault(fmt::format("\"{}\" ({}) reaches past the panel ({})", text.text, spanOf(text.bounds),
                                      spanOf(*shown.panel)));
                }
            }
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (overlap(texts[i].bounds, texts[j].bounds)) {
                    fault(fmt::format("\"{}\" and \"{}\" overlap", texts[i].text, texts[j].text));
                }
            }
            for (const auto& button : shown.buttons) {
                if (overlap(texts[i].bounds, button.bounds)) {
                    fault(fmt::format("\"{}\" lies over the button \"{}\"", texts[i].text, button.caption));
                }
            }
        }
        if (!ukrainian) {
            return;
        }
        std::vector<std::string> shownTexts;
        shownTexts.reserve(texts.size() + shown.buttons.size());
        for (const auto& text : texts) {
            shownTexts.push_back(text.text);
        }
        for (const auto& button : shown.buttons) {
            shownTexts.push_back(button.caption);
        }
        for (const auto& text : shownTexts) {
            for (const auto& word : testing::latinWordsOf(text)) {
                if (!names.contains(word)) {
                    fault(fmt::format("\"{}\" holds the English word \"{}\"", text, word));
                }
            }
        }
    }

    GameDriver& game;
    std::set<std::string> names;
    std::set<std::string> found;
};

struct Scene {
    std::string name;
    std::function<void(GameDriver&)> open;
    /// The page class or "message" that the scene opens, so that a scene that opens nothing is told.
    std::string shows;
    /// Whether the scene differs between the platforms, so that every platform must show it.
    bool perPlatform = false;
};

void hideAllBut(const std::vector<PageClass>& keep) {
    for (const auto& page : MainHUD::hud->allPages()) {
        const bool kept =
            std::ranges::any_of(keep, [&](const PageClass& cls) { return cls.name == page->myClass.name; });
        if (page->isVisible() && !kept) {
            page->hide();
        }
    }
}

NumbersWorld& numbersWorld() {
    return dynamic_cast<NumbersWorld&>(*NewGameScreen::screen->currentWorld);
}

PageParams withWorld() {
    return {.world = NewGameScreen::screen->currentWorld};
}

template <typename Page>
Page& pageOf() {
    return dynamic_cast<Page&>(*MainHUD::hud->getPageOfClass(PageClass::of<Page>()));
}

void tap(GameDriver& game, const DisplayObject& object) {
    const auto bounds = object.bounds(nullptr);
    game.touch(game.pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
}

/// A folder with no Latin word, which the Ukrainian pages would be faulted for.
constexpr const char* playersFolder = "/дані/Олена/ігри/збереження";

void showRequest(const MessageRequest& request) {
    std::vector<std::string> answers;
    for (const auto& answer : request.answers) {
        answers.push_back(answer.caption);
    }
    MainHUD::hud->showMessage(request.caption, request.text, answers);
}

/// The pages that the start page opens, each alone over it.
std::vector<Scene> startScenes() {
    const auto alone = [](auto open) {
        return [open](GameDriver& game) {
            hideAllBut({PageClass::of<PreStartPage>()});
            open(game);
        };
    };
    std::vector<Scene> scenes{
        {"start", alone([](GameDriver&) {}), "PreStartPage", true},
        {"consent", alone([](GameDriver& game) {
             // Only the phones ask for consent.
             if (game.main().config.platformGroup == "Mobile") {
                 MainHUD::hud->showPageOfClass<GDPRPage>();
             }
         }),
         "PreStartPage", true},
        {"credits", alone([](GameDriver&) { MainHUD::hud->showPageOfClass<CreditsPage>(); }), "CreditsPage"},
        {"mods", alone([](GameDriver&) {
             MainHUD::hud->showPageOfClass<ModsSelectionPage>(
                 {.callerStartPage = MainHUD::hud->getPageOfClass(PageClass::of<PreStartPage>())});
         }),
         "ModsSelectionPage"},
        {"languages", alone([](GameDriver&) { MainHUD::hud->showPageOfClass<LanguageSelectionPage>(); }),
         "LanguageSelectionPage"},
        {"progress not read", alone([](GameDriver&) {
             showRequest(keptProgressMessage(KeptProgress::unread, StorageError{.errorId = EIO}, playersFolder));
         }),
         "message"},
        {"progress found",
         alone([](GameDriver&) { showRequest(keptProgressMessage(KeptProgress::foundLater, {}, playersFolder)); }),
         "message"},
        {"player name", alone([](GameDriver&) {
             MainHUD::hud->showPageOfClass<KeyboardPanel>(
                 {.caption = "TXID_CAP_SELECTPLAYERNAME", .text = "Олена", .maxStringLength = 20});
         }),
         "KeyboardPanel"},
    };
    // Each news item of this game in turn; the arrows wrap around.
    for (int item = 0; item < 2; ++item) {
        scenes.push_back({fmt::format("news {}", item), alone([item](GameDriver& game) {
                              MainHUD::hud->showPageOfClass<NewsPage>();
                              game.advance(50);
                              for (int step = 0; step < item; ++step) {
                                  tap(game, pageOf<NewsPage>().nextButton());
                              }
                          }),
                          "NewsPage"});
    }
    return scenes;
}

/// Every hint that the hint line shows: the tasks' own and the prompts of the letter and word hints.
std::set<std::string> hintTexts() {
    std::set<std::string> hints{"TXID_CAP_HINT_LETTER_SELECT", "TXID_CAP_HINT_WORD_SELECT"};
    for (const auto& list : builtInTaskLists()) {
        for (const auto& task : list.tasks) {
            if (task.hint) {
                hints.insert(*task.hint);
            }
        }
    }
    return hints;
}

/// A save tick that fails with the system's error number, after a whole one so that the failure is told anew, and
/// a frame for its box to show in.
void failToSave(GameDriver& game, int error) {
    game.files().endFailingWrites();
    NewGameScreen::screen->onSaveTimer();
    game.files().failEveryWrite(error);
    NewGameScreen::screen->onSaveTimer();
    game.advance(50);
}

/// The pages and messages of play, each over the first task or over the sequence selector.
std::vector<Scene> playScenes(Inspector& inspector) {
    const auto alone = [](auto open) {
        return [open](GameDriver& game) {
            hideAllBut({});
            numbersWorld().initTaskSequence("main", "en", 0);
            open(game);
        };
    };
    const auto overSelector = [](auto open) {
        return [open](GameDriver& game) {
            hideAllBut({});
            numbersWorld().showLevelSelection();
            game.advance(50);
            open(game);
        };
    };
    const auto tileInfo = [](std::size_t tile) {
        return [tile](GameDriver& game) { tap(game, pageOf<SequenceSelectorPage>().tiles().at(tile)->info()); };
    };
    std::vector<Scene> scenes{
        {"hint line", alone([&inspector](GameDriver&) {
             auto& line = numbersWorld().numbersHud().hintLine();
             for (const auto& hint : hintTexts()) {
                 line.showText(hint);
                 if (line.getTextLines() > 2) {
                     inspector.fault(
                         fmt::format("the hint \"{}\" takes {} lines", line.getCurrentText(), line.getTextLines()));
                 }
             }
         })},
        {"menu", alone([](GameDriver&) { MainHUD::hud->showPageOfClass<NumbersMenuPanel>(withWorld()); }),
         "NumbersMenuPanel", true},
        {"code", alone([](GameDriver& game) {
             MainHUD::hud->showPageOfClass<CodeEnterPage>(withWorld(), MainHUD::pushHidden);
             game.advance(50);
             game.press("OK");
         }),
         "CodeEnterPage", true},
        {"hints", alone([](GameDriver&) { MainHUD::hud->showPageOfClass<HintsScreen>(withWorld()); }), "HintsScreen"},
        {"too few bulbs", alone([](GameDriver& game) {
             MainHUD::hud->showPageOfClass<HintsScreen>(withWorld());
             game.advance(50);
             tap(game, pageOf<HintsScreen>().letterButton());
         }),
         "message"},
        {"screenshot refused", alone([](GameDriver& game) {
             MainHUD::hud->showPageOfClass<NumbersMenuPanel>(withWorld());
             game.advance(50);
             game.press("photo");
         }),
         "message"},
        {"sequences", overSelector([](GameDriver&) {}), "SequenceSelectorPage"},
        {"open sequence", overSelector(tileInfo(0)), "message"},
        {"locked sequence", overSelector(tileInfo(3)), "message"},
        {"sequence complete",
         [](GameDriver& game) {
             // Every task of the third sequence solved, which also opens it.
             PlayersAccount::account->setIntParamOfName("quest_2", 20);
             PlayersAccount::account->setIntParamOfName("quest_2_en", 20);
             hideAllBut({});
             numbersWorld().showLevelSelection();
             game.advance(50);
             tap(game, pageOf<SequenceSelectorPage>().tiles().at(2)->start());
         },
         "message"},
        {"task languages",
         overSelector([](GameDriver& game) { tap(game, pageOf<SequenceSelectorPage>().taskLanguageButton()); }),
         "TaskLanguageSelectPage"},
        {"interface languages",
         overSelector([](GameDriver& game) { tap(game, pageOf<SequenceSelectorPage>().interfaceLanguageButton()); }),
         "LanguageSelectionPage"},
    };
    const std::vector<std::pair<int, std::string>> saveFaults{{ENOSPC, "full"},          {EACCES, "no access"},
                                                              {EROFS, "read-only"},      {ENOTDIR, "file in the way"},
                                                              {ENOENT, "drive missing"}, {EIO, "input-output"}};
    for (const auto& [error, fault] : saveFaults) {
        scenes.push_back({"save failed, " + fault, alone([error](GameDriver& game) {
                              failToSave(game, error);
                              game.files().endFailingWrites();
                          }),
                          "message"});
    }
    scenes.push_back({"saved after all", alone([](GameDriver& game) {
                          failToSave(game, ENOSPC);
                          game.files().endFailingWrites();
                          NewGameScreen::screen->onSaveTimer();
                      }),
                      "message"});
    return scenes;
}

/// Opens each scene on every shape and in both languages and looks at it. With TALLYWORD_PICTURES naming a folder,
/// each scene's picture is written there.
void lookAtEveryShape(GameDriver& game, Inspector& inspector, const std::vector<Scene>& scenes,
                      const std::vector<Shape>& shapesToLookAt, bool everyScene) {
    const char* pictures = std::getenv("TALLYWORD_PICTURES");
    const auto& platform = game.main().config.platform;
    for (const auto& [width, height] : shapesToLookAt) {
        game.resize(width / 2, height / 2);
        for (const std::string language : {"en", "uk"}) {
            Translator::translator->changeLanguage(language);
            for (const auto& [name, open, shows, perPlatform] : scenes) {
                if (!everyScene && !perPlatform) {
                    continue;
                }
                inspector.where = fmt::format("{} {}x{} {} {}", platform, width, height, language, name);
                open(game);
                game.advance(100);
                const auto opened = inspector.look();
                if (!shows.empty() && !opened.contains(shows)) {
                    inspector.fault("shows no " + shows);
                }
                if (pictures != nullptr) {
                    game.saveScreenshot(std::filesystem::path(pictures) / (inspector.where + ".png"));
                }
                MainHUD::hud->closeAllMessages();
            }
        }
    }
}

TEST(ShownPages, CaptionsStayInTheirButtonsTextsClearOfEachOtherAndUkrainianPagesInUkrainian) {
    TemporaryFolders temporary;
    const auto application = temporary.folders.application;
    std::filesystem::create_directory_symlink(DataFolders::ofThisProgram().application / "data", application / "data");
    TemporaryFolders::put(application / "mods" / "sample" / "info.json",
                          R"({"modname": "Нічна дошка", "author": "Олена", "version": "1.2",
                              "description": "Темні клітинки для пізніх головоломок."})");

    const auto lookAtTheGame = [&application](const MainConfig& config, const std::vector<Shape>& shapesToLookAt) {
        // A window of half the size in pixels has the same layout and a quarter of the drawing.
        GameDriver game(config, {.width = shapesToLookAt.front().width / 2,
                                 .height = shapesToLookAt.front().height / 2,
                                 .application = application});
        for (const auto* accept : {"TXID_CAP_ACCEPT", "TXID_CAP_ACCEPTCONT"}) {
            if (game.isShown(accept)) {
                game.press(accept);
            }
        }
        // A mod selected, so that the start page and the credits name it.
        game.press("TXID_CAP_MODS");
        game.press("⇨");
        game.key(27);
        // The desktop shows every scene; the phones those that differ from it.
        const bool everyScene = config.platformGroup == "PC";
        Inspector inspector(game);
        lookAtEveryShape(game, inspector, startScenes(), shapesToLookAt, everyScene);

        hideAllBut({PageClass::of<PreStartPage>()});
        Translator::translator->changeLanguage("en");
        game.press("TXID_CAP_START");
        game.advance(300);
        lookAtEveryShape(game, inspector, playScenes(inspector), shapesToLookAt, everyScene);

        for (const auto& fault : inspector.faults()) {
            ADD_FAILURE() << fault;
        }
    };
    // A desktop window takes every shape in turn; a phone keeps the shape it started in.
    lookAtTheGame({.platform = "Itch", .platformGroup = "PC"}, shapes);
    for (const MainConfig& phone : {MainConfig{.platform = "Google", .platformGroup = "Mobile"},
                                    MainConfig{.platform = "Apple", .platformGroup = "Mobile"}}) {
        for (const auto& shape : shapes) {
            lookAtTheGame(phone, {shape});
        }
    }
}

} // namespace
} // namespace tally
