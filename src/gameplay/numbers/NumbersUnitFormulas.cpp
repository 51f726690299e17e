// Draws English expressions worth a given number and reads formulas of digits and signs out in words.
#include "gameplay/numbers/NumbersUnit.h"
#include "platform/loop/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tally {
namespace {

// Works in two directions: from a target number to a worded expression, and from a written formula
// to its words. For the first, operandsFor splits the target through componentsOf, often splitting
// a part again, and the results fill a drawn phrase. For the second, parseMathFormula reduces the
// formula to a key and its numbers, and putNumbersIntoPattern words them. Both rely on the key
// table and the wording table sharing one index, and both end in substitute. No changing state is
// kept here apart from the caller's Random, so the order of the draws shapes the result.
constexpr std::int64_t largestInt32 = std::numeric_limits<std::int32_t>::max();
// Operand lists are padded with empty strings to this length, so the braces {0} to {3} vanish even
// where a pattern yields fewer operands.
constexpr std::size_t operandSlots = 4;

std::string words(std::int64_t n) {
    return NumbersUnit::createInt(n);
}

// base^exponent when it stays within 32 bits.
std::optional<std::int64_t> powerWithin32Bits(std::int64_t base, std::int64_t exponent) {
    // The value is within 32 bits before each multiplication, so with a 32-bit base the product
    // fits 64 bits and the check comes in time.
    std::int64_t value = 1;
    for (std::int64_t i = 0; i < exponent; ++i) {
        value *= base;
        if (value > largestInt32 || value < -largestInt32) {
            return std::nullopt;
        }
    }
    return value;
}

// The two words of d/r in lowest terms, except that the denominator never becomes 1: "four sixths" may turn into
// "two thirds" but "six thirds" stays.
std::pair<std::string, std::string> reducedFraction(std::int64_t d, std::int64_t r, Random& random) {
    std::int64_t g = std::gcd(d, r);
    // Here r divides d, and dividing by the whole gcd would leave the denominator 1. A divisor of
    // r becomes the denominator instead: 12/6 draws 3 and turns into 6/3, while 6/3 keeps its
    // prime 3.
    if (g == r) {
        g = r / NumbersUnit::getRandomDivisorOf(r, true, random);
    }
    return NumbersUnit::createSimpleFraction(d / g, r / g, random);
}

// count must be at least 1, since count - 1 would wrap around for 0. The cap keeps the index valid
// even if the product reaches count.
std::size_t drawIndex(std::size_t count, Random& random) {
    return std::min(count - 1, static_cast<std::size_t>(random.next() * static_cast<double>(count)));
}

// Works on 64 bits, since a pattern draws the operands of its operands, which may pass the 32-bit range.
std::optional<NumbersUnit::Pair> componentsOf(std::int64_t value, int action, Random& random) {
    switch (action) {
    case NumbersUnit::ACTION_PLUS: {
        // From 2 up, both parts are at least 1 and the drawn one is at most 99: 30 may give 12 and
        // 18. For 1 the bounds are reversed with a span of 0, which yields 1 and 0.
        const std::int64_t r = NumbersUnit::RandomIntFromTo(1, std::min<std::int64_t>(value - 1, 99), random);
        return NumbersUnit::Pair{r, value - r};
    }
    case NumbersUnit::ACTION_MINUS: {
        // The subtrahend's upper bound is three times the value, held between 20 and 99: 5 allows
        // up to 20, 12 up to 36 and 50 up to 99.
        const std::int64_t r =
            NumbersUnit::RandomIntFromTo(1, std::max<std::int64_t>(std::min<std::int64_t>(3 * value, 99), 20), random);
        return NumbersUnit::Pair{value + r, r};
    }
    case NumbersUnit::ACTION_MULT: {
        // A prime has no other divisor to draw, so 7 gives 7 and 1; values below 2 give 1 and the
        // value itself.
        const std::int64_t d = NumbersUnit::getRandomDivisorOf(value, false, random);
        return NumbersUnit::Pair{d, value / d};
    }
    case NumbersUnit::ACTION_DIV: {
        // The divisor is at least 2 also where the bound drops below it, so nothing is divided by 0 or 1.
        const std::int64_t bound = value > 0 ? std::min<std::int64_t>(99 / value, 10) : 25;
        const std::int64_t r = NumbersUnit::RandomIntFromTo(2, std::max<std::int64_t>(bound, 2), random);
        return NumbersUnit::Pair{value * r, r};
    }
    case NumbersUnit::ACTION_ROOT: {
        // Only degrees whose power stays a 32-bit number, and only odd ones under a negative number.
        std::vector<std::int64_t> degrees;
        for (std::int64_t degree = 2; degree <= 5; ++degree) {
            if ((value >= 0 || degree % 2 == 1) && powerWithin32Bits(value, degree)) {
                degrees.push_back(degree);
            }
        }
        // Happens when even the lowest permitted degree is too large, as from 46341 upwards, whose
        // square passes the 32-bit limit.
        if (degrees.empty()) {
            return std::nullopt;
        }
        const std::int64_t degree = degrees[drawIndex(degrees.size(), random)];
        // The degree comes first and the number under the root second: value 3 with degree 4 gives
        // 4 and 81.
        return NumbersUnit::Pair{degree, *powerWithin32Bits(value, degree)};
    }
    default:
        return std::nullopt;
    }
}

// The operands of a pattern for n, or none when the pattern cannot reach n.
std::optional<std::vector<std::string>> operandsFor(std::int32_t n, std::string_view key, Random& random) {
    using Unit = NumbersUnit;
    // Dereferences without a check, so it may be used only with the sum, difference, product and
    // quotient actions, which give a pair for every value. The root action can come back empty and
    // is called directly below.
    const auto pair = [&](std::int64_t of, int action) { return *componentsOf(of, action, random); };
    if (key == "a") {
        return std::vector{words(n)};
    }
    if (key == "a+a" || key == "a-a" || key == "a*a" || key == "a:a" || key == "a+_a" || key == "a-_a") {
        // An underscore after the sign swaps the draw: "a-_a" splits n like a sum, and "a+_a" like
        // a difference.
        const int action = key == "a+a" || key == "a-_a"   ? Unit::ACTION_PLUS
                           : key == "a-a" || key == "a+_a" ? Unit::ACTION_MINUS
                           : key == "a*a"                  ? Unit::ACTION_MULT
                                                           : Unit::ACTION_DIV;
        const auto [x, y] = pair(n, action);
        return std::vector{words(x), words(y)};
    }
    if (key == "a+a-a" || key == "a+a+_a") {
        // Nested patterns are drawn from the last operation inwards: 10 becomes 15 - 5, then 15
        // becomes 6 + 9, giving 6, 9 and 5.
        const auto [sum, s] = pair(n, Unit::ACTION_MINUS);
        const auto [p, q] = pair(sum, Unit::ACTION_PLUS);
        return std::vector{words(p), words(q), words(s)};
    }
    if (key == "a*a-a") {
        // A composite above n ensures that both factors are at least 2 and the subtrahend is
        // positive: 10 may draw 12, giving 3, 4 and 2.
        const std::int64_t c = Unit::RandomCompoundNumberAfter(n, random);
        const auto [d, e] = pair(c, Unit::ACTION_MULT);
        return std::vector{words(d), words(e), words(c - n)};
    }
    if (key == "a+a*a") {
        // The small addend is taken off first and the rest is factored: 17 with k = 5 leaves 12,
        // which may become 3 times 4.
        const std::int64_t k = Unit::RandomIntFromTo(1, std::min<std::int64_t>(5, n), random);
        const auto [d, e] = pair(n - k, Unit::ACTION_MULT);
        return std::vector{words(k), words(d), words(e)};
    }
    if (key == "a:a+a") {
        // The quotient is one part of the sum: 10 becomes 4 + 6, then 4 becomes 8 : 2, giving 8, 2
        // and 6.
        const auto [p, q] = pair(n, Unit::ACTION_PLUS);
        const auto [x, r] = pair(p, Unit::ACTION_DIV);
        return std::vector{words(x), words(r), words(q)};
    }
    if (key == "a:a-a") {
        const auto [m, s] = pair(n, Unit::ACTION_MINUS);
        const auto [x, r] = pair(m, Unit::ACTION_DIV);
        return std::vector{words(x), words(r), words(s)};
    }
    if (key == "a*a:a") {
        // The dividend is factored, not the quotient: 6 becomes 18 : 3, then 18 becomes 2 times 9.
        const auto [x, r] = pair(n, Unit::ACTION_DIV);
        const auto [d, e] = pair(x, Unit::ACTION_MULT);
        return std::vector{words(d), words(e), words(r)};
    }
    if (key == "a*(a+a)") {
        // A divisor from the larger half goes into the bracket, which leaves more to split: 12
        // draws 4 or 6, and 6 gives 2 times (1 + 5).
        const std::int64_t k = Unit::getRandomDivisorOf(n, true, random);
        const auto [p, q] = pair(k, Unit::ACTION_PLUS);
        return std::vector{words(n / k), words(p), words(q)};
    }
    if (key == "a*(a-a)") {
        // Here the larger divisor stands before the bracket and the cofactor becomes the
        // difference: 12 with k = 6 leaves 2, perhaps 9 - 7.
        const std::int64_t k = Unit::getRandomDivisorOf(n, true, random);
        const auto [m, s] = pair(n / k, Unit::ACTION_MINUS);
        return std::vector{words(k), words(m), words(s)};
    }
    if (key == "a:(a-a)" || key == "a:(a+a)") {
        // It is the divisor that gets split: 5 becomes 20 : 4 and 4 becomes 1 + 3. As r is at
        // least 2, neither part of the sum is 0.
        const auto [x, r] = pair(n, Unit::ACTION_DIV);
        const auto [p, q] = pair(r, key == "a:(a-a)" ? Unit::ACTION_MINUS : Unit::ACTION_PLUS);
        return std::vector{words(x), words(p), words(q)};
    }
    if (key == "a+a:a") {
        const auto [p, q] = pair(n, Unit::ACTION_PLUS);
        const auto [x, r] = pair(q, Unit::ACTION_DIV);
        return std::vector{words(p), words(x), words(r)};
    }
    if (key == "a+a+a") {
        // When the first part is 1, its own split is 1 and 0, so a spoken zero is possible.
        const auto [p, q] = pair(n, Unit::ACTION_PLUS);
        const auto [p1, p2] = pair(p, Unit::ACTION_PLUS);
        return std::vector{words(p1), words(p2), words(q)};
    }
    if (key == "a/a") {
        // The fraction is worth the whole number n and stays unreduced, since reducing it would
        // leave the denominator 1: 3 may become 12/4.
        const auto [x, r] = pair(n, Unit::ACTION_DIV);
        const auto [nom, den] = Unit::createSimpleFraction(x, r, random);
        return std::vector{nom, den};
    }
    if (key == "a/a*a") {
        // n times r is factored and one factor goes over r: 6 with r = 4 gives 24 = 6 times 4, and
        // 6/4 reduces to 3/2, so 3/2 times 4 is 6.
        const auto [x, r] = pair(n, Unit::ACTION_DIV);
        const auto [d, e] = pair(x, Unit::ACTION_MULT);
        const auto [nom, den] = reducedFraction(d, r, random);
        return std::vector{nom, den, words(e)};
    }
    if (key == "a/a+a/a" || key == "a/a-a/a") {
        // Both numerators share the denominator r until each fraction is reduced on its own: 2
        // becomes 12/6, then 4/6 + 8/6, spoken as 2/3 and 4/3.
        const auto [x, r] = pair(n, Unit::ACTION_DIV);
        const auto [p, q] = pair(x, key == "a/a+a/a" ? Unit::ACTION_PLUS : Unit::ACTION_MINUS);
        const auto [nom1, den1] = reducedFraction(p, r, random);
        const auto [nom2, den2] = reducedFraction(q, r, random);
        return std::vector{nom1, den1, nom2, den2};
    }
    if (key == "a%a") {
        // m divides 100 and k divides n, so both results are whole: 12 with k = 3 and m = 20 gives
        // 15 percent of 80.
        const std::int64_t k = Unit::getRandomDivisorOf(n, false, random);
        const std::int64_t m = Unit::getRandomDivisorOf(100, false, random);
        return std::vector{words(k * 100 / m), words(n / k * m)};
    }
    if (key == "ava") {
        const auto root = componentsOf(n, Unit::ACTION_ROOT, random);
        if (!root) {
            return std::nullopt;
        }
        return std::vector{Unit::createRootPower(root->first), words(root->second)};
    }
    // An empty list differs from no value: the caller still uses the drawn phrase and blanks its
    // braces, whereas no value makes it speak n alone.
    return std::vector<std::string>{};
}

} // namespace

std::int64_t NumbersUnit::RandomIntFromTo(std::int64_t a, std::int64_t b, Random& random) {
    // In long double, so that no span overflows; reversed bounds give what the formula gives, a number near a.
    const long double span = static_cast<long double>(b) - static_cast<long double>(a) + 1;
    // The random product is floored before it counts as an offset: from 1 to 6 the span is 6, and
    // a draw of 0.5 gives 1 + 3 = 4.
    const long double value = static_cast<long double>(a) + std::floor(random.next() * span);
    constexpr auto lowest = static_cast<long double>(std::numeric_limits<std::int64_t>::min());
    // -lowest is 2^63, one more than the largest 64-bit value, hence ">=". Converting a value
    // outside the range would be undefined, so the lower bound is returned instead.
    if (value < lowest || value >= -lowest) {
        return a;
    }
    return static_cast<std::int64_t>(value);
}

int NumbersUnit::getValueIdInArray(std::string_view word, const WordList& list) {
    const auto found = std::ranges::find(list, word);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

std::int64_t NumbersUnit::getLCD(std::int32_t a, std::int32_t c) {
    // Widened before taking the absolute value, because the magnitude of the smallest 32-bit
    // number does not fit 32 bits.
    std::int64_t larger = std::abs(static_cast<std::int64_t>(a));
    std::int64_t smaller = std::abs(static_cast<std::int64_t>(c));
    while (smaller != 0) {
        // The pair moves on to the divisor and the remainder: (12, 18) goes to (18, 12), (12, 6)
        // and (6, 0). Arguments in the wrong order are thus swapped by the first pass.
        larger = std::exchange(smaller, larger % smaller);
    }
    return larger;
}

bool NumbersUnit::isPrime(std::int64_t k) {
    if (k < 2) {
        return false;
    }
    if (k % 2 == 0) {
        return k == 2;
    }
    // Even numbers are settled above, so odd divisors suffice. Comparing with k / divisor avoids
    // squaring the divisor, which could overflow for a large k.
    for (std::int64_t divisor = 3; divisor <= k / divisor; divisor += 2) {
        if (k % divisor == 0) {
            return false;
        }
    }
    return true;
}

std::int64_t NumbersUnit::RandomCompoundNumberAfter(std::int32_t n, Random& random) {
    constexpr std::int64_t smallestComposite = 4;
    // The distance grows with n: 1 to 10 for n up to 10, and 1 to 50 for n = 50.
    std::int64_t c = n + RandomIntFromTo(1, std::max<std::int64_t>(10, n), random);
    c = std::max(c, smallestComposite);
    // Runs at most once: from 4 up a prime is odd, and the even number after it is composite.
    while (isPrime(c)) {
        ++c;
    }
    return c;
}

std::int64_t NumbersUnit::getRandomDivisorOf(std::int64_t n, bool onlyBigger, Random& random) {
    if (n < 2) {
        return 1;
    }
    std::vector<std::int64_t> small;
    std::vector<std::int64_t> large;
    // Finds divisors in pairs up to the square root. The small ones arrive ascending and their
    // partners descending, so the partners are appended in reverse: 12 gives 2, 3 and 6, 4, joined
    // to 2, 3, 4, 6, 12.
    for (std::int64_t d = 2; d <= n / d; ++d) {
        if (n % d == 0) {
            small.push_back(d);
            // The root of a square is its own partner and must be listed once, or it would be
            // drawn twice as often.
            if (d != n / d) {
                large.push_back(n / d);
            }
        }
    }
    std::vector<std::int64_t> divisors = small;
    divisors.insert(divisors.end(), large.rbegin(), large.rend());
    divisors.push_back(n);
    if (divisors.size() == 1) {
        return n;
    }
    const auto length = static_cast<std::int64_t>(divisors.size());
    const std::int64_t start = onlyBigger ? length / 2 : 0;
    // The upper bound length - 2 leaves out n, the last entry: with onlyBigger, 12 draws from
    // indexes 2 and 3, that is 4 or 6. For 9 the list is 3, 9 and the bounds 1 and 0 are reversed,
    // which yields index 1 and so 9 itself.
    const std::int64_t index = std::clamp<std::int64_t>(RandomIntFromTo(start, length - 2, random), 0, length - 1);
    return divisors[static_cast<std::size_t>(index)];
}

std::optional<NumbersUnit::Pair> NumbersUnit::getActionsComponents(std::int32_t n, int action, Random& random) {
    return componentsOf(n, action, random);
}

std::string NumbersUnit::createFormulaFromPatternId(std::int32_t n, int patternId, Random& random) {
    if (patternId < 0 || static_cast<std::size_t>(patternId) >= BasicSubstitutePatterns.size()) {
        return "";
    }
    const WordList& row = BasicSubstitutePatterns[static_cast<std::size_t>(patternId)];
    const std::string_view phrase = row[drawIndex(row.size(), random)];
    // Rows past the end of the key table get an empty key, for which operandsFor draws nothing.
    const std::string_view key =
        static_cast<std::size_t>(patternId) < BasicFormulaPatterns.size() ? BasicFormulaPatterns[patternId] : "";
    auto operands = operandsFor(n, key, random);
    if (!operands) {
        return createInt(n);
    }
    operands->resize(std::max(operands->size(), operandSlots));
    return substitute(phrase, *operands);
}

std::string NumbersUnit::createFormulaWhichGives(std::int32_t n, std::string_view key, Random& random) {
    const std::int64_t value = n;
    if (key == "a+a") {
        // Starts at 0, unlike the draw in componentsOf, so "zero" can be one of the two parts.
        const std::int64_t r = RandomIntFromTo(0, value, random);
        return createActionString(r, value - r, ACTION_PLUS, 0, random);
    }
    if (key == "a-a") {
        const std::int64_t r = RandomIntFromTo(0, std::max<std::int64_t>(3 * value, 20), random);
        return createActionString(value + r, r, ACTION_MINUS, 0, random);
    }
    if (key == "a*a") {
        const std::int64_t d = getRandomDivisorOf(value, false, random);
        // The drawn divisor comes second here: 12 with d = 6 gives 2 and 6, and a prime 7 gives 1
        // and 7.
        return createActionString(value / d, d, ACTION_MULT, 0, random);
    }
    if (key == "a:a") {
        const std::int64_t bound = value > 0 ? std::min<std::int64_t>(99 / value, 20) : 20;
        const std::int64_t r = RandomIntFromTo(2, std::max<std::int64_t>(bound, 2), random);
        return createActionString(value * r, r, ACTION_DIV, 0, random);
    }
    return "";
}

std::string NumbersUnit::createActionString(std::int64_t first, std::int64_t second, int action, unsigned,
                                            Random& random) {
    // Indexed by action code, so the empty first row only fills code 0, which the range check
    // below rejects. The braces keep the operands' roles when the wording turns them round: 9 and
    // 4 give "four less than nine".
    static const std::array<WordList, 5> wordings{{
        {},
        {"{0} plus {1}", "{1} added to {0}", "sum of {0} and {1}", "{1} more than {0}"},
        {"{0} minus {1}", "{1} subtracted from {0}", "difference of {0} and {1}", "{1} less than {0}"},
        {"{0} times {1}", "{0} multiplied by {1}", "product of {0} and {1}"},
        {"{0} divided by {1}", "quotient of {0} and {1}"},
    }};
    if (action < ACTION_PLUS || action > ACTION_DIV) {
        return "";
    }
    const WordList& row = wordings[static_cast<std::size_t>(action)];
    return substitute(row[drawIndex(row.size(), random)], {words(first), words(second)});
}

std::string NumbersUnit::substitute(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text(pattern);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string brace = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted value, so that value is not scanned again for the
        // same brace. A brace whose index has no value stays in the text.
        for (std::size_t at = text.find(brace); at != std::string::npos; at = text.find(brace, at + values[i].size())) {
            text.replace(at, brace.size(), values[i]);
        }
    }
    return text;
}

std::string NumbersUnit::parseMathFormula(std::string_view formula, Random& random, int phraseId) {
    // A run too long for 32 bits is cut to the largest 32-bit number.
    std::string key;
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        // All characters but digits enter the key unchanged, blanks included, and must match the
        // table exactly: "12+30" gives "a+a" with 12 and 30.
        if (c < '0' || c > '9') {
            key += c;
            continue;
        }
        // The first digit of a run adds one "a" and one number, so numbers.back() below has an
        // element to extend.
        if (i == 0 || formula[i - 1] < '0' || formula[i - 1] > '9') {
            key += 'a';
            numbers.push_back(0);
        }
        numbers.back() = std::min(numbers.back() * 10 + (c - '0'), largestInt32);
    }
    const int patternId = findPatternId(key);
    // A letter "a" of the formula itself can make a key that its numbers do not fill.
    if (patternId < 0 || static_cast<std::size_t>(std::ranges::count(key, 'a')) != numbers.size()) {
        return parseOnlyNumbers(formula);
    }
    return putNumbersIntoPattern(patternId, numbers, phraseId, random);
}

std::string NumbersUnit::parseOnlyNumbers(std::string_view formula) {
    std::string text;
    for (std::size_t i = 0; i < formula.size();) {
        // The sign is dropped wherever it stands. The number branch below only looks ahead at it,
        // so "21#" first yields "twenty-first" and the next pass removes the "#".
        if (formula[i] == '#') {
            ++i;
            continue;
        }
        if (formula[i] < '0' || formula[i] > '9') {
            text += formula[i++];
            continue;
        }
        std::int64_t value = 0;
        for (; i < formula.size() && formula[i] >= '0' && formula[i] <= '9'; ++i) {
            value = std::min(value * 10 + (formula[i] - '0'), largestInt32);
        }
        text += i < formula.size() && formula[i] == '#' ? createOrdered(value) : createInt(value);
    }
    return text;
}

std::string NumbersUnit::putNumbersIntoPattern(int patternId, const std::vector<std::int64_t>& numbers, int phraseId,
                                               Random& random) {
    if (patternId < 0 || static_cast<std::size_t>(patternId) >= BasicSubstitutePatterns.size()) {
        return "";
    }
    const WordList& row = BasicSubstitutePatterns[static_cast<std::size_t>(patternId)];
    const auto count = static_cast<int>(row.size());
    // Any phraseId except -1 wraps into the row, negative ones too: with 4 wordings, 5 picks index
    // 1 and -2 picks index 2.
    const std::string_view phrase = row[phraseId == -1 ? drawIndex(row.size(), random)
                                                       : static_cast<std::size_t>((phraseId % count + count) % count)];
    const auto number = [&](std::size_t i) { return i < numbers.size() ? numbers[i] : 0; };
    std::vector<std::string> operands;
    operands.reserve(numbers.size());
    for (const std::int64_t each : numbers) {
        operands.push_back(words(each));
    }
    // Six slots cover three fractions of two operands each, so putFraction may write first and
    // first + 1 even when too few numbers were passed; missing numbers count as 0.
    operands.resize(std::max(operands.size(), std::size_t{6}));
    const auto putFraction = [&](std::size_t first) {
        const std::string fraction = createSimpleFractionString(number(first), number(first + 1), random);
        // Cutting at the last blank keeps a numerator of several words together: 100 and 3 give
        // "one hundred" and "thirds".
        const std::size_t blank = fraction.rfind(' ');
        operands[first] = fraction.substr(0, blank);
        operands[first + 1] = fraction.substr(blank + 1);
    };
    const std::string_view key =
        static_cast<std::size_t>(patternId) < BasicFormulaPatterns.size() ? BasicFormulaPatterns[patternId] : "";
    if (key == "a/a" || key == "a/a*a") {
        putFraction(0);
    } else if (key == "a/a+a/a" || key == "a/a-a/a") {
        putFraction(0);
        putFraction(2);
    } else if (key == "a/a+a/a-a/a") {
        putFraction(0);
        putFraction(2);
        putFraction(4);
    } else if (key == "ava" || key == "ava+a" || key == "ava-a" || key == "av(a+a)") {
        // The degree stands before the "v" and is the first number, except in "a-ava", where it is
        // the second.
        operands[0] = createRootPower(number(0));
    } else if (key == "a-ava") {
        operands[1] = createRootPower(number(1));
    } else if (key == "a^a") {
        // A power fills one slot, so the list is replaced by a shorter one and the braces count
        // spoken parts, not numbers: "5^2-3" puts a wording of five squared in {0} and "three" in
        // {1}.
        operands = {createSimplePowerString(number(0), number(1), random)};
    } else if (key == "a^a-a" || key == "a^a+a") {
        operands = {createSimplePowerString(number(0), number(1), random), words(number(2))};
    } else if (key == "a^a-a^a" || key == "a^a+a^a") {
        operands = {createSimplePowerString(number(0), number(1), random),
                    createSimplePowerString(number(2), number(3), random)};
    } else if (key == "a#a") {
        operands[0] = createOrdered(number(0));
    }
    return substitute(phrase, operands);
}

int NumbersUnit::findPatternId(std::string_view key) {
    const auto found = std::ranges::find(BasicFormulaPatterns, key);
    return found != BasicFormulaPatterns.end() ? static_cast<int>(found - BasicFormulaPatterns.begin()) : -1;
}

std::string NumbersUnit::createSimplePowerString(std::int64_t base, std::int64_t pow, Random& random) {
    constexpr double shortShare = 0.85;
    // Other exponents skip this draw. For 2 and 3, the rest left by the short form is shared
    // evenly between the two long ones.
    if ((pow == 2 || pow == 3) && random.next() < shortShare) {
        return words(base) + (pow == 2 ? " squared" : " cubed");
    }
    if (random.next() < 0.5) {
        return words(base) + " to the " + createOrdered(pow) + " power";
    }
    return words(base) + " to the power of " + words(pow);
}

std::string NumbersUnit::createSimpleFractionString(std::int64_t nom, std::int64_t den, Random& random) {
    return words(nom) + " " + createDenominator(den, nom, random);
}

std::pair<std::string, std::string> NumbersUnit::createSimpleFraction(std::int64_t nom, std::int64_t den,
                                                                      Random& random) {
    return {words(nom), denominatorWord(den, nom, 0.5, random)};
}

std::pair<std::string, std::string> NumbersUnit::createFraction(double x, Random& random) {
    constexpr double tolerance = 0.0001;
    constexpr double largest = static_cast<double>(largestInt32);
    // The sign is set aside and returns with the numerator, so the search below deals with
    // magnitudes alone.
    const bool negative = x < 0;
    const double magnitude = std::isnan(x) ? 0 : std::min(std::abs(x), largest);
    const auto fractionOf = [&](std::int64_t nom, std::int64_t den) {
        return createSimpleFraction(negative ? -nom : nom, den, random);
    };
    // The walk of mediants first runs along the whole numbers, which it passes here in one go.
    const auto whole = static_cast<std::int64_t>(std::floor(magnitude));
    if (whole >= 1 && magnitude - static_cast<double>(whole) <= tolerance) {
        return fractionOf(whole, 1);
    }
    if (static_cast<double>(whole + 1) - magnitude <= tolerance) {
        return fractionOf(whole + 1, 1);
    }
    // The bounds enclose the magnitude from here on, because each mediant lies strictly between
    // them and replaces the one on its own side.
    Pair lower{whole, 1};
    Pair upper{whole + 1, 1};
    // Each step narrows the bounds; the cap only guards against rounding, as the walk ends within some ten
    // thousand steps at this tolerance.
    for (int step = 0; step < 1000000; ++step) {
        // For 0.4 the bounds 0/1 and 1/1 give 1/2, too large, then 1/3, too small, then 2/5, which
        // fits. The first fraction within the tolerance ends the walk.
        const Pair mediant{lower.first + upper.first, lower.second + upper.second};
        const double value = static_cast<double>(mediant.first) / static_cast<double>(mediant.second);
        if (std::abs(value - magnitude) <= tolerance) {
            return fractionOf(mediant.first, mediant.second);
        }
        (value > magnitude ? upper : lower) = mediant;
    }
    return fractionOf(lower.first, lower.second);
}

std::vector<std::string> NumbersUnit::createNumberText(double x, Random& random) {
    std::vector<std::string> text;
    if (x < 0) {
        // The sign is an entry of its own, and createFraction below gets the magnitude, so
        // "negative" is not said twice: -2.5 gives "negative", "five", "halves".
        text.emplace_back("negative");
    }
    const double magnitude = std::isnan(x) ? 0 : std::min(std::abs(x), static_cast<double>(largestInt32));
    const double nearest = std::round(magnitude);
    // This tolerance is tighter than createFraction's. A value this close to a whole number gives
    // one entry for its magnitude, anything else a numerator and a denominator.
    if (std::abs(magnitude - nearest) <= 0.000001) {
        text.push_back(words(static_cast<std::int64_t>(nearest)));
        return text;
    }
    auto [nom, den] = createFraction(magnitude, random);
    text.push_back(std::move(nom));
    text.push_back(std::move(den));
    return text;
}

std::vector<std::string> NumbersUnit::buildWordArray2GetResult(std::int64_t, unsigned, int, int) {
    [[maybe_unused]] const int action = getRandomActionId();
    return {};
}

} // namespace tally
