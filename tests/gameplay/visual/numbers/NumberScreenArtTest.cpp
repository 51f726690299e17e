// The letter board with the packaged art, font and translations, where text sizes are the real ones.
#include "Assets.h"
#include "MainConfig.h"
#include "StageSizeManager.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/TaskLists.h"
#include "gameplay/numbers/TaskPhrases.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gameplay/worlds/WorldsController.h"
#include "globals/PhraseTable.h"
#include "globals/Translator.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/text/MultilangTextField.h"
#include "managers/MyPool.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/loop/Random.h"
#include "support/LoadedArt.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedParams.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tally {
namespace {

// A file that can't be opened gives an empty string, not an exception.
std::string packagedFile(const std::filesystem::path& name) {
    std::ifstream file(DataFolders::ofThisProgram().application / "data" / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct NumberScreenArt : ::testing::Test {
    // The order matters: the common art comes first, then the art of the world, then the variables
    // set from what was loaded, and the board last, since it is built from that art. The members
    // below already exist when this body runs.
    NumberScreenArt() {
        EXPECT_TRUE(testing::loadCommonArt(device, files));
        EXPECT_TRUE(testing::runLoad(device, [this](Assets::LoadCallbacks done) {
            Assets::switchMergedArt4World(905, catalogue.worldData.front().skins.front(), std::move(done));
        }));
        Assets::setVariables();
        board = NumberScreen::create({.alphabet = [this] { return numbers->alphabet4LetterTokens; }});
    }
    // The board has to go before the art is shut down. Left to itself, it would be destroyed only
    // after this body, when the art it shows is already gone.
    ~NumberScreenArt() override {
        board.reset();
        Assets::shutdown();
    }

    // The visible part equals the whole stage, so the tests can compare bounds on the board
    // directly with the width and height passed in.
    void resize(double width, double height) {
        sizes.setupScales({.stageWidth = width, .stageHeight = height, .visibleWidth = width, .visibleHeight = height});
    }

    testing::ScriptedDevice device;
    Files files{DataFolders::ofThisProgram()};
    WorldsController catalogue;
    testing::ScriptedParams params;
    // Both packaged translation files are loaded on top of the built-in rows, so changing the
    // language later needs no further loading.
    Translator translator{{
        .builtInRows = builtInPhraseRows(ServiceAddresses{}),
        .readParam = params.reader(),
        .writeParam = params.writer(),
        .systemLanguage = [] { return std::string("en"); },
        .loadTranslationFiles =
            [](Translator& into) {
                for (const char* name : {"en.json", "uk.json"}) {
                    into.addExternatTranslationFromJSON(
                        *parseJson(packagedFile(std::filesystem::path("translations") / name)));
                }
            },
    }};
    StageSizeManager sizes{"PC", "Itch"};
    Random random{3};
    // Keeps references to the random source and the sizes, so both must be declared above it;
    // members are made in order of declaration and destroyed in reverse.
    GuiEnvironment environment{{.loop = device.eventLoop(),
                                .random = random,
                                .sizes = sizes,
                                .texture = [](std::string_view key) { return Assets::texture(key); },
                                .frames = [](std::string_view key) { return Assets::frames(key); }}};
    MyPool pool;
    std::shared_ptr<const NumbersBallanser> numbers = Ballanser::create<NumbersBallanser>();
    std::shared_ptr<NumberScreen> board;
};

TEST_F(NumberScreenArt, NoExplanationRunsUnderTheNextButtonOrNearTheScreensEdge) {
    // About 22 pixels on a 1920 x 1080 screen.
    constexpr double edgeMargin = 20;
    int explained = 0;
    for (const std::string language : {"en", "uk"}) {
        translator.changeLanguage(language, true);
        // One square screen, three wider and three taller ones. The shorter side is always 960, so
        // only the proportions change.
        for (const auto& [width, height] :
             {std::pair{960.0, 960.0}, std::pair{1280.0, 960.0}, std::pair{1706.0, 960.0}, std::pair{2240.0, 960.0},
              std::pair{960.0, 1280.0}, std::pair{960.0, 1706.0}, std::pair{960.0, 2077.0}}) {
            resize(width, height);
            for (const TaskList& list : builtInTaskLists()) {
                // Keys end in the language code, so this keeps the lists whose texts match the
                // language just set.
                if (!list.key.ends_with(language)) {
                    continue;
                }
                for (const TaskRecord& task : list.tasks) {
                    if (!task.expl) {
                        continue;
                    }
                    board->showTask(task.n, acceptedPhrasesOf(task, numbers->alphabet4LetterTokens, random).front(),
                                    *task.expl, "");
                    // The button is shown before anything is measured, because making room for it
                    // can shrink the explanation or send the button to the corner.
                    board->showNextButton();
                    // All three rectangles are taken in the board's own coordinates; bounds
                    // relative to different parents could not be compared.
                    const Rect text = board->explText().bounds(board.get());
                    const Rect button = board->nextButton().bounds(board.get());
                    const Rect praise = board->praiseText().bounds(board.get());
                    const std::string where = list.key + " " + std::to_string(task.n) + " on " +
                                              std::to_string(static_cast<int>(width)) + " x " +
                                              std::to_string(static_cast<int>(height));
                    // Being clear on one axis is enough: the text either ends above the button or
                    // ends to the left of it.
                    const bool apart = text.bottom() <= button.y || text.right() <= button.x;
                    EXPECT_TRUE(apart) << where;
                    EXPECT_LE(text.bottom(), height) << where;
                    EXPECT_LE(praise.bottom(), text.y) << where;
                    EXPECT_GE(text.x, edgeMargin) << where;
                    EXPECT_LE(text.right(), width - edgeMargin) << where;
                    EXPECT_LE(button.bottom(), height) << where;
                    ++explained;
                }
            }
        }
    }
    // Guards against an empty pass: if no task had an explanation, or no key matched a language,
    // the loops would check nothing and still succeed.
    EXPECT_GT(explained, 0);
}

TEST_F(NumberScreenArt, ALongExplanationShrinksAboveTheButtonOrMakesRoomForItInTheCorner) {
    struct Case {
        double width;
        double height;
        bool inCorner;
    };
    // Sixty's explanation runs to several lines; a screen 960 units high leaves it no room at its full size.
    const TaskList& mainEnglish = builtInTaskLists().front();
    ASSERT_EQ(mainEnglish.key, "main_en");
    // Tasks of the main list count from 1, so the sixtieth is at index 59. The checks around it
    // stop the test if the lists are reordered or the task loses its explanation.
    const TaskRecord& sixty = mainEnglish.tasks.at(59);
    ASSERT_EQ(sixty.n, 60);
    ASSERT_TRUE(sixty.expl);
    // The text has to shrink on all three screens, but only the square one sends the button to the
    // corner, where neither extra width nor extra height is left for it.
    for (const auto& c : {Case{1280, 960, false}, Case{960, 1280, false}, Case{960, 960, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.width)) + " x " + std::to_string(static_cast<int>(c.height)));
        resize(c.width, c.height);
        board->showTask(sixty.n, acceptedPhrasesOf(sixty, numbers->alphabet4LetterTokens, random).front(), *sixty.expl,
                        "");
        board->showNextButton();
        const Rect text = board->explText().bounds(board.get());
        const Rect button = board->nextButton().bounds(board.get());
        EXPECT_LT(board->explText().scaleX(), 1);
        // The corner is recognised by the button's x lying beyond the middle, which is 480 on the
        // square screen; on the other two it must not pass the middle.
        EXPECT_EQ(board->nextButton().x() > c.width / 2, c.inCorner);
        // In the corner the text has to end left of the button, and otherwise above it. This is
        // stricter than the test before, which accepts either on any screen.
        EXPECT_TRUE(c.inCorner ? text.right() <= button.x : text.bottom() <= button.y);
        EXPECT_LE(button.bottom(), c.height);
    }
}

} // namespace
} // namespace tally
