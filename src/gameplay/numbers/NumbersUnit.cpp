// Spells numbers in English words.
#include "gameplay/numbers/NumbersUnit.h"

#include "platform/loop/Random.h"

namespace tally {
namespace {

// Spells a 64-bit number by cutting it at the largest unit it reaches and speaking the quotient
// and the remainder recursively. The sign is split off first, so the recursion sees unsigned
// magnitudes alone. Ordinals reuse the cardinal and change just its last word. Denominators,
// powers and root degrees settle their few irregular values first and fall back on the ordinals.
constexpr std::uint64_t thousand = 1000;
constexpr std::uint64_t million = 1000000;
constexpr std::uint64_t billion = 1000000000;

// The magnitude of a negative number, taken without overflow even for the smallest one.
std::uint64_t magnitudeOf(std::int64_t n) {
    // Complement plus 1 negates modulo 2^64: -5 becomes 2^64 - 5 in the cast and then 5.
    return n < 0 ? ~static_cast<std::uint64_t>(n) + 1 : static_cast<std::uint64_t>(n);
}

// Declared ahead because it and wordsWithRemainder call each other; both inner calls get a smaller
// number, which ends the recursion.
std::string wordsOf(std::uint64_t n);

// n must be at least unit, or the phrase would open with "zero". The joint is written only before
// a remainder, so 2000 stays "two thousand".
std::string wordsWithRemainder(std::uint64_t n, std::uint64_t unit, std::string_view unitName, std::string_view joint) {
    std::string words = wordsOf(n / unit);
    words += ' ';
    words += unitName;
    if (const std::uint64_t rest = n % unit; rest > 0) {
        words += joint;
        words += wordsOf(rest);
    }
    return words;
}

std::string wordsOf(std::uint64_t n) {
    if (n < NumbersUnit::digitNames.size()) {
        return std::string(NumbersUnit::digitNames[n]);
    }
    if (n < 100) {
        // n is 20 to 99 here: 45 takes entry 4 - 2 = 2, "forty", then a hyphen and "five".
        std::string words(NumbersUnit::tensNames[n / 10 - 2]);
        if (n % 10 > 0) {
            words += '-';
            words += NumbersUnit::digitNames[n % 10];
        }
        return words;
    }
    if (n < thousand) {
        return wordsWithRemainder(n, 100, "hundred", " and ");
    }
    if (n < million) {
        return wordsWithRemainder(n, thousand, "thousand", " ");
    }
    if (n < billion) {
        return wordsWithRemainder(n, million, "million", " ");
    }
    // With no larger unit, the count of billions may itself run into thousands: 10^12 gives "one
    // thousand billion".
    return wordsWithRemainder(n, billion, "billion", " ");
}

// The ordinal of a cardinal's last word: "one" gives "first", "fourteen" "fourteenth", "forty" "fortieth".
std::string ordinalOfWord(std::string_view word) {
    for (std::size_t i = 1; i <= NumbersUnit::orderDigitNames.size(); ++i) {
        if (word == NumbersUnit::digitNames[i]) {
            return std::string(NumbersUnit::orderDigitNames[i - 1]);
        }
    }
    if (word.back() == 'y') {
        std::string ordinal(word.substr(0, word.size() - 1));
        return ordinal + "ieth";
    }
    return std::string(word) + "th";
}

std::string ordinalOf(std::uint64_t n) {
    if (n == 0) {
        return "zero";
    }
    const std::string cardinal = wordsOf(n);
    // Cuts behind the last blank or hyphen: for 121, "one hundred and twenty-" stays and "one"
    // becomes "first". A single word has neither and is converted whole.
    const std::size_t lastWord = cardinal.find_last_of(" -") + 1; // npos + 1 is 0
    return cardinal.substr(0, lastWord) + ordinalOfWord(std::string_view(cardinal).substr(lastWord));
}

std::string withSign(std::int64_t n, const std::string& words) {
    return n < 0 ? "negative " + words : words;
}

} // namespace

std::string NumbersUnit::createInt(std::int64_t n) {
    return withSign(n, wordsOf(magnitudeOf(n)));
}

std::string NumbersUnit::createOrdered(std::int64_t n) {
    return withSign(n, ordinalOf(magnitudeOf(n)));
}

std::string NumbersUnit::createDenominator(std::int64_t den, std::int64_t nom, Random& random) {
    constexpr double quarterShare = 0.75;
    return denominatorWord(den, nom, quarterShare, random);
}

std::string NumbersUnit::denominatorWord(std::int64_t den, std::int64_t nom, double quarterShare, Random& random) {
    if (den == 2) {
        return nom == 1 || nom == -1 ? "half" : "halves";
    }
    // The draw happens only for 4, so other denominators leave the random sequence untouched.
    std::string word = den == 4 && random.next() < quarterShare ? "quarter" : createOrdered(den);
    // "negative one half" is as singular as "one half".
    if (nom != 1 && nom != -1) {
        word += 's';
    }
    return word;
}

std::string NumbersUnit::createPower(std::int64_t n, bool isRight) {
    if (n == 2) {
        return isRight ? "squared" : "square";
    }
    if (n == 3) {
        return isRight ? "cubed" : "cube";
    }
    return isRight ? "to the " + createOrdered(n) + " power" : createOrdered(n) + " power";
}

std::string NumbersUnit::createRootPower(std::int64_t n) {
    if (n == 2) {
        return "square";
    }
    if (n == 3) {
        return "cube";
    }
    return createOrdered(n);
}

} // namespace tally
