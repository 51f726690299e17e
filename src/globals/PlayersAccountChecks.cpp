// Whether a stored record's values are possible ones: each known field and named parameter of its type and range.
#include "globals/PlayersAccount.h"
#include "saves/SaveArray.h"
#include "saves/SaveArrayJson.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tally {

namespace {

// Decides whether a stored record could have been written by the game, by giving each name a kind
// and testing its value against that kind. The record check walks the entries, looks each name up
// in the fixed table and then among the sequence names, and stops at the first impossible value. A
// name that neither lookup knows gets no kind and passes. World slots and the global save array
// get their own deeper checks, and the latter is also open to callers that hold a copy from
// elsewhere, such as the save file. Nothing here changes or repairs a value.
enum class Kind { text, count, countOrNever, integer, numbers, slots, globalArray };

constexpr std::array<std::string_view, 4> sequenceCodes{"main", "quest_1", "quest_2", "quest_3"};
constexpr std::string_view placementSuffix = "_placement";

/// No count, time or amount that the game keeps comes near this, and every whole number up to it is exact.
constexpr double largestPossibleValue = 9007199254740992.0;

// A name that ends in an underscore is a stem and matches by prefix; any other must match in full,
// so "lang" does not cover "language".
struct Field {
    std::string_view name;
    Kind kind;
};

// Kinds follow the stored form, not the meaning: numLaunches is kept as text, so a JSON number
// under that name fails the record. The array size must grow with the list.
constexpr std::array<Field, 17> fields{{
    {"UserInfo", Kind::numbers},
    {"playerNewUID", Kind::text},
    {"playerName4Score", Kind::text},
    {"dataOptInResult", Kind::text},
    {"allowPeronalizedAds", Kind::text},
    {"newsave1", Kind::slots},
    {"additionalVals", Kind::globalArray},
    {"numLaunches", Kind::text},
    {"lastPlayedMod", Kind::text},
    {"lang", Kind::text},
    {"isSound", Kind::text},
    {"isMusic", Kind::text},
    {"tasksLanguage", Kind::text},
    {"totalNumTimesUMPResetMade", Kind::count},
    {"numSessionsAgoLastUMPResetWasCalled", Kind::countOrNever},
    {"worldskin_", Kind::integer},
    {"loadingAttempt_W_", Kind::text},
}};

/// A sequence's progress ("main", "main_en") is a count; its saved board ("main_en_placement") numbers.
std::optional<Kind> sequenceKind(std::string_view name) {
    // No code is a prefix of another, so at most one can match. "quest_10" starts with "quest_1",
    // but the rest "0" has no underscore in front, so it stays unknown.
    for (const std::string_view code : sequenceCodes) {
        if (!name.starts_with(code)) {
            continue;
        }
        const std::string_view rest = name.substr(code.size());
        if (rest.empty()) {
            return Kind::count;
        }
        if (rest.front() != '_' || rest.size() < 2) {
            continue;
        }
        const std::string_view language = rest.substr(1);
        if (language.find('_') == std::string_view::npos) {
            return Kind::count;
        }
        // For "main_en_placement" the language part is "en_placement"; cutting the suffix leaves
        // "en", which has no underscore, so the value is a board. With nothing before the suffix,
        // or a further underscore there, the name is unknown.
        if (language.ends_with(placementSuffix) && language.size() > placementSuffix.size() &&
            language.substr(0, language.size() - placementSuffix.size()).find('_') == std::string_view::npos) {
            return Kind::numbers;
        }
    }
    return std::nullopt;
}

/// Names ending in an id ("worldskin_905") are known by their stem.
std::optional<Kind> kindOf(std::string_view name) {
    for (const Field& field : fields) {
        if (field.name.ends_with('_') ? name.starts_with(field.name) : name == field.name) {
            return field.kind;
        }
    }
    return sequenceKind(name);
}

// Whole means by value, not by JSON type: 3.0 passes and 2.5 fails. The bounds are inclusive, so
// 2147483647 is a possible count and 2147483648 is not.
bool isWholeIn(const nlohmann::json& value, double lowest, double highest) {
    if (!value.is_number()) {
        return false;
    }
    const double number = value.get<double>();
    return std::isfinite(number) && number == std::floor(number) && number >= lowest && number <= highest;
}

/// The stored form writes NaN and the infinities as null, which a number array parameter or a world's own array
/// may hold.
bool isNumberList(const nlohmann::json& value, bool nullAllowed) {
    if (!value.is_array()) {
        return false;
    }
    for (const nlohmann::json& element : value) {
        if (!element.is_number() && !(nullAllowed && element.is_null())) {
            return false;
        }
    }
    return true;
}

bool areSlotsPossible(const nlohmann::json& slots) {
    if (!slots.is_object()) {
        return false;
    }
    // Slot entries are judged by name, and unknown names pass. Only a world's own array may hold
    // null, while initializedArrays must be numbers throughout.
    for (const auto& [name, value] : slots.items()) {
        const bool possible =
            name.starts_with("bigSaveAr")     ? isNumberList(value, true)
            : name.starts_with("saveVersion") ? value.is_string() || value.is_null()
            : name == "initializedArrays"     ? isNumberList(value, false)
            : name == "defaultLoadedWorldId"
                ? isWholeIn(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
                : true;
        if (!possible) {
            return false;
        }
    }
    return true;
}

bool isPossible(Kind kind, const nlohmann::json& value) {
    constexpr double int32Max = std::numeric_limits<std::int32_t>::max();
    switch (kind) {
    case Kind::text:
        return value.is_string();
    case Kind::count:
        return isWholeIn(value, 0, int32Max);
    case Kind::countOrNever:
        return isWholeIn(value, -1, int32Max);
    case Kind::integer:
        return isWholeIn(value, std::numeric_limits<std::int32_t>::min(), int32Max);
    case Kind::numbers:
        return isNumberList(value, true);
    case Kind::slots:
        return areSlotsPossible(value);
    case Kind::globalArray:
        // The list check has to come first: it turns away non-arrays and nulls before the
        // conversion to doubles.
        return isNumberList(value, false) &&
               PlayersAccount::isPossibleGlobalSaveArray(SaveArray(numbersFromJson(value)));
    }
    return true;
}

} // namespace

bool PlayersAccount::isPossibleRecord(const nlohmann::json& values) {
    for (const auto& [name, value] : values.items()) {
        const auto kind = kindOf(name);
        if (kind && !isPossible(*kind, value)) {
            return false;
        }
    }
    return true;
}

bool PlayersAccount::isPossibleGlobalSaveArray(const SaveArray& ar) {
    for (const double value : ar.values()) {
        // The comparison is negated so that NaN fails too, since every comparison with NaN is
        // false; a plain "greater than" would let it through. Negative values are judged by size
        // alone, and an empty array passes.
        if (!(std::abs(value) <= largestPossibleValue)) {
            return false;
        }
    }
    return true;
}

} // namespace tally
