/*
 * Checks how a save becomes text that a player can copy, and how pasted text is sorted by its form
 * and loaded again. The table test covers the sorting alone; the others send text through
 * sortSaveText into the world's import, which gives 0 for a loaded save and 1 for a refused one. A
 * refusal must leave the running world as it was.
 */
#include "gameplay/worlds/SaveText.h"

#include "Routines.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/service/LoadingController.h"
#include "platform/io/Zlib.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(SaveTextTest, PastedTextsAreSortedByTheirForm) {
    struct Case {
        std::string text;
        SaveTextFormat format;
        std::string body;
    };
    using enum SaveTextFormat;
    // The letter before the first bar selects the form, and later bars belong to the body. Text
    // around the brackets is dropped, a missing opening bracket is tolerated, and brackets inside
    // bare JSON are not taken for markers. Without a usable pair or a letter the form is the old
    // hex one, with an empty body if nothing can be cut out.
    for (const auto& [text, format, body] : {
             Case{"[A|abc]", base64packed, "abc"},
             Case{"look: [A|abc] (my save)", base64packed, "abc"},
             Case{"{\"a\":[1,\"]\"]}", json, "{\"a\":[1,\"]\"]}"},
             Case{"[B|{\"a\":1}]", json, "{\"a\":1}"},
             Case{"[C|0f0f]", oldPackedHex, "0f0f"},
             Case{"[0f0f]", oldPackedHex, "0f0f"},
             Case{"A|abc]", base64packed, "abc"},
             Case{"no brackets", oldPackedHex, ""},
             Case{"]A|abc[", oldPackedHex, ""},
             Case{"[A|a|b]", base64packed, "a|b"},
         }) {
        const auto sorted = sortSaveText(text);
        EXPECT_EQ(sorted.format, format) << text;
        EXPECT_EQ(sorted.body, body) << text;
    }
}

struct SaveTextWorldTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorld();

    void SetUp() override { world->loadOrCreateNew(); }

    [[nodiscard]] SaveArray saved() const {
        SaveArray ar;
        world->save2Ar(ar, 0);
        return ar;
    }

    std::int32_t import(std::string_view text) {
        const auto sorted = sortSaveText(text);
        return world->try2LoadFromString(sorted.body, sorted.format);
    }
};

TEST_F(SaveTextWorldTest, ExportedTextImportsTheSameSaveQuotedOrBare) {
    world->money = 123;
    const SaveArray before = saved();
    const std::string text = makeSaveText(before);
    ASSERT_TRUE(text.starts_with("[A|") && text.ends_with("]"));
    world->money = 0;
    for (const auto& pasted : {text, "here is my world: " + text + " have fun"}) {
        ASSERT_EQ(import(pasted), 0) << pasted;
        SaveArray read = world->loader().getCurrentlyLoadedArray();
        // Index 1 is copied over from the first save, so that the comparison covers every other
        // value.
        read.set(1, before.at(1)); // the save time is the only value that differs
        EXPECT_EQ(read, before);
        // The loaded array is read before this step and the money after it, once the world has
        // moved on by a frame.
        world->makeAMoveOnFrame();
        EXPECT_EQ(world->money, 123);
    }
}

TEST_F(SaveTextWorldTest, TextsBeyondTheCapsOrOutsideTheirFormAreRefused) {
    const std::string good = makeSaveText(saved());
    SaveArray huge = saved();
    huge.resize(3'000'000); // inflates past the limit from a text of a few kilobytes
    const std::string bomb = makeSaveText(huge);
    // The text itself is short enough, so its length cannot be the reason for refusing it; the
    // limit on the inflated size has to be.
    ASSERT_LT(bomb.size(), maxSaveTextLength);
    std::string spoiled = good;
    // Index 5 lies behind the three characters of the "[A|" prefix, so it spoils the body, and '!'
    // is not a base64 character.
    spoiled[5] = '!';
    for (const auto& text : {
             bomb,
             spoiled,
             "[A|" + std::string(maxSaveTextLength, 'm') + "]",
             std::string("[x99999999999x]"), // a zero run that would unpack into gigabytes
             std::string("no brackets"),
             std::string("[A|]"),
         }) {
        EXPECT_EQ(import(text), 1) << text.substr(0, 40);
    }
    // After all the refusals the world still plays, no load is pending and the player has seen no
    // message.
    EXPECT_EQ(world->playStatus, 1);
    EXPECT_FALSE(world->loader().isLoading());
    EXPECT_TRUE(game.messages.empty());
}

} // namespace
} // namespace tally
