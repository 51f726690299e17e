/*
 * Drives a sound player whose surroundings are all replaced: the set of existing sounds, the play
 * call, the stored settings and the random draws. The fixture's start() wires these in and runs
 * init(), after which a test asks for sounds by base name and reads what reached the play callback
 * in played. The callbacks and the random source refer to the fixture, so a test can change its
 * draws after the player has started.
 */
#include "managers/SoundPlayer.h"

#include "platform/loop/Random.h"
#include "support/ScriptedParams.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tally {
namespace {

/// Draws the values it is given, in turn.
struct ScriptedDraws : Random {
    std::vector<double> values{0.0};
    // Grows with each draw; the remainder by the list's size makes a short list repeat.
    std::size_t next_ = 0;
    ScriptedDraws() : Random(1) {}
    double next() override { return values[next_++ % values.size()]; }
};

struct SoundPlayerTest : ::testing::Test {
    testing::ScriptedParams params;
    // The transparent comparator lets contains() take a string_view without building a string.
    std::set<std::string, std::less<>> sounds{"snd_buttonDown_0", "snd_buttonDown_1", "snd_buttonUp_0",
                                              "snd_buttonUp_1"};
    struct Played {
        std::string name;
        double volume;
        double pan;
    };
    std::vector<Played> played;
    ScriptedDraws random;

    std::unique_ptr<SoundPlayer> start(bool withSound = true) {
        auto player = std::make_unique<SoundPlayer>(SoundPlayer::Setup{
            .doesGameHaveSound = withSound,
            .soundExists = [this](std::string_view name) { return sounds.contains(name); },
            .play =
                [this](std::string_view name, double volume, double pan) {
                    // The name arrives as a view, so it is copied into a string that can be kept
                    // after the call.
                    played.push_back({std::string(name), volume, pan});
                },
            .readParam = params.reader(),
            .writeParam = params.writer(),
            .random = random,
        });
        player->init();
        return player;
    }
};

TEST_F(SoundPlayerTest, AFirstStartStoresBothSwitchesOnAndTheSwitchPersists) {
    const auto player = start();
    EXPECT_EQ(params["isSound"], "on");
    EXPECT_EQ(params["isMusic"], "on");
    EXPECT_TRUE(player->isSound());

    player->setSound(false);
    player->playNewSound("buttonDown");
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(params["isSound"], "off");
    player->setSound(true);
    EXPECT_EQ(params["isSound"], "on");
}

TEST_F(SoundPlayerTest, PicksTheVariantAskedForOrARandomOne) {
    const auto player = start();
    // floor(0.75 x 2) is 1, while the default draw of 0.0 would give 0, so a result of variant 1
    // shows that the draw was used.
    random.values = {0.75};
    struct Case {
        std::int32_t variant;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, {"snd_buttonUp_1"}},
        {0, {"snd_buttonUp_0"}},
        {5, {"snd_buttonUp_1"}},  // past the variants: floor(0.75 x 2)
        {-1, {"snd_buttonUp_1"}}, // random
        {-2, {}},
    };
    for (const auto& [variant, expected] : cases) {
        // Emptied for each case, so that the names gathered below belong to one request.
        played.clear();
        player->playNewSound("buttonUp", 1, 0, variant);
        std::vector<std::string> names;
        for (const auto& sound : played) {
            names.push_back(sound.name);
        }
        EXPECT_EQ(names, expected) << variant;
    }
    played.clear();
    player->playNewSound("buttonDown", 0.5, -1, 0);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].volume, 0.5);
    EXPECT_EQ(played[0].pan, -1);
}

TEST_F(SoundPlayerTest, MissingSoundsAndSoundlessBuildsPlayNothing) {
    sounds = {"snd_buttonUp_0"};
    {
        const auto player = start();
        player->playNewSound("buttonDown");
        player->playNewSound("unknown");
        EXPECT_TRUE(played.empty());
        // Variant 1 does not exist here; the draw 0.0 then picks index 0 of the single variant
        // found.
        player->playNewSound("buttonUp", 1, 0, 1);
        ASSERT_EQ(played.size(), 1u) << "one past the one variant found picks among those found";
        EXPECT_EQ(played[0].name, "snd_buttonUp_0");
    }
    played.clear();
    // A stored "on" must not switch sound on in a build that has none.
    params["isSound"] = "on";
    const auto silent = start(false);
    EXPECT_FALSE(silent->isSound());
    silent->playNewSound("buttonUp");
    EXPECT_TRUE(played.empty());
}

} // namespace
} // namespace tally
