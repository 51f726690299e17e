/*
 * Builds gift codes, redeems them in a world and moves the player's date to see when they are
 * accepted. A code packs a world field, a time slot, a gift index and a receiver. checkCode
 * reports a numeric result, while handleCodeChecking answers with a message key and, on success,
 * pays the reward and remembers the code as used. The used codes belong to the world's controller,
 * so a test that needs a clean start builds a new world. The calendar and the controller follow
 * the fixture's clock, so setting its wall time or offset moves both.
 */
#include "gameplay/worlds/service/CodeBonusesController.h"

#include "Routines.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/WorldsController.h"
#include "gameplay/worlds/service/GiftCodes.h"
#include "platform/display/DisplayContainer.h"
#include "platform/loop/Calendar.h"
#include "platform/loop/Clock.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tally {
namespace {

constexpr double hour = 3'600'000;
constexpr double day = 24 * hour;
// Four days (4 × 86,400,000 ms). A code is accepted while the wall clock is less than this far
// from the start of its slot, before or after.
constexpr double window = 345'600'000;

/// A device clock in a zone that may change its offset during the year, and whose date the player may move.
class ZoneClock final : public Clock {
public:
    double wall = 0;
    std::function<int(double)> offset = [](double) { return 0; };

    // Loop time stands still; the tests move only the wall time and the zone offset.
    [[nodiscard]] Milliseconds now() const override { return 0; }
    [[nodiscard]] double wallMilliseconds() const override { return wall; }
    [[nodiscard]] int utcOffsetMinutes(double wallMs) const override { return offset(wallMs); }
};

struct GiftCodes : ::testing::Test, WorldTestEnvironmentOn<ZoneClock> {
    Calendar calendar{clock};
    // A copy, so the tests can change its gifts without touching the catalogue. A change is
    // followed by makeWorld to get a world built from it.
    WorldCatalogueEntry entry = *catalogue.getObOfId(WorldsController::numbersWorldId);
    std::shared_ptr<World> world;
    CodeBonusesController* codes = nullptr;

    GiftCodes() {
        // Receiver code 4321: the last digit of the time part and the three random digits.
        account.playerNewUID = "PL_Google_G_32_0000000000004_321";
        // Gift 0 pays a fixed sum, gift 1 exists but is marked unavailable, and gift 2 depends on
        // the money already held, so it can be without effect.
        entry.availableGiftCodes = {{.rewardType = "freeMoney", .rewardValue = 50},
                                    {.rewardType = "freeMoney", .rewardValue = 70, .notAvailable = true},
                                    {.rewardType = "multiplyMoney", .rewardCoef = 2}};
        at(2026, 3, 10, 12);
        makeWorld();
    }
    void makeWorld() {
        world = std::make_shared<World>(entry, std::make_shared<DisplayContainer>(),
                                        std::make_shared<DisplayContainer>(), std::make_shared<DisplayContainer>());
        world->rewards->hooks.random = &random;
        // codes points into the world just built. It has to be set again with each new world,
        // since the controller it pointed to before goes away with the old one.
        codes = world->codeBonusesController.get();
    }
    void at(int year, int month, int dayOfMonth, int hourOfDay = 0) {
        clock.wall = calendar.midnight(year, month, dayOfMonth) + hourOfDay * hour;
    }

    /// The code string of an announcement line.
    static std::string codeOf(const std::string& line) {
        // The code stands between the first two pairs of asterisks; both are left out of the
        // result.
        const auto start = line.find("**") + 2;
        return line.substr(start, line.find("**", start) - start);
    }
    static std::string code(giftCodes::Fields fields) {
        return Routines::encodeCode(giftCodes::compose(fields), giftCodes::alphabet());
    }
};

TEST_F(GiftCodes, ABuiltCodeGivesItsGiftOnceHoweverItIsTyped) {
    const std::string line = codes->buildCodeForBonus(0);
    const std::string built = codeOf(line);
    std::string typed = built;
    for (char& c : typed) {
        // Lower case and a digit 0 in place of the letter O must be read as the same code. The
        // cast to unsigned char is needed because std::tolower is undefined for negative values.
        c = c == 'O' ? '0' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(codes->handleCodeChecking(typed), "OK") << line;
    EXPECT_EQ(world->money, 50);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].caption, "TXID_MSG_REWRECEIVED");
    EXPECT_EQ(messages[0].text, "TXID_REW_FREEMON: 50");
    EXPECT_EQ(codes->handleCodeChecking(built), "TXID_CODEERR_ALREADYUSED");
    const std::string padded = giftCodes::alphabet().substr(0, 1) + built;
    EXPECT_EQ(codes->handleCodeChecking(padded), "TXID_CODEERR_ALREADYUSED")
        << "a leading zero symbol is the same code";
    EXPECT_EQ(world->money, 50);

    EXPECT_EQ(line, "TXID_CODE_CODE **" + built + "**: TXID_REW_FREEMON: 50 TXID_CODE_WORLD " + world->getMyName() +
                        " " + world->getMyDiscordIcon() + " " + catalogue.gameDiscordChannel +
                        " TXID_CODE_VALIDFROM "
                        "Thu Mar 5 2026 TXID_CODE_TILL Wed Mar 11 2026 TXID_CODE_FOREVERYONE ");
}

TEST_F(GiftCodes, EveryFailedCheckSaysWhyAndRedeemsNothing) {
    const std::uint32_t nowSlot = giftCodes::slotOf(calendar, clock.wall);
    // The world field holds the id modulo 16, here 905 % 16 = 9. Receiver 50000 is not tied to one
    // player, unlike 1234 and 9999 in the table below, which are refused because this player's
    // receiver code is 4321.
    const giftCodes::Fields valid{.world = 905 % 16, .weekSlot = nowSlot, .gift = 0, .receiver = 50000};
    auto with = [&](auto change) {
        giftCodes::Fields fields = valid;
        change(fields);
        return code(fields);
    };
    struct Case {
        std::string code;
        std::int32_t result;
        std::string message;
    };
    const std::vector<Case> table{
        {"AB-C", 1, "TXID_CODEERR_ONLYNUMBERS"},
        {"ЖУК", 1, "TXID_CODEERR_ONLYNUMBERS"},
        {with([](auto& f) { f.world = 3; }), 2, "TXID_CODEERR_WRONGWORLD"},
        {with([](auto& f) { f.gift = 3; }), 3, "TXID_CODEERR_WRONGVERSION"},
        {with([](auto& f) { f.gift = 1; }), 3, "TXID_CODEERR_WRONGVERSION"},
        {with([nowSlot](auto& f) { f.weekSlot = nowSlot + 3; }), 4, "TXID_CODEERR_EXPIRED"},
        {with([](auto& f) { f.receiver = 1234; }), 7, "TXID_CODEERR_WRONGPLAYER"},
        {with([](auto& f) { f.receiver = 9999; }), 7, "TXID_CODEERR_WRONGPLAYER"},
    };
    // Each row spoils one field of an otherwise valid code, or is no code at all. Gift 3 is past
    // the end of the list and gift 1 is unavailable, and both give the same answer. A slot three
    // ahead is also reported as expired, although its time is still to come.
    for (const auto& [typed, result, message] : table) {
        EXPECT_EQ(codes->checkCode(typed).resultCode, result) << typed;
        EXPECT_EQ(codes->handleCodeChecking(typed), message) << typed;
    }
    EXPECT_EQ(codes->checkCode(with([](auto& f) { f.world = 3; })).additionalData, 3);
    // 906 % 16 is 10, so the code's 9 no longer fits this world. The catalogue does have an entry
    // that leaves 9, world 905, and the message names it; for the field 3 above there was none, so
    // the plain message came back.
    world->worldTypeId = 906;
    EXPECT_EQ(codes->handleCodeChecking(code(valid)), "TXID_CODEERR_WRONGWORLD TXID_CODEERR_MAYBEWOLD " + entry.name)
        << "another catalogue world has the code's world field";
    world->worldTypeId = 905;
    EXPECT_EQ(world->money, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(codes->usedCodes.empty());

    // The money runs 0, then 50 from gift 0, then 100 once doubling has something to work on. A
    // refusal for lack of effect must not mark the code as used, or the second attempt would fail.
    const std::string doubling = with([](auto& f) { f.gift = 2; });
    EXPECT_EQ(codes->handleCodeChecking(doubling), "TXID_CODEERR_NOEFFECT") << "doubling no money";
    EXPECT_EQ(codes->handleCodeChecking(code(valid)), "OK");
    EXPECT_EQ(codes->handleCodeChecking(doubling), "OK") << "refused for no effect, redeemable later";
    EXPECT_EQ(world->money, 100);
    EXPECT_EQ(codes->handleCodeChecking(with([](auto& f) { f.receiver = 4321; })), "OK") << "the player's own code";
    EXPECT_EQ(codes->usedCodes.size(), 3U);

    // The receiver is cut to its last four digits, 14321 to 4321. The -1 asks for a code without a
    // time limit, so its slot differs from that of the code redeemed just before and it does not
    // count as already used.
    const std::string personal = codeOf(codes->buildCodeForBonus(0, 14321, -1));
    EXPECT_EQ(giftCodes::split(Routines::decodeCode(personal, giftCodes::alphabet())).receiver, 4321U);
    EXPECT_EQ(codes->handleCodeChecking(personal), "OK") << "valid at any time, for this player";

    // By now the code is both used and long out of its window; the answer shows which check comes
    // first.
    at(2027, 8, 1);
    EXPECT_EQ(codes->handleCodeChecking(code(valid)), "TXID_CODEERR_ALREADYUSED") << "used comes before the calendar";
    entry.availableGiftCodes.clear();
    makeWorld();
    EXPECT_EQ(codes->handleCodeChecking(with([](auto& f) { f.weekSlot = giftCodes::anyTimeSlot; })),
              "TXID_CODEERR_WRONGVERSION")
        << "a world without gifts";
}

TEST_F(GiftCodes, SlotZeroServesBothSidesOfTheNewYear) {
    const std::string slotZero = code({.world = 9, .weekSlot = 0, .gift = 0, .receiver = 20000});
    const double newYear = calendar.midnight(2027, 1, 1);
    struct Case {
        double moment;
        bool accepted;
    };
    // In the last days of December slot 0 is measured from the coming New Year, in January from
    // the one just past. Exactly four days away is already too far on either side, and one
    // millisecond nearer is accepted. On 31 December the date's own slot is 104, yet a slot 0 code
    // is good.
    for (const auto& [moment, accepted] :
         {Case{newYear - window, false}, Case{newYear - window + 1, true}, Case{newYear - day, true},
          Case{newYear + 2 * day, true}, Case{newYear + window - 1, true}, Case{newYear + window, false}}) {
        makeWorld();
        clock.wall = moment;
        EXPECT_EQ(codes->checkCode(slotZero).resultCode == 0, accepted) << calendar.dateOf(moment).day;
    }
    at(2026, 12, 31);
    EXPECT_EQ(giftCodes::slotOf(calendar, clock.wall), 104U);
    EXPECT_EQ(giftCodes::slotOf(calendar, calendar.midnight(2027, 1, 3)), 0U);
    EXPECT_EQ(giftCodes::slotOf(calendar, calendar.midnight(2027, 1, 4)), 1U);
}

TEST_F(GiftCodes, SlotsStartAtLocalMidnightAcrossAClockChange) {
    // One hour east of UTC in winter, two in summer, changing on 29 March 2026 at 01:00 UTC.
    const double change = 1'774'746'000'000.0;
    clock.offset = [change](double wallMs) { return wallMs < change ? 60 : 120; };
    at(2026, 3, 30, 12);
    const std::string line = codes->buildCodeForBonus(0, -1, 0);
    EXPECT_NE(line.find("VALIDFROM Thu Mar 26 2026 TXID_CODE_TILL Wed Apr 1 2026"), std::string::npos) << line;

    // This midnight is 23:00 UTC on the 28th, two hours before the change, while the clock already
    // stands after it. The offset must be the one in force at that moment: with the later 120
    // minutes the start would fall an hour early, at 23:00 local time on the 28th.
    const double start = calendar.midnight(2026, 3, 29);
    EXPECT_EQ(calendar.dateOf(start).hour, 0);
    EXPECT_EQ(giftCodes::slotStart(calendar, 2026, 25), start);
    const std::string code = codeOf(line);
    for (const auto& [moment, accepted] : {std::pair{start + window - 1, true}, std::pair{start + window, false},
                                           std::pair{start - window + 1, true}, std::pair{start - window, false}}) {
        makeWorld();
        clock.wall = moment;
        EXPECT_EQ(codes->checkCode(code).resultCode == 0, accepted);
    }

    // The player sets his date a month on: the code has expired; back again, it is good.
    makeWorld();
    clock.wall = start + 30 * day;
    EXPECT_EQ(codes->handleCodeChecking(code), "TXID_CODEERR_EXPIRED");
    clock.wall = start;
    EXPECT_EQ(codes->handleCodeChecking(code), "OK");
}

TEST_F(GiftCodes, RedeemedCodesAreSavedWithTheWorld) {
    EXPECT_EQ(codes->handleCodeChecking(codeOf(codes->buildCodeForBonus(0))), "OK");
    SaveArray saved;
    const int end = codes->save2Ar(saved, 10);
    // Writing starts at index 10, and the block with one used code takes seven values; the last
    // term is the code itself, so it grows with the list.
    EXPECT_EQ(end, 10 + 5 + 1 + 1);

    makeWorld();
    // The load looks at this version to decide whether a list of used codes follows, so it must be
    // set before loadFromAr.
    account.currentlyLoadedIntSaveVersion = 2;
    EXPECT_EQ(codes->loadFromAr(saved, 10), end);
    EXPECT_EQ(codes->usedCodes.size(), 1U);

    // An older save loaded over it (an imported text, a backup) brings no list, and keeps none of the codes above.
    account.currentlyLoadedIntSaveVersion = 1;
    EXPECT_EQ(codes->loadFromAr(SaveArray{0, 0, 0, 0, 0, 0}, 0), 6) << "the older block: five slots, no list";
    EXPECT_TRUE(codes->usedCodes.empty());

    EXPECT_EQ(codes->generateNewCodes().size(), 3U + 3U) << "one per gift and three drawn";
}

} // namespace
} // namespace tally
