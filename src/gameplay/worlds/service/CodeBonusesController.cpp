// Checking, redeeming, building and saving gift codes.
#include "gameplay/worlds/service/CodeBonusesController.h"

#include "Routines.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/WorldsController.h"
#include "gameplay/worlds/service/GiftCodes.h"
#include "globals/PlayersAccount.h"
#include "platform/loop/Calendar.h"
#include "platform/loop/Clock.h"
#include "saves/SaveArray.h"

#include <algorithm>
#include <cctype>

namespace tally {
namespace {

/// The save format from which the block holds its list.
constexpr int firstFormatWithCodeList = 2;
// Written as zeros ahead of the list and stepped over on loading. Both sides must use the same
// number, or the count is read from the wrong slot.
constexpr int reservedSlots = 4;
// The length of a first-format block after the base class's part. Loading skips exactly this many
// slots, so that whatever is read next starts in the right place.
constexpr int oldFormatSlots = 5;
constexpr int randomExtraCodes = 3;
// Serves two purposes: generateNewCodes aims its codes this many days ahead, and an announcement
// names the dates this many days before and after the slot's start. A slot that starts on the 10th
// is announced from the 7th to the 13th.
constexpr int announcedDaysAroundStart = 3;

const char* messageOf(std::int32_t resultCode) {
    using Result = CodeBonusesController::CheckResult;
    // Accepted falls to the default, and so would a new result code without a case of its own: it
    // would be shown as "OK".
    switch (resultCode) {
    case Result::foreignSymbol:
        return "TXID_CODEERR_ONLYNUMBERS";
    case Result::wrongWorld:
        return "TXID_CODEERR_WRONGWORLD";
    case Result::unknownGift:
        return "TXID_CODEERR_WRONGVERSION";
    case Result::outsideWindow:
        return "TXID_CODEERR_EXPIRED";
    case Result::alreadyUsed:
        return "TXID_CODEERR_ALREADYUSED";
    case Result::noEffect:
        return "TXID_CODEERR_NOEFFECT";
    case Result::wrongPlayer:
        return "TXID_CODEERR_WRONGPLAYER";
    default:
        return "OK";
    }
}

std::uint32_t worldField(const World& world) {
    // A code has room only for the remainder of the world's id, so worlds whose ids differ by a
    // multiple of worldBase share a field. Building and checking both come through here, which
    // keeps them in agreement.
    return static_cast<std::uint32_t>(world.worldTypeId) % giftCodes::worldBase;
}

} // namespace

// A gift's position in this list is the number that a code carries, so reordering the list changes
// what codes already handed out will grant.
CodeBonusesController::CodeBonusesController(World& world, std::vector<RewardRecord> gifts)
    : SavedWorldParamsController(world), availableGiftsArray(std::move(gifts)), alphabet(giftCodes::alphabet()) {}

int CodeBonusesController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    index = ar.setZeros(index, reservedSlots);
    ar.set(index++, static_cast<double>(usedCodes.size()));
    for (const double code : usedCodes) {
        ar.set(index++, code);
    }
    return index;
}

int CodeBonusesController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    // The codes redeemed are those of the save read, also when it is older than the list and holds none.
    usedCodes.clear();
    // The older block has no count slot, so reading one would take an unrelated number for the
    // length of a list.
    if (WorldEnvironment::get().account().currentlyLoadedIntSaveVersion < firstFormatWithCodeList) {
        return index + oldFormatSlots;
    }
    index += reservedSlots;
    const auto count = readStoredCount(ar, index++);
    for (int code = 0; code < count; ++code) {
        usedCodes.push_back(ar.finiteAt(index++));
    }
    return index;
}

// The order of the tests decides which failure is reported when several apply: symbols, redeemed,
// world, week, player, gift, effect. The gift is given and the number recorded only after all of
// them pass, so a failed check does not use the code up.
CodeBonusesController::CheckResult CodeBonusesController::checkCode(std::string_view code) {
    using Result = CheckResult;
    std::string typed(code);
    // A zero is no symbol of the alphabet, so it is read as the letter it looks like.
    for (char& c : typed) {
        // The cast to unsigned char is needed because toupper is undefined for most negative
        // values, which a plain char may hold. Typed "a0b" becomes "AOB".
        c = c == '0' ? 'O' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (Routines::doesStringHaveSomethingExcept(typed, alphabet)) {
        return {.resultCode = Result::foreignSymbol};
    }
    // From here on the code is its number, not its text, so spellings that differ only in case or
    // in 0 for O count as the same code and cannot be redeemed separately.
    const std::uint32_t number = Routines::decodeCode(typed, alphabet);
    // Before the world and calendar tests, so that a redeemed code says so even after its week.
    if (std::find(usedCodes.begin(), usedCodes.end(), static_cast<double>(number)) != usedCodes.end()) {
        return {.resultCode = Result::alreadyUsed};
    }
    const giftCodes::Fields fields = giftCodes::split(number);
    if (fields.world != worldField(world)) {
        // The field goes back with the failure so that handleCodeChecking can look for a world
        // that it fits.
        return {.resultCode = Result::wrongWorld, .additionalData = static_cast<std::int32_t>(fields.world)};
    }
    const auto& environment = WorldEnvironment::get();
    const Calendar calendar(environment.clock());
    if (fields.weekSlot != giftCodes::anyTimeSlot &&
        !giftCodes::isWithinSlotWindow(calendar, environment.clock().wallMilliseconds(), fields.weekSlot)) {
        return {.resultCode = Result::outsideWindow};
    }
    // Receiver fields from everyoneThreshold upwards are open to any player; only a lower one is
    // compared with the current player's code.
    if (fields.receiver < giftCodes::everyoneThreshold &&
        !environment.account().isCurrentPlayersCodeEqualTo(static_cast<std::int32_t>(fields.receiver))) {
        return {.resultCode = Result::wrongPlayer};
    }
    // The range test must come first, since the field comes from typed text and is used as an
    // index: with three gifts, field 3 is already outside. A gift marked notAvailable keeps its
    // place, so the positions of the others do not move.
    if (fields.gift >= availableGiftsArray.size() || availableGiftsArray[fields.gift].notAvailable) {
        return {.resultCode = Result::unknownGift};
    }
    // A copy: giving may change the world, and the gift must stay as it was listed.
    const RewardRecord gift = availableGiftsArray[fields.gift];
    // Asked before giving, so that a gift that would change nothing leaves the code unused for a
    // later try.
    if (!world.willRewardHaveEffect(&gift)) {
        return {.resultCode = Result::noEffect};
    }
    world.rewards->giveReward(&gift, true);
    // A double holds every 32-bit number exactly, so the equality search in a later check finds
    // this code reliably, also after saving and loading.
    usedCodes.push_back(static_cast<double>(number));
    return {.resultCode = Result::accepted};
}

std::string CodeBonusesController::handleCodeChecking(std::string_view code) {
    const CheckResult result = checkCode(code);
    std::string message = messageOf(result.resultCode);
    if (result.resultCode == CheckResult::wrongWorld) {
        // The field is only a remainder, so this names the first catalogue world that fits, which
        // is a suggestion and not a certainty. When none fits, the plain message stays.
        if (const auto* other = WorldEnvironment::get().catalogue().getObOfIdRemainder(
                result.additionalData, static_cast<std::int32_t>(giftCodes::worldBase))) {
            message += " TXID_CODEERR_MAYBEWOLD " + other->name;
        }
    }
    return message;
}

std::string CodeBonusesController::buildCodeForBonus(std::int32_t giftId, std::int32_t receiverId,
                                                     std::int32_t deltaDaysFromNow) {
    const auto& environment = WorldEnvironment::get();
    const Calendar calendar(environment.clock());
    giftCodes::Fields fields;
    // For -1 a number is drawn from the random receiver range, so codes for the same gift and week
    // can differ. Another id is reduced below everyoneThreshold, so it cannot turn into a code for
    // everyone.
    fields.receiver = receiverId == -1
                          ? static_cast<std::uint32_t>(Routines::randomIntNumberFromToIncl(
                                giftCodes::randomReceiverLow, giftCodes::randomReceiverHigh, world.rewards->draws()))
                          : static_cast<std::uint32_t>(receiverId) % giftCodes::everyoneThreshold;
    fields.gift = static_cast<std::uint32_t>(giftId);
    fields.world = worldField(world);

    double slotStart = 0;
    // Since -1 marks a code without a time limit, it cannot be used to ask for yesterday; 0 gives
    // the slot that holds today.
    if (deltaDaysFromNow == -1) {
        fields.weekSlot = giftCodes::anyTimeSlot;
    } else {
        const double moment = calendar.addDays(environment.clock().wallMilliseconds(), deltaDaysFromNow);
        fields.weekSlot = giftCodes::slotOf(calendar, moment);
        // The year is that of the target moment, not of today: a code built on 30 December for
        // three days ahead belongs to January of the next year.
        slotStart = giftCodes::slotStart(calendar, calendar.dateOf(moment).year, fields.weekSlot);
    }
    const std::string code = Routines::encodeCode(giftCodes::compose(fields), alphabet);

    // The sign is tested before the cast, as a negative id would become a huge position. Without a
    // listed gift, buildRewardInfo is given a null pointer.
    const bool hasGift = giftId >= 0 && static_cast<std::size_t>(giftId) < availableGiftsArray.size();
    std::string line =
        "TXID_CODE_CODE **" + code +
        "**: " + world.buildRewardInfo(hasGift ? &availableGiftsArray[static_cast<std::size_t>(giftId)] : nullptr);
    line += " TXID_CODE_WORLD " + world.getMyName() + " " + world.getMyDiscordIcon() + " " +
            environment.catalogue().gameDiscordChannel;
    if (fields.weekSlot == giftCodes::anyTimeSlot) {
        line += " TXID_CODE_VALIDINF";
    } else {
        // slotStart is set only for codes with a week slot, so these dates may be worked out only
        // on this branch.
        const auto dateAround = [&](int days) {
            return Calendar::shortEnglish(calendar.dateOf(calendar.addDays(slotStart, days)));
        };
        line += " TXID_CODE_VALIDFROM " + dateAround(-announcedDaysAroundStart) + " TXID_CODE_TILL " +
                dateAround(announcedDaysAroundStart);
    }
    if (fields.receiver >= giftCodes::everyoneThreshold) {
        line += " TXID_CODE_FOREVERYONE ";
    } else {
        line += " TXID_CODE_FORPLAYER " + std::to_string(fields.receiver);
    }
    return line;
}

std::vector<std::string> CodeBonusesController::generateNewCodes() {
    std::vector<std::string> lines;
    const auto gifts = static_cast<std::int32_t>(availableGiftsArray.size());
    lines.reserve(availableGiftsArray.size() + randomExtraCodes);
    for (std::int32_t gift = 0; gift < gifts; ++gift) {
        lines.push_back(buildCodeForBonus(gift, -1, announcedDaysAroundStart));
    }
    for (int extra = 0; extra < randomExtraCodes; ++extra) {
        // With an empty list the range would run from 0 to -1, so gift 0 is used without a draw.
        // Two listed gifts give five lines: gifts 0 and 1, then three drawn ones, which may
        // repeat.
        const std::int32_t gift =
            gifts > 0 ? Routines::randomIntNumberFromToIncl(0, gifts - 1, world.rewards->draws()) : 0;
        lines.push_back(buildCodeForBonus(gift, -1, announcedDaysAroundStart));
    }
    return lines;
}

} // namespace tally
