/*
 * Checks how ModsManager lists the folders under "mods" and how the selection moves through the
 * result. Tests write info.json files into a temporary application folder, start the listing and
 * turn the event loop until it reports completion. The selection is an index into the listed mods,
 * with -1 for no mod, and a restore by folder name may be asked before the listing has ended.
 */
#include "ModsManager.h"

#include "platform/io/Files.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

class ModsListing : public ::testing::Test {
protected:
    // The text is written as given, so a test can put broken JSON there as easily as a good
    // record.
    void putMod(const std::string& folder, std::string_view info) {
        TemporaryFolders::put(temp.folders.application / "mods" / folder / "info.json", info);
    }

    // The listing advances with the loop's turns. The limit of 100 turns makes a listing that
    // never ends fail the test instead of hanging it.
    ModsManager& listed() {
        mods.listAllMods();
        for (int turn = 0; turn < 100 && !mods.hasCompletedModListing(); ++turn) {
            loop.runDue();
        }
        EXPECT_TRUE(mods.hasCompletedModListing());
        return mods;
    }

    // The order is needed: mods takes files and loop, and its log callback writes to logged, so
    // all three must be built before it and destroyed after it.
    TemporaryFolders temp;
    Files files{temp.folders};
    ManualClock clock;
    EventLoop loop{clock};
    std::vector<std::string> logged;
    ModsManager mods{files, loop, [this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(ModsListing, KeepsReadableModsInFolderOrderAndPassesOverTheRest) {
    putMod("a_first", R"({"modname":"Forest","author":"Ann","description":"Green","version":2})");
    std::filesystem::create_directories(temp.folders.application / "mods" / "b_no_info");
    putMod("c_broken", "{not json");
    // The version may be a number or a string: 2 and "2" both end up as "v.2" in the shown name.
    putMod("d_last", R"({"modname":"Sea","author":"Bo","description":"Blue","version":"2"})");
    TemporaryFolders::put(temp.folders.application / "mods" / "howto.txt", "How to make a game mod: ...");

    const auto& listedMods = listed().mods();
    ASSERT_EQ(listedMods.size(), 2U);
    EXPECT_EQ(listedMods[0].folder, "a_first");
    EXPECT_EQ(listedMods[1].folder, "d_last");
    // Exactly one line is logged, for the broken JSON. The folder without info.json and the loose
    // text file are passed over silently.
    EXPECT_EQ(logged, std::vector<std::string>{"ERROR"});

    // Nothing is selected after the listing, so the first step forward lands on index 0.
    mods.setNextSelectedModId();
    EXPECT_EQ(mods.getSelectedModName(), "Forest v.2 by Ann");
    mods.setNextSelectedModId();
    EXPECT_EQ(mods.getSelectedModName(), "Sea v.2 by Bo");
}

TEST_F(ModsListing, MissingOrEmptyFolderGivesNoMods) {
    EXPECT_TRUE(listed().mods().empty());
    EXPECT_EQ(mods.getSelectedModFolder(), "none");
    EXPECT_EQ(mods.getSelectedModName(), "TXID_CAP_NOMOD");
    EXPECT_EQ(mods.getSelectedModAuthor(), "");
    // With no mods there is nothing to step to, so the index stays at -1 instead of wrapping to a
    // mod.
    mods.setPrevSelectedModId();
    EXPECT_EQ(mods.selectedModId(), -1);
}

TEST_F(ModsListing, SelectionStepsRoundThroughNoMod) {
    for (const auto* folder : {"m1", "m2", "m3"}) {
        // A record with nothing but a modname is still listed.
        putMod(folder, R"({"modname":"x"})");
    }
    listed();
    std::vector<int> forward;
    for (int step = 0; step < 4; ++step) {
        mods.setNextSelectedModId();
        forward.push_back(mods.selectedModId());
    }
    // Three mods give a ring of four places: -1, 0, 1, 2 and back to -1. One step back from -1
    // therefore lands on 2.
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, -1}));
    mods.setPrevSelectedModId();
    EXPECT_EQ(mods.selectedModId(), 2);
}

TEST_F(ModsListing, RestoreAskedBeforeTheListingEndsIsAppliedWhenItDoes) {
    putMod("m1", R"({"modname":"x"})");
    putMod("m2", R"({"modname":"y"})");
    mods.listAllMods();
    // No loop turn has run yet, so the folder name can't be matched and has to be remembered until
    // completion.
    mods.setPreviousSelectedMod("m2");
    EXPECT_EQ(mods.selectedModId(), -1);
    while (!mods.hasCompletedModListing()) {
        loop.runDue();
    }
    EXPECT_EQ(mods.getSelectedModFolder(), "m2");
}

TEST_F(ModsListing, AModNamedNoneCanBeRestored) {
    putMod("none", R"({"modname":"odd"})");
    // "none" is also what getSelectedModFolder answers when nothing is selected. A real folder of
    // that name must still be found, giving index 0 and not -1.
    listed().setPreviousSelectedMod("none");
    EXPECT_EQ(mods.selectedModId(), 0);
}

} // namespace
} // namespace tally
