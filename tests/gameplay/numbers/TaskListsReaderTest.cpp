// Reads task phrases in English and Ukrainian into every value they can naturally mean, and checks that the
// reader tells right readings from wrong and ambiguous ones.
#include "gameplay/numbers/TaskListsReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <numeric>
#include <sstream>

namespace tally::testing {
namespace {

using Words = std::vector<std::string>;

// Slack for deciding that a value is whole and that a numerator is one, since roots and quotients
// come out of floating point with small errors. Finished readings are compared more loosely, with
// 1e-7.
constexpr double tolerance = 1e-9;

// Infinity and NaN are not whole, so a caller that has passed this test may round the value to an
// integer type, provided it also limits its size.
bool isWhole(double value) {
    return std::isfinite(value) && std::abs(value - std::round(value)) < tolerance;
}

// The grammatical cases a word group can stand in, so that Ukrainian numbers agree with the words that govern
// them ("сума двох", "два плюс три"). English words stand in any.
using Cases = unsigned;
// Each case is one bit, so a form shared by several cases carries several bits and agreement is a
// bitwise and: zero means the words cannot stand together. The order of these bits matters,
// because the table of Ukrainian number words shifts from one case to the next.
constexpr Cases direct = 1; // nominative, or the accusative that numbers share with it
constexpr Cases genitive = 2;
constexpr Cases dative = 4;
constexpr Cases instrumental = 8;
// Has every case bit set, so it agrees with whatever is asked for. English readings and words
// whose case does not matter carry it.
constexpr Cases anyCase = 0xFF;

// One way of reading the words from a position up to `end`.
struct Parse {
    // Index of the first word after the reading; a phrase is read in full only when this equals
    // the number of words.
    std::size_t end = 0;
    double value = 0;
    // It ends in an argument that further words could extend ("square root of nine"): another operation
    // after it would leave the listener guessing where that argument stops.
    bool openEnded = false;
    // Tells that a word such as "squared" closed the reading. Such a word could also be meant for
    // everything before it, so chains, lists and last arguments check this flag.
    bool endsWithPostfix = false;
    Cases cases = anyCase;
};
using Parses = std::vector<Parse>;

// One whole number read from a position. The same start can give several: "one hundred and five"
// yields 1, 100 and 105 with different ends, and the words that follow decide which of them can
// stay.
struct Count {
    std::size_t end = 0;
    long long value = 0;
    Cases cases = anyCase;
};
using Counts = std::vector<Count>;

using Values = std::vector<double>;
using Apply = std::function<std::optional<double>(const Values&)>;

// A pattern element: literal words ("a|b" for alternatives, a trailing "?" when it may be left out), or one
// of the marks below for a captured value; ":gen", ":inst" or ":dir" after a mark asks for that case.
constexpr std::string_view cardinalMark = "#num";
constexpr std::string_view ordinalMark = "#ord";
// Captures a packed value that holds the denominator and its grammatical number together; only
// agreeingDenominator takes it apart.
constexpr std::string_view denominatorMark = "#den";
constexpr std::string_view partMark = "#part"; // a word for one part of a whole: "half"
// Takes a single word worth less than ten, as after "point", where a longer number would not be
// one decimal place.
constexpr std::string_view digitMark = "#digit";
// Captures one operand together with its postfixes, but not a chain: "plus" and the like are never
// looked for inside an argument.
constexpr std::string_view operandMark = "#arg";
// Adds each item of the list to the captured values, so a construct with this mark gets as many
// values as the list has items.
constexpr std::string_view listMark = "#list";

// A phrase shape with the function that works it out. The captured values reach the function in
// the order of their marks in the pattern, so reordering marks changes what v[0] and v[1] mean.
// The function may return nothing, which drops this reading and leaves the others.
struct Construct {
    Words pattern;
    Apply apply;
    Cases cases = anyCase; // the case of a construct that does not open with a number
    // An operation after it could be heard inside it: in "the cosine of sixty degrees times two" the angle may
    // be a hundred and twenty degrees, as no case ending closes the angle in English.
    bool leavesOpen = false;
};

// An operation between two operands. Besides the four usual signs, '>' stands for "more than" and
// '<' for "less than", which subtracts the left operand from the right one.
struct Infix {
    Words words;
    char operation;
};

// Everything that differs between the languages; Reader itself holds no words of either. The
// function members must be set, because Reader calls them without checking.
struct Lexicon {
    std::vector<Infix> infixes;
    std::vector<Construct> primaries;
    std::vector<Construct> postfixes; // the operand they follow is the first captured value
    Words listJoiner;                 // the word before the last item of a list
    // Words that may stand before a primary, with the case they give it ("числа сім" is a genitive).
    std::map<std::string, Cases> fillers;
    // When set, a filler may stand only before a number or a single word and gives it its own
    // case; otherwise it is skipped and changes nothing.
    bool fillersOnlyBeforeNumbers = false;
    Cases chainCases = anyCase; // what the operands of "plus", "мінус" and the like stand in
    // Returns every number that can start at the given position, not just the longest, because a
    // shorter one may be what lets the rest of the phrase fit.
    std::function<Counts(const Words&, std::size_t)> cardinals;
    std::function<std::optional<int>(const std::string&)> ordinal;
    // Gives the packed form made by denominatorWord, not the bare denominator; the same holds for
    // part.
    std::function<std::optional<int>(const std::string&)> denominator;
    std::function<std::optional<int>(const std::string&)> part;
};

// Gives no reading for fractions, negative numbers and anything above 20. The loop starts at 2, so
// zero and one both give 1.
std::optional<double> factorial(double value) {
    if (!isWhole(value) || value < 0 || value > 20) {
        return std::nullopt;
    }
    double result = 1;
    for (int k = 2; k <= std::lround(value); ++k) {
        result *= k;
    }
    return result;
}

// Trial division up to the square root. For 2 and 3 the loop does not run at all, as 2 * 2 is
// already greater, and both count as prime.
bool isPrime(long long value) {
    if (value < 2) {
        return false;
    }
    for (long long d = 2; d * d <= value; ++d) {
        if (value % d == 0) {
            return false;
        }
    }
    return true;
}

// Counts from one, so index 1 is 2 and index 16 is 53. The loop has no end of its own; it stops
// because the index was checked to be between 1 and 1000. The short circuit makes found grow only
// on primes.
std::optional<double> nthPrime(double index) {
    if (!isWhole(index) || index < 1 || index > 1000) {
        return std::nullopt;
    }
    long long found = 0;
    for (long long candidate = 2;; ++candidate) {
        if (isPrime(candidate) && ++found == std::llround(index)) {
            return static_cast<double>(candidate);
        }
    }
}

// The gate from floating point to integers. The limit of 1e12 keeps the value far inside both the
// range of long long and the range where a double holds whole numbers exactly.
std::optional<long long> whole(double value) {
    if (!isWhole(value) || std::abs(value) > 1e12) {
        return std::nullopt;
    }
    return std::llround(value);
}

// Tries every number from 1 to n, so the work grows with n. For 12 it counts 1, 2, 3, 4, 6 and 12
// and gives 6.
std::optional<double> divisorCount(double value) {
    const auto n = whole(value);
    if (!n || *n < 1) {
        return std::nullopt;
    }
    double count = 0;
    for (long long d = 1; d <= *n; ++d) {
        count += *n % d == 0 ? 1 : 0;
    }
    return count;
}

// The digit functions below share this. Negative numbers are refused, as the minus sign would be
// taken for a digit; zero gives "0", so it has one digit.
std::optional<std::string> decimalDigits(double value) {
    const auto n = whole(value);
    if (!n || *n < 0) {
        return std::nullopt;
    }
    return std::to_string(*n);
}

// Starts from 0 because the gcd of 0 and n is n, so the first item goes in unchanged. A single
// item that is fractional, zero or negative voids the whole list.
std::optional<double> gcdOf(const Values& values) {
    long long result = 0;
    for (const double value : values) {
        const auto n = whole(value);
        if (!n || *n <= 0) {
            return std::nullopt;
        }
        result = std::gcd(result, *n);
    }
    return static_cast<double>(result);
}

// Starts from 1, which leaves the first item unchanged. For 12 and 15 the result goes 1, 12, 60.
std::optional<double> lcmOf(const Values& values) {
    long long result = 1;
    for (const double value : values) {
        const auto n = whole(value);
        if (!n || *n <= 0) {
            return std::nullopt;
        }
        result = std::lcm(result, *n);
    }
    return static_cast<double>(result);
}

// Turns an overflow or a NaN into "no reading". Functions that cannot return an optional
// themselves, such as the root lambdas, hand back NAN and rely on this.
std::optional<double> checked(double value) {
    return std::isfinite(value) ? std::optional<double>{value} : std::nullopt;
}

// Wraps a plain function of one number as a construct's function. It uses the last captured value,
// and the domain test, if there is one, runs before f. An empty inDomain means that any number is
// accepted.
Apply unary(std::function<double(double)> f, std::function<bool(double)> inDomain = nullptr) {
    return [f = std::move(f), inDomain = std::move(inDomain)](const Values& v) -> std::optional<double> {
        if (inDomain && !inDomain(v.back())) {
            return std::nullopt;
        }
        return checked(f(v.back()));
    };
}

bool notNegative(double x) {
    return x >= 0;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Sine and cosine of whole degrees are read exactly, so that "cosine of ninety degrees" is zero.
double cleaned(double value) {
    // The cosine of ninety degrees is computed as about 6e-17 and becomes 0, while one half for
    // sixty degrees is left alone. The slack is kept this narrow so that values merely close to a
    // whole number are not changed.
    return std::abs(value - std::round(value)) < 1e-12 ? std::round(value) : value;
}

// Works on the absolute value and puts the sign back, because pow gives NaN for a negative base
// with a fractional exponent: the cube root of -8 is found as 2 and returned as -2. Even roots of
// negative numbers and degrees that are fractional or below 2 give no reading.
std::optional<double> root(double degree, double radicand) {
    if (!isWhole(degree) || degree < 2 || (radicand < 0 && std::llround(degree) % 2 == 0)) {
        return std::nullopt;
    }
    const double magnitude = std::pow(std::abs(radicand), 1 / degree);
    const double rounded = std::round(magnitude);
    // Accepts the rounded root only if raising it to the degree gives the radicand back, so exact
    // roots come out whole and others, like the root of two, keep their fraction.
    const double result = std::abs(std::pow(rounded, degree) - std::abs(radicand)) < 1e-9 ? rounded : magnitude;
    return radicand < 0 ? -result : result;
}

// Zero to the power zero and zero to a negative power are refused here; a negative base with a
// fractional exponent gives NaN and is refused by checked.
std::optional<double> power(double base, double exponent) {
    if (base == 0 && exponent <= 0) {
        return std::nullopt;
    }
    return checked(std::pow(base, exponent));
}

// Base 1 is excluded because its logarithm is zero and would be divided by. The quotient of two
// logarithms can miss a whole number slightly, as with 1000 to base ten, so a result within 1e-12
// of one is rounded.
std::optional<double> logarithm(double value, double base) {
    if (value <= 0 || base <= 0 || base == 1) {
        return std::nullopt;
    }
    const double result = std::log(value) / std::log(base);
    return checked(std::abs(result - std::round(result)) < 1e-12 ? std::round(result) : result);
}

// Divides by the number of items without a check: a captured list has at least two, since lists
// only completes one after a joiner and a last item.
std::optional<double> mean(const Values& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes positive numbers only, and rounds results that are whole but for floating-point error: two
// and eight multiply to 16, whose square root is 4.
std::optional<double> geometricMean(const Values& values) {
    double product = 1;
    for (const double value : values) {
        if (value <= 0) {
            return std::nullopt;
        }
        product *= value;
    }
    const double result = std::pow(product, 1.0 / static_cast<double>(values.size()));
    return std::abs(result - std::round(result)) < 1e-9 ? std::round(result) : result;
}

std::optional<double> sum(const Values& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// "From ten to one" adds the same numbers as "from one to ten".
std::optional<double> consecutiveSum(const Values& v) {
    // Beyond this distance the phrase gives no reading.
    if (std::abs(v[1] - v[0]) > 100000) {
        return std::nullopt;
    }
    // Average of the ends times how many numbers there are. From ten to one that is 11 * (9 + 1) /
    // 2 = 55; the absolute difference makes the direction irrelevant. It holds for whole ends,
    // which is what the #num marks in its patterns capture.
    return (v[0] + v[1]) * (std::abs(v[1] - v[0]) + 1) / 2;
}

std::optional<double> sumOfSquares(const Values& values) {
    return std::accumulate(values.begin(), values.end(), 0.0, [](double total, double x) { return total + x * x; });
}

std::optional<double> product(const Values& values) {
    return std::accumulate(values.begin(), values.end(), 1.0, std::multiplies<>{});
}

// A zero divisor gives no reading, so infinity never gets into the values.
std::optional<double> ratio(const Values& v) {
    return v[1] == 0 ? std::nullopt : std::optional<double>{v[0] / v[1]};
}

std::optional<double> difference(const Values& v) {
    return v[0] - v[1];
}

std::optional<double> digitSum(const Values& v) {
    const auto digits = decimalDigits(v.back());
    if (!digits) {
        return std::nullopt;
    }
    double total = 0;
    for (const char c : *digits) {
        total += c - '0';
    }
    return total;
}

std::optional<double> digitCount(const Values& v) {
    const auto digits = decimalDigits(v.back());
    return digits ? std::optional<double>{static_cast<double>(digits->size())} : std::nullopt;
}

std::optional<double> lastDigit(const Values& v) {
    const auto digits = decimalDigits(v.back());
    return digits ? std::optional<double>{digits->back() - '0'} : std::nullopt;
}

std::optional<double> firstDigit(const Values& v) {
    const auto digits = decimalDigits(v.back());
    return digits ? std::optional<double>{digits->front() - '0'} : std::nullopt;
}

// Strictly below: the loop stops before n, so ten gives 2, 3, 5 and 7, four primes. The limit
// bounds the trial divisions done for each candidate.
std::optional<double> primesBelow(const Values& v) {
    const auto n = whole(v.back());
    if (!n || *n < 0 || *n > 100000) {
        return std::nullopt;
    }
    double count = 0;
    for (long long k = 2; k < *n; ++k) {
        count += isPrime(k) ? 1 : 0;
    }
    return count;
}

// A denominator word carries its grammatical number along with its value, so that "two half" and "one
// thirds" are not readings.
enum class Plurality { singular = 0, plural = 1, either = 2 };
// Packs the grammatical number above the denominator, so that both travel as one captured number.
// The denominator has to be smaller than this step to be unpacked again.
constexpr int pluralityStep = 1000;

// "Third" packs to 3, "thirds" to 1003 and "третини", which can be either, to 2003.
int denominatorWord(int value, Plurality plurality) {
    return value + pluralityStep * static_cast<int>(plurality);
}

// Unpacks a denominator and returns it only if it agrees with the numerator: one wants the
// singular, any other numerator the plural, and a word that can be either passes with both. So 2
// with 1003 gives 3, while 1 with 1003 gives nothing. A zero denominator is refused as well.
std::optional<double> agreeingDenominator(double numerator, double word) {
    const int encoded = static_cast<int>(word);
    const int value = encoded % pluralityStep;
    const auto plurality = static_cast<Plurality>(encoded / pluralityStep);
    const bool single = std::abs(numerator - 1) < tolerance;
    if (value == 0 || (single && plurality == Plurality::plural) || (!single && plurality == Plurality::singular)) {
        return std::nullopt;
    }
    return static_cast<double>(value);
}

// "The smallest divisor" is 1 for every number, which is why a listener takes it to mean the smallest one above
// 1; a phrase built on it has both readings.
std::optional<double> trivialDivisor(const Values& v) {
    const auto n = whole(v.back());
    return n && *n >= 1 ? std::optional<double>{1} : std::nullopt;
}

// Looks for the first divisor from 2 up to the square root and falls back to the number itself,
// which is then prime. One has no divisor above 1 and gives no reading.
std::optional<double> leastProperDivisor(const Values& v) {
    const auto n = whole(v.back());
    if (!n || *n < 2) {
        return std::nullopt;
    }
    for (long long d = 2; d * d <= *n; ++d) {
        if (*n % d == 0) {
            return static_cast<double>(d);
        }
    }
    return static_cast<double>(*n);
}

std::optional<double> fraction(const Values& v) {
    const auto den = agreeingDenominator(v[0], v[1]);
    return den ? std::optional<double>{v[0] / *den} : std::nullopt;
}

// The values are the numerator, the packed denominator and the whole: "three quarters of twelve"
// is 3 / 4 * 12 = 9.
std::optional<double> fractionOf(const Values& v) {
    const auto den = agreeingDenominator(v[0], v[1]);
    return den ? std::optional<double>{v[0] / *den * v[2]} : std::nullopt;
}

// For phrases without a numerator. It is taken as one, so a plural word does not agree and "a
// thirds of" is no reading. The packed word comes first and the whole second.
std::optional<double> unitFractionOf(const Values& v) {
    const auto den = agreeingDenominator(1, v[0]);
    return den ? std::optional<double>{v[1] / *den} : std::nullopt;
}

// The values are the whole part, the numerator and the packed denominator: two whole and five
// tenths is 2 + 5 / 10. The denominator must agree with the numerator, not with the whole part.
std::optional<double> decimalFraction(const Values& v) {
    const auto den = agreeingDenominator(v[1], v[2]);
    return den ? std::optional<double>{v[0] + v[1] / *den} : std::nullopt;
}

// After a numerator in the genitive the noun of a part takes its genitive plural: "двох третин", not "двох
// третини", which agrees with "дві" alone.
bool genitiveAgrees(const Values& v) {
    const int encoded = static_cast<int>(v[1]);
    // A numerator of one passes here with any form. For the others the ambiguous form, "either",
    // is refused, which keeps "третин" and drops "третини"; fraction then checks singular and
    // plural as usual.
    return std::abs(v[0] - 1) < tolerance || static_cast<Plurality>(encoded / pluralityStep) != Plurality::either;
}

std::optional<double> genitiveFraction(const Values& v) {
    return genitiveAgrees(v) ? fraction(v) : std::nullopt;
}

std::optional<double> genitiveFractionOf(const Values& v) {
    return genitiveAgrees(v) ? fractionOf(v) : std::nullopt;
}

std::optional<double> percentOf(const Values& v) {
    return v[0] / 100 * v[1];
}

// The first n odd numbers add up to n squared.
std::optional<double> oddSum(double count) {
    if (!isWhole(count) || count < 1 || count > 1000) {
        return std::nullopt;
    }
    double total = 0;
    for (int k = 1; k <= std::lround(count); ++k) {
        // The k-th odd number is 2k - 1, so a count of seven adds 1 to 13 and gives 49.
        total += 2 * k - 1;
    }
    return total;
}

std::optional<double> triangular(double index) {
    return isWhole(index) && index >= 1 ? std::optional<double>{index * (index + 1) / 2} : std::nullopt;
}

// "The number of halves in one": a plural part word, worth how many of it make a whole.
std::optional<double> wholeInParts(const Values& v) {
    // Agreement is tested against a numerator of two, so that only a word that can be plural
    // passes: "halves" gives 2 and "half" gives nothing.
    const auto den = agreeingDenominator(2, v[0]);
    return den ? std::optional<double>{*den} : std::nullopt;
}

// A negative dividend is refused because % would carry its sign into the result; a divisor below
// one is refused too, which also keeps zero out of the division.
std::optional<double> remainder(const Values& v) {
    const auto dividend = whole(v[0]);
    const auto divisor = whole(v[1]);
    if (!dividend || !divisor || *dividend < 0 || *divisor < 1) {
        return std::nullopt;
    }
    return static_cast<double>(*dividend % *divisor);
}

// "Between" alone reads inclusively to many, so only "strictly between" is read: it holds two alone between one
// and three. The Ukrainian "між" is strict by itself.
std::optional<double> wholeNumbersBetween(const Values& v) {
    // Between one and three that is 2 - 1 = 1. Equal ends would give -1, which max turns into
    // zero.
    return std::max(0.0, std::abs(v[1] - v[0]) - 1);
}

// The first value is how many are chosen, the second out of how many. Choosing more than there are
// gives no reading rather than zero.
std::optional<double> choose(const Values& v) {
    const auto k = whole(v[0]);
    const auto n = whole(v[1]);
    if (!k || !n || *k < 0 || *n < *k || *n > 60) {
        return std::nullopt;
    }
    double result = 1;
    for (long long i = 1; i <= *k; ++i) {
        // Each step gives a smaller binomial coefficient, so the division comes out whole: for two
        // of three the result goes 1 * 2 / 1 = 2, then 2 * 3 / 2 = 3. Multiplying before dividing
        // is what keeps it so.
        result = result * static_cast<double>(*n - *k + i) / static_cast<double>(i);
    }
    return std::round(result);
}

// A set of n elements has 2 to the power n subsets, so the empty set has one. ldexp makes the
// power of two exactly.
std::optional<double> subsets(const Values& v) {
    const auto n = whole(v[0]);
    return n && *n >= 0 && *n < 60 ? std::optional<double>{std::ldexp(1.0, static_cast<int>(*n))} : std::nullopt;
}

// Every positive number has two square roots, its own and the negative one; zero has one.
std::optional<double> squareRootCount(const Values& v) {
    // A negative number gives no reading at all, rather than a count of zero.
    if (v.back() < 0) {
        return std::nullopt;
    }
    return v.back() == 0 ? 1 : 2;
}

std::optional<double> binaryDigitCount(const Values& v) {
    const auto n = whole(v[0]);
    if (!n || *n < 0) {
        return std::nullopt;
    }
    double count = 1;
    // The count starts at one, so zero and one have a single digit. Eight is halved to 4, 2 and 1,
    // which adds three and gives 4.
    for (long long rest = *n; rest > 1; rest /= 2) {
        ++count;
    }
    return count;
}

// From each corner go sides - 3 diagonals, and each is met twice: a hexagon has 6 * 3 / 2 = 9 and
// a triangle none.
double diagonals(double sides) {
    return sides * (sides - 3) / 2;
}

// Ignores whatever was captured; for patterns that name one fixed value.
Apply constant(double value) {
    return [value](const Values&) { return std::optional<double>{value}; };
}

Apply sine(bool inDegrees) {
    return unary([inDegrees](double x) { return cleaned(std::sin(inDegrees ? radians(x) : x)); });
}

Apply cosine(bool inDegrees) {
    return unary([inDegrees](double x) { return cleaned(std::cos(inDegrees ? radians(x) : x)); });
}

Apply tangent(bool inDegrees) {
    return [inDegrees](const Values& v) -> std::optional<double> {
        const double angle = inDegrees ? radians(v.back()) : v.back();
        // At ninety degrees the computed cosine is tiny but not zero, so the missing tangent is
        // recognised by a threshold. Without it the result would be a huge finite number.
        if (std::abs(std::cos(angle)) < 1e-12) {
            return std::nullopt;
        }
        return cleaned(std::tan(angle));
    };
}

// "primes|prime" gives both words and "number?" gives "number". The question mark is only removed
// here; whether the word may be left out is for the caller to decide.
std::vector<std::string> alternativesOf(const std::string& element) {
    std::vector<std::string> result;
    std::string text = element;
    if (!text.empty() && text.back() == '?') {
        text.pop_back();
    }
    std::stringstream stream{text};
    std::string item;
    while (std::getline(stream, item, '|')) {
        result.push_back(item);
    }
    return result;
}

// "#arg:gen" becomes "#arg" with the genitive. Literal words and marks without a colon come back
// unchanged and accept any case. A suffix other than "gen" or "inst" means direct.
std::pair<std::string, Cases> splitMark(const std::string& element) {
    const auto colon = element.find(':');
    if (element.empty() || element[0] != '#' || colon == std::string::npos) {
        return {element, anyCase};
    }
    const std::string wanted = element.substr(colon + 1);
    return {element.substr(0, colon), wanted == "gen" ? genitive : wanted == "inst" ? instrumental : direct};
}

// Finds every value a phrase can have by trying all the ways its words fit the lexicon. A chain is
// made of operands, an operand is a primary with postfixes, and a primary's pattern may ask for
// operands again further on. It holds references, so the words and the lexicon must outlive it,
// and the cache ties one Reader to one phrase.
class Reader {
public:
    Reader(const Words& words, const Lexicon& lexicon) : words{words}, lexicon{lexicon} {}

    PhraseReading read() {
        PhraseReading reading;
        for (const double value : chains(0)) {
            // Different groupings may come to the same value. Such values count once, so the
            // phrase stays unique; only readings that disagree make it ambiguous.
            const bool known = std::any_of(reading.values.begin(), reading.values.end(),
                                           [value](double v) { return std::abs(v - value) < 1e-7; });
            if (!known) {
                reading.values.push_back(value);
            }
        }
        return reading;
    }

private:
    // One way a pattern fits the words, with the values its marks captured in order. The flags
    // describe how the match ends, and the cases are those of the number it opens with, if it
    // does.
    struct Match {
        std::size_t end = 0;
        Values captured;
        bool openEnded = false;
        bool endsWithPostfix = false;
        Cases cases = anyCase;
    };

    // Operands with the operations between them: operations[k] stands between operands k and k +
    // 1, so there is always one operation fewer. postfixed runs parallel to operands.
    struct Chain {
        std::size_t end = 0;
        Values operands;
        std::string operations;
        std::vector<bool> postfixed;
    };

    // Positions past the last word answer false, so callers may ask without checking the length.
    bool wordIs(std::size_t at, const std::string& element) const {
        if (at >= words.size()) {
            return false;
        }
        const auto choices = alternativesOf(element);
        return std::find(choices.begin(), choices.end(), words[at]) != choices.end();
    }

    // Matches the words one after another and returns the position behind them. A word marked "?"
    // that is not there is skipped without moving on.
    std::optional<std::size_t> literals(std::size_t at, const Words& pattern) const {
        for (const auto& element : pattern) {
            if (wordIs(at, element)) {
                ++at;
            } else if (element.back() != '?') {
                return std::nullopt;
            }
        }
        return at;
    }

    // Every chain of operands and infix operations that starts at `at` and ends at the last word, worked
    // out by the usual rules; those whose grouping a listener would have to guess are left out.
    Values chains(std::size_t at) {
        std::vector<Chain> found;
        for (const auto& first : operands(at)) {
            // The first operand must stand in the case that operands of a chain take. In Ukrainian
            // this is direct, so a bare genitive is no full reading.
            if ((first.cases & lexicon.chainCases) == 0) {
                continue;
            }
            extend(Chain{first.end, {first.value}, "", {first.endsWithPostfix}}, first.openEnded, found);
        }
        Values values;
        for (const auto& chain : found) {
            // extend also records chains that stop in the middle of the phrase. They are dropped
            // here, so a phrase with words left over gets no value from them.
            if (chain.end != words.size()) {
                continue;
            }
            // evaluate gives nothing when the grouping is unclear, and the other chains are still
            // tried.
            if (const auto value = evaluate(chain)) {
                values.push_back(*value);
            }
        }
        return values;
    }

    // Records the chain as it stands, then tries to lengthen it with each infix and each operand
    // that can follow. The recursion ends because every step uses up at least one word.
    void extend(const Chain& chain, bool lastIsOpen, std::vector<Chain>& found) {
        found.push_back(chain);
        // An open-ended operand may end the chain but not be followed by another operation. That
        // is why "the square root of nine plus one" has no reading: the plus could belong inside
        // or outside the root.
        if (lastIsOpen) {
            return;
        }
        for (const auto& infix : lexicon.infixes) {
            const auto next = literals(chain.end, infix.words);
            if (!next) {
                continue;
            }
            for (const auto& operand : operands(*next)) {
                if ((operand.cases & lexicon.chainCases) == 0) {
                    continue;
                }
                // Each branch works on its own copy, so one alternative leaves no operands behind
                // for the next.
                Chain longer = chain;
                longer.end = operand.end;
                longer.operands.push_back(operand.value);
                longer.operations.push_back(infix.operation);
                longer.postfixed.push_back(operand.endsWithPostfix);
                extend(longer, operand.openEnded, found);
            }
        }
    }

    // Works out a chain only when listeners would agree on its grouping. The checks come first and
    // rule out mixed precedence, so the loop at the end can simply go from left to right.
    static std::optional<double> evaluate(const Chain& chain) {
        const std::string& ops = chain.operations;
        // A single operand needs none of the checks, not even the one on postfixes: "four squared"
        // is 16.
        if (ops.empty()) {
            return chain.operands[0];
        }
        const bool additive = ops.find_first_of("*/") == std::string::npos;
        const bool multiplicative = ops.find_first_of("+-<>") == std::string::npos;
        // "Two plus three times four" mixes both kinds of operation and could be 14 or 20, so it
        // has no reading.
        if (!additive && !multiplicative) {
            return std::nullopt;
        }
        const bool alone = ops.size() == 1;
        // Division, "more than" and "less than" are read only as the sole operation. "Twelve
        // divided by three times two" could be 8 or 2.
        if (!alone && ops.find_first_of("/<>") != std::string::npos) {
            return std::nullopt;
        }
        // A minus may stand only in the last place: "two plus six minus three" is fine, while in
        // "ten minus three minus two" the first minus is followed by more.
        if (ops.find('-') != std::string::npos && ops.find('-') != ops.size() - 1) {
            return std::nullopt;
        }
        // A postfix that ends the chain may take everything before it: "three squared minus two cubed" can be
        // nine minus two, cubed. One inside the chain is safe only when the first operand carries one too.
        if (chain.postfixed.back()) {
            return std::nullopt;
        }
        // In "two plus three squared plus one" the square could cover "two plus three", so it is
        // refused. In "three squared plus two squared plus one" the first operand is squared too,
        // and it reads as 14.
        for (std::size_t k = 1; k < chain.postfixed.size(); ++k) {
            if (chain.postfixed[k] && !chain.postfixed[0]) {
                return std::nullopt;
            }
        }
        double result = chain.operands[0];
        for (std::size_t k = 0; k < ops.size(); ++k) {
            const double right = chain.operands[k + 1];
            switch (ops[k]) {
            case '+':
            case '>':
                result += right;
                break;
            case '-':
                result -= right;
                break;
            case '<':
                // Only the "less than" of a chain of one operation gets here: "three less than
                // ten" starts with 3 and becomes 10 - 3 = 7.
                result = right - result;
                break;
            case '*':
                result *= right;
                break;
            case '/':
                // A division by zero drops the chain.
                if (right == 0) {
                    return std::nullopt;
                }
                result /= right;
                break;
            default:
                return std::nullopt;
            }
        }
        return result;
    }

    // Every operand that starts at a position, worked out once and kept, since many patterns ask
    // for the same position. Primaries must not open with #arg or #list: they would ask for the
    // operands of the same position before they are stored and never finish.
    const Parses& operands(std::size_t at) {
        if (const auto known = operandCache.find(at); known != operandCache.end()) {
            return known->second;
        }
        Parses result;
        for (const auto& primary : primaries(at)) {
            addWithPostfixes(primary, result);
        }
        // Returning a reference into the map is sound because std::map keeps its elements in place
        // when others are added, and callers loop over the result while nested calls fill in
        // further positions.
        return operandCache[at] = std::move(result);
    }

    // Adds the reading as it is and then with each postfix that follows, again and again, so "two
    // squared cubed" is covered as well. The bare reading has to stay, as the next words may
    // belong to something else.
    void addWithPostfixes(const Parse& parse, Parses& result) {
        result.push_back(parse);
        // No postfix after an open end: in "the square root of nine squared" the square could be
        // of the nine or of the root.
        if (parse.openEnded) {
            return;
        }
        for (const auto& postfix : lexicon.postfixes) {
            // The operand's value is handed in as already captured, so in a postfix's function
            // v[0] is the operand and v[1] the first value of the pattern itself, such as the
            // exponent.
            for (const auto& match : matches(postfix.pattern, 0, parse.end, {parse.value})) {
                if (const auto value = postfix.apply(match.captured)) {
                    // The result keeps the case of the operand, because a postfix does not change
                    // what the words before it agree with.
                    addWithPostfixes(Parse{match.end, *value, match.openEnded, true, parse.cases}, result);
                }
            }
        }
    }

    // Collects readings from three sources: a filler word with a primary after it, the numbers of
    // the language, and the constructs of the lexicon. They are simply added up, and later steps
    // sort out those that do not fit.
    Parses primaries(std::size_t at) {
        Parses result;
        if (at >= words.size()) {
            return result;
        }
        if (const auto filler = lexicon.fillers.find(words[at]); filler != lexicon.fillers.end()) {
            for (auto parse : primaries(at + 1)) {
                if (!lexicon.fillersOnlyBeforeNumbers) {
                    result.push_back(parse);
                } else if ((parse.end == at + 2 || isCardinalSpan(at + 1, parse)) && (parse.cases & direct) != 0) {
                    // The reading takes the filler's case, so "числа сім" can stand where a
                    // genitive is asked for although "сім" alone cannot.
                    parse.cases = filler->second;
                    result.push_back(parse);
                }
            }
        }
        for (const auto& count : lexicon.cardinals(words, at)) {
            result.push_back(Parse{count.end, static_cast<double>(count.value), false, false, count.cases});
        }
        for (const auto& construct : lexicon.primaries) {
            for (const auto& match : matches(construct.pattern, 0, at, {})) {
                if (const auto value = construct.apply(match.captured)) {
                    // The case is what the opening number and the construct have in common.
                    // leavesOpen is needed for patterns ending in a literal word such as
                    // "degrees", which would otherwise count as closed.
                    result.push_back(Parse{match.end, *value, match.openEnded || construct.leavesOpen, false,
                                           match.cases & construct.cases});
                }
            }
        }
        return result;
    }

    // Tells whether the reading covers exactly the words of some number starting there, whatever
    // its value.
    bool isCardinalSpan(std::size_t at, const Parse& parse) const {
        const auto counts = lexicon.cardinals(words, at);
        return std::any_of(counts.begin(), counts.end(), [&](const Count& c) { return c.end == parse.end; });
    }

    // Fits the pattern from the given element on and returns every way it can be done. Each branch
    // adds its captured values and calls itself for the next element; a word or mark that does not
    // fit contributes nothing, so an empty result means no match.
    std::vector<Match> matches(const Words& pattern, std::size_t element, std::size_t at, const Values& captured) {
        if (element == pattern.size()) {
            return {Match{at, captured}};
        }
        const auto [mark, required] = splitMark(pattern[element]);
        // How a match ends depends on its last element alone, so the flags are set only there.
        const bool last = element + 1 == pattern.size();
        std::vector<Match> result;
        // A construct that opens with a number stands in that number's case ("однієї другої" is a genitive).
        const auto continueWith = [&](std::size_t end, const Values& more, bool open, bool postfix,
                                      Cases cases = anyCase) {
            Values next = captured;
            next.insert(next.end(), more.begin(), more.end());
            for (auto match : matches(pattern, element + 1, end, next)) {
                // The match created at the end of the recursion has no flags yet. The last element
                // fills them in, and the elements before it pass them through.
                if (last) {
                    match.openEnded = open;
                    match.endsWithPostfix = postfix;
                }
                // Set on the way back and only at the first element, so a number later in the
                // pattern cannot decide the case of the whole.
                if (element == 0) {
                    match.cases = cases;
                }
                result.push_back(std::move(match));
            }
        };
        if (mark == cardinalMark) {
            for (const auto& count : lexicon.cardinals(words, at)) {
                // A number is used only in a case the mark allows: with "#num:gen" the word "двох"
                // fits and "два" does not.
                if ((count.cases & required) != 0) {
                    // A number at the end of a pattern counts as open, as in "cosine of sixty",
                    // where further words could still belong to it.
                    continueWith(count.end, {static_cast<double>(count.value)}, true, false, count.cases);
                }
            }
        } else if (mark == digitMark) {
            for (const auto& count : lexicon.cardinals(words, at)) {
                // Both conditions are needed: one word alone could still be "twelve" or
                // "forty-two".
                if (count.end == at + 1 && count.value < 10) {
                    continueWith(count.end, {static_cast<double>(count.value)}, false, false);
                }
            }
        } else if (mark == ordinalMark || mark == denominatorMark || mark == partMark) {
            // These three marks each read a single word and differ only in the function of the
            // lexicon they ask. What they capture is closed, as no further word can lengthen it.
            const auto& reader = mark == ordinalMark       ? lexicon.ordinal
                                 : mark == denominatorMark ? lexicon.denominator
                                                           : lexicon.part;
            if (at < words.size()) {
                if (const auto value = reader(words[at])) {
                    continueWith(at + 1, {static_cast<double>(*value)}, false, false);
                }
            }
        } else if (mark == operandMark) {
            for (const auto& operand : operands(at)) {
                // An argument at the end of a pattern may not carry a postfix, as it could belong
                // to the whole construct. In the middle it may, because the next literal word
                // closes it.
                if ((last && operand.endsWithPostfix) || (operand.cases & required) == 0) {
                    continue;
                }
                continueWith(operand.end, {operand.value}, true, false);
            }
        } else if (mark == listMark) {
            for (const auto& list : lists(at, required)) {
                // The items are spread into the captured values, and the list is open at its end
                // just like a single argument.
                continueWith(list.end, list.captured, true, false);
            }
        } else {
            if (wordIs(at, mark)) {
                continueWith(at + 1, {}, false, false);
            }
            // For an optional word both ways are tried, with the word and without it, since either
            // may let the rest of the pattern fit.
            if (mark.back() == '?') {
                for (auto match : matches(pattern, element + 1, at, captured)) {
                    result.push_back(std::move(match));
                }
            }
        }
        return result;
    }

    // "A and B", "A B and C", "A B C and D": the items before the joiner must not be open-ended, or the
    // listener could not tell where one stops. Nor may a fraction run straight into a number: without the
    // comma, "one half two thirds" is heard as one quantity.
    std::vector<Match> lists(std::size_t at, Cases required) {
        std::vector<Match> result;
        // Goes through the items before the joiner, with the items found so far passed along by
        // value. It is a std::function because it has to call itself.
        std::function<void(std::size_t, const Values&)> more = [&](std::size_t from, const Values& items) {
            // Allows at most four items before the joiner, so a list has at most five.
            if (items.size() >= 4) {
                return;
            }
            for (const auto& item : operands(from)) {
                if ((item.cases & required) == 0) {
                    continue;
                }
                Values withItem = items;
                withItem.push_back(item.value);
                if (const auto joined = literals(item.end, lexicon.listJoiner); joined && !item.openEnded) {
                    for (const auto& lastItem : operands(*joined)) {
                        // "The sum of two and three squared" could be 11 or 25, so the last item
                        // may not end in a postfix. Items before the joiner may, as the joiner
                        // closes them.
                        if (lastItem.endsWithPostfix || (lastItem.cases & required) == 0) {
                            continue;
                        }
                        Values all = withItem;
                        all.push_back(lastItem.value);
                        result.push_back(Match{lastItem.end, all, true, false});
                    }
                }
                // Goes on without a joiner, which is how "four five and six" gets its three items.
                // Where two neighbouring words also form one number, both the split and the joined
                // reading are found.
                if (!item.openEnded && !fractionMeetsNumber(item.end)) {
                    more(item.end, withItem);
                }
            }
        };
        more(at, {});
        return result;
    }

    // Looks at the word just before the position and at the number starting there, so "one half
    // two thirds" is stopped between "half" and "two". The check for zero protects the look back.
    bool fractionMeetsNumber(std::size_t at) const {
        return at > 0 && at < words.size() && lexicon.denominator(words[at - 1]).has_value() &&
               !lexicon.cardinals(words, at).empty();
    }

    const Words& words;
    const Lexicon& lexicon;
    // Keyed by the index of the first word. It is valid only for the words this Reader was made
    // with.
    std::map<std::size_t, Parses> operandCache;
};

// English -------------------------------------------------------------------------------------------------

const std::vector<std::string> englishUnits{
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The index t stands for 20 + 10t, which the functions below use to turn a match into a value.
const std::vector<std::string> englishTens{"twenty", "thirty",  "forty",  "fifty",
                                           "sixty",  "seventy", "eighty", "ninety"};
// Index k holds the ordinal k + 1. These twelve do not all follow a rule; the ones from thirteenth
// on are built from the cardinal words.
const std::vector<std::string> englishOrdinals{"first",   "second", "third", "fourth", "fifth",    "sixth",
                                               "seventh", "eighth", "ninth", "tenth",  "eleventh", "twelfth"};

// Reads one word, so compound numbers need their hyphen: "forty-two" matches the prefix "forty-"
// at t = 2 and the unit "two", giving 20 + 20 + 2 = 42. The units start at one, so "forty-zero" is
// no number.
std::optional<int> englishBelowHundred(const std::string& word) {
    for (int k = 0; k < 20; ++k) {
        if (word == englishUnits[k]) {
            return k;
        }
    }
    for (int t = 0; t < 8; ++t) {
        if (word == englishTens[t]) {
            return 20 + 10 * t;
        }
        const std::string prefix = englishTens[t] + "-";
        if (word.starts_with(prefix)) {
            const std::string unit = word.substr(prefix.size());
            for (int u = 1; u < 10; ++u) {
                if (unit == englishUnits[u]) {
                    return 20 + 10 * t + u;
                }
            }
        }
    }
    return std::nullopt;
}

// Returns each number that can be read here, from the bare first word on. After the hundreds the
// rest must follow an "and": in "one hundred five" only 1 and 100 are found.
Counts englishBelowThousand(const Words& words, std::size_t at, bool allowZero) {
    Counts result;
    // Past the end this gives an empty word, which matches no number, so the look-ahead of up to
    // three words needs no checks.
    const auto word = [&](std::size_t k) { return k < words.size() ? words[k] : std::string{}; };
    const auto small = englishBelowHundred(word(at));
    if (!small || (*small == 0 && !allowZero)) {
        return result;
    }
    result.push_back({at + 1, *small});
    // Only one to nine can count hundreds, so "twelve hundred" stays a twelve with a word left
    // over.
    if (*small >= 1 && *small <= 9 && word(at + 1) == "hundred") {
        const long long hundreds = *small * 100LL;
        result.push_back({at + 2, hundreds});
        if (word(at + 2) == "and") {
            if (const auto rest = englishBelowHundred(word(at + 3)); rest && *rest > 0) {
                result.push_back({at + 4, hundreds + *rest});
            }
        }
    }
    return result;
}

Counts englishCardinals(const Words& words, std::size_t at) {
    Counts result = englishBelowThousand(words, at, true);
    // A copy, because the loop adds to result and would otherwise invalidate its own iterators.
    const Counts firsts = result;
    for (const auto& first : firsts) {
        // Zero thousands is not said, and a thousand needs its multiplier right before it.
        if (first.value == 0 || first.end >= words.size() || words[first.end] != "thousand") {
            continue;
        }
        const long long thousands = first.value * 1000;
        result.push_back({first.end + 1, thousands});
        // "Two thousand five hundred" gives 2, 2000, 2005 and 2500; only the last one uses up the
        // phrase. Zero is not allowed after the thousands.
        for (const auto& rest : englishBelowThousand(words, first.end + 1, false)) {
            result.push_back({rest.end, thousands + rest.value});
        }
    }
    return result;
}

// Reads one ordinal word in three groups: the listed ones up to twelfth, the teens as the cardinal
// plus "th", and the tens with or without a hyphenated unit.
std::optional<int> englishOrdinal(const std::string& word) {
    if (word == "zero" || word == "zeroth") {
        return 0;
    }
    for (int k = 0; k < 12; ++k) {
        if (word == englishOrdinals[k]) {
            return k + 1;
        }
    }
    for (int k = 13; k < 20; ++k) {
        if (word == englishUnits[k] + "th") {
            return k;
        }
    }
    for (int t = 0; t < 8; ++t) {
        const std::string& tens = englishTens[t];
        // "twenty" loses its "y" and gains "ieth".
        if (word == tens.substr(0, tens.size() - 1) + "ieth") {
            return 20 + 10 * t;
        }
        const std::string prefix = tens + "-";
        if (word.starts_with(prefix)) {
            const std::string unit = word.substr(prefix.size());
            for (int u = 0; u < 9; ++u) {
                if (unit == englishOrdinals[u]) {
                    // The list of ordinals starts at first, so the unit is u + 1: "twenty-first"
                    // is 20 + 0 + 0 + 1.
                    return 20 + 10 * t + u + 1;
                }
            }
        }
    }
    return std::nullopt;
}

// "Half" and "quarter" are words of their own, the others are ordinals with an "s" in the plural:
// "thirds" is cut to "third" and packed as 1003. Values below three are refused, so "second" is
// never a denominator.
std::optional<int> englishDenominator(const std::string& word) {
    if (word == "half" || word == "halves") {
        return denominatorWord(2, word == "half" ? Plurality::singular : Plurality::plural);
    }
    const bool plural = word.ends_with("s");
    const std::string singular = plural ? word.substr(0, word.size() - 1) : word;
    const auto value = singular == "quarter" ? std::optional<int>{4} : englishOrdinal(singular);
    if (value && *value >= 3) {
        return denominatorWord(*value, plural ? Plurality::plural : Plurality::singular);
    }
    return std::nullopt;
}

// Fills in the English words. The order of the entries has no effect on the result, as Reader
// tries every entry and keeps all values; entries that share a pattern add a reading each.
Lexicon makeEnglish() {
    Lexicon lexicon;
    lexicon.infixes = {{{"plus"}, '+'},          {{"minus"}, '-'}, {{"times"}, '*'},        {{"multiplied", "by"}, '*'},
                       {{"divided", "by"}, '/'}, {{"over"}, '/'},  {{"more", "than"}, '>'}, {{"less", "than"}, '<'}};
    lexicon.listJoiner = {"and"};
    // "The" may stand before any primary and changes nothing about it.
    lexicon.fillers = {{"the", anyCase}};
    lexicon.cardinals = englishCardinals;
    lexicon.ordinal = englishOrdinal;
    lexicon.denominator = englishDenominator;
    lexicon.part = [](const std::string& word) {
        return word == "half" ? std::optional<int>{denominatorWord(2, Plurality::singular)} : std::nullopt;
    };
    // In these functions v[0] is the operand before the postfix, so the exponent is v[1].
    lexicon.postfixes = {
        {{"squared"}, [](const Values& v) { return checked(v[0] * v[0]); }},
        {{"cubed"}, [](const Values& v) { return checked(v[0] * v[0] * v[0]); }},
        {{"factorial"}, [](const Values& v) { return factorial(v[0]); }},
        {{"to", "the", "#ord", "power"}, [](const Values& v) { return power(v[0], v[1]); }},
        {{"to", "the", "power", "of", "#num"}, [](const Values& v) { return power(v[0], v[1]); }},
    };
    // A new entry has to begin with a word or a number mark and to list its marks in the order its
    // function expects. "Logarithm of eight to base two" captures the number first, while "base
    // two logarithm of eight" captures the base first, hence the swapped arguments.
    lexicon.primaries = {
        {{"e"}, constant(std::numbers::e)},
        {{"#num", "point", "#digit"}, [](const Values& v) { return std::optional<double>{v[0] + v[1] / 10}; }},
        {{"#num", "#den"}, fraction},
        {{"#num", "#den", "of", "#arg"}, fractionOf},
        {{"a", "#den", "of", "#arg"}, unitFractionOf},
        {{"#part", "of", "#arg"}, unitFractionOf},
        {{"#num", "percent", "of", "#arg"}, percentOf},
        {{"#ord", "prime", "number?"}, [](const Values& v) { return nthPrime(v[0]); }},
        {{"smallest", "prime", "number?"}, constant(2)},
        {{"smallest", "odd", "prime", "number?"}, constant(3)},
        {{"only", "even", "prime", "number?"}, constant(2)},
        {{"number", "of", "even", "primes|prime"}, constant(1)},
        {{"square", "root", "of", "#arg"}, unary([](double x) { return root(2, x).value_or(NAN); }, notNegative)},
        {{"cube", "root", "of", "#arg"}, unary([](double x) { return root(3, x).value_or(NAN); })},
        {{"#ord", "root", "of", "#arg"}, [](const Values& v) { return root(v[0], v[1]); }},
        {{"square", "of", "#arg"}, unary([](double x) { return x * x; })},
        {{"cube", "of", "#arg"}, unary([](double x) { return x * x * x; })},
        {{"twice", "#arg"}, unary([](double x) { return 2 * x; })},
        {{"factorial", "of", "#arg"}, [](const Values& v) { return factorial(v.back()); }},
        {{"negative", "#arg"}, unary([](double x) { return -x; })},
        {{"cosine", "of", "#num", "degrees|degree"}, cosine(true), anyCase, true},
        {{"sine", "of", "#num", "degrees|degree"}, sine(true), anyCase, true},
        {{"tangent", "of", "#num", "degrees|degree"}, tangent(true), anyCase, true},
        {{"cosine", "of", "#num"}, cosine(false)},
        {{"sine", "of", "#num"}, sine(false)},
        {{"tangent", "of", "#num"}, tangent(false)},
        {{"natural", "logarithm", "of", "#arg"}, [](const Values& v) { return logarithm(v.back(), std::numbers::e); }},
        {{"binary", "logarithm", "of", "#arg"}, [](const Values& v) { return logarithm(v.back(), 2); }},
        {{"common", "logarithm", "of", "#arg"}, [](const Values& v) { return logarithm(v.back(), 10); }},
        {{"logarithm", "of", "#arg", "to", "the?", "base", "#arg"},
         [](const Values& v) { return logarithm(v[0], v[1]); }},
        {{"base", "#num", "logarithm", "of", "#arg"}, [](const Values& v) { return logarithm(v[1], v[0]); }},
        {{"sum", "of", "#list"}, sum},
        {{"sum", "of", "the", "squares", "of", "#list"}, sumOfSquares},
        {{"product", "of", "#list"}, product},
        {{"sum", "of", "the|all", "numbers", "from", "#num", "to", "#num"}, consecutiveSum},
        {{"difference", "of|between", "#arg", "and", "#arg"}, difference},
        {{"quotient", "of", "#arg", "and", "#arg"}, ratio},
        {{"ratio", "of", "#arg", "to", "#arg"}, ratio},
        {{"greatest", "common", "divisor", "of", "#list"}, gcdOf},
        {{"highest", "common", "factor", "of", "#list"}, gcdOf},
        {{"least|lowest", "common", "multiple", "of", "#list"}, lcmOf},
        {{"arithmetic", "mean", "of", "#list"}, mean},
        {{"average", "of", "#list"}, mean},
        {{"geometric", "mean", "of", "#list"}, geometricMean},
        {{"sum", "of", "the", "digits", "of", "#arg"}, digitSum},
        {{"number", "of", "digits", "in|of", "#arg"}, digitCount},
        {{"last", "digit", "of", "#arg"}, lastDigit},
        {{"first", "digit", "of", "#arg"}, firstDigit},
        {{"number", "of", "divisors", "of", "#arg"}, [](const Values& v) { return divisorCount(v.back()); }},
        {{"smallest", "divisor", "of", "#arg"}, trivialDivisor},
        {{"smallest", "divisor", "of", "#arg"}, leastProperDivisor},
        {{"number", "of", "primes", "below|under", "#arg"}, primesBelow},
        {{"a", "dozen"}, constant(12)},
        {{"#num", "and", "a", "half"}, [](const Values& v) { return std::optional<double>{v[0] + 0.5}; }},
        {{"a", "#den"},
         [](const Values& v) {
             // Reuses unitFractionOf with a whole of one, so "a third" is 1 / 3 and "a thirds" is
             // refused by the same agreement.
             return unitFractionOf({v[0], 1});
         }},
        {{"pi"}, constant(std::numbers::pi)},
        {{"#ord", "odd", "number"}, [](const Values& v) { return std::optional<double>{2 * v[0] - 1}; }},
        {{"sum", "of", "the", "first", "#num", "odd", "numbers"}, [](const Values& v) { return oddSum(v[0]); }},
        {{"#ord", "triangular", "number"}, [](const Values& v) { return triangular(v[0]); }},
        {{"number", "of", "#den", "in", "one"}, wholeInParts},
        {{"remainder", "of", "#arg", "divided", "by", "#arg"}, remainder},
        {{"integer", "part", "of", "#arg"}, unary([](double x) { return std::floor(x); })},
        {{"number", "of", "whole", "numbers", "strictly", "between", "#num", "and", "#num"}, wholeNumbersBetween},
        {{"number", "of", "ways", "to", "order", "#num", "things"}, [](const Values& v) { return factorial(v[0]); }},
        {{"number", "of", "ways", "to", "choose", "#num", "of", "#num", "things"}, choose},
        {{"number", "of", "subsets", "of", "a", "set", "with", "#num", "element|elements"}, subsets},
        {{"number", "of", "square", "roots", "of", "#arg"}, squareRootCount},
        {{"number", "of", "digits", "of", "#arg", "in", "binary"}, binaryDigitCount},
        {{"area", "of", "a", "square", "with", "side", "#num"}, unary([](double x) { return x * x; })},
        {{"greatest", "common", "divisor", "of", "two", "consecutive", "numbers"}, constant(1)},
        {{"difference", "between", "two", "consecutive", "odd", "numbers"}, constant(2)},
        {{"probability", "of", "a", "certain", "event"}, constant(1)},
        {{"sum", "of", "the", "squares", "of", "the", "sine", "and", "cosine", "of", "any", "angle"}, constant(1)},
        {{"number", "of", "straight", "lines", "through", "two", "points"}, constant(1)},
        {{"number", "of", "ends", "of", "a", "segment"}, constant(2)},
        {{"ratio", "of", "the", "diameter", "to", "the", "radius"}, constant(2)},
        {{"number", "of", "right", "angles", "in", "a", "straight", "angle"}, constant(2)},
        {{"degree", "of", "a", "quadratic", "equation"}, constant(2)},
        {{"number", "of", "tangents", "to", "a", "circle", "from", "an", "outside", "point"}, constant(2)},
        {{"number", "of", "dimensions", "of", "space"}, constant(3)},
        {{"smallest", "number", "of", "sides", "of", "a", "polygon"}, constant(3)},
        {{"number", "of", "edges", "that", "meet", "at", "a", "corner", "of", "a", "cube"}, constant(3)},
    };
    // Adds two constructs for each polygon. The diagonals are computed from the sides, so a new
    // polygon needs only its name and number of sides.
    for (const auto& [name, sides] : std::initializer_list<std::pair<const char*, double>>{
             {"triangle", 3}, {"square", 4}, {"quadrilateral", 4}, {"pentagon", 5}, {"hexagon", 6}}) {
        lexicon.primaries.push_back({{"number", "of", "sides", "of", "a", name}, constant(sides)});
        lexicon.primaries.push_back({{"number", "of", "diagonals", "of", "a", name}, constant(diagonals(sides))});
    }
    return lexicon;
}

// Ukrainian -----------------------------------------------------------------------------------------------

struct UkrainianWord {
    long long value = 0;
    // Decides where a word may stand inside a number: hundreds before tens before units, teens in
    // the place of a unit, zero alone.
    enum class Rank { zero, unit, teen, tens, hundreds, thousand } rank = Rank::zero;
    // Starts empty, unlike elsewhere, because the table adds the bits one case after another.
    Cases cases = 0;
};

// Maps every form of a number word to its value, its place and the cases it can stand in. The
// table is built at the first call and shared afterwards.
const std::map<std::string, UkrainianWord>& ukrainianNumberWords() {
    using Rank = UkrainianWord::Rank;
    static const std::map<std::string, UkrainianWord> table = [] {
        std::map<std::string, UkrainianWord> words;
        // The forms of one number, case by case: nominative and accusative, genitive, dative, instrumental.
        const auto add = [&](long long value, Rank rank,
                             std::initializer_list<std::initializer_list<const char*>> forms) {
            // Begins at direct and moves one bit to the left for each list, so the lists have to
            // come in the order direct, genitive, dative, instrumental.
            Cases cases = direct;
            for (const auto& formsOfCase : forms) {
                for (const char* form : formsOfCase) {
                    words[form].value = value;
                    words[form].rank = rank;
                    // Bits are added, not replaced: "сорока" is listed for three cases and ends up
                    // agreeing with the genitive, the dative and the instrumental.
                    words[form].cases |= cases;
                }
                cases <<= 1;
            }
        };
        add(0, Rank::zero, {{"нуль"}, {"нуля"}, {"нулю"}, {"нулем"}});
        add(1, Rank::unit,
            {{"один", "одна", "одне", "одну"}, {"одного", "однієї"}, {"одному", "одній"}, {"одним", "однією"}});
        add(2, Rank::unit, {{"два", "дві"}, {"двох"}, {"двом"}, {"двома"}});
        add(3, Rank::unit, {{"три"}, {"трьох"}, {"трьом"}, {"трьома"}});
        add(4, Rank::unit, {{"чотири"}, {"чотирьох"}, {"чотирьом"}, {"чотирма"}});
        add(5, Rank::unit, {{"п'ять"}, {"п'яти"}, {"п'ятьом"}, {"п'ятьма"}});
        add(6, Rank::unit, {{"шість"}, {"шести"}, {"шістьом"}, {"шістьма"}});
        add(7, Rank::unit, {{"сім"}, {"семи"}, {"сімом"}, {"сьома"}});
        add(8, Rank::unit, {{"вісім"}, {"восьми"}, {"восьмом", "вісьмом"}, {"вісьма", "вісьмома"}});
        add(9, Rank::unit, {{"дев'ять"}, {"дев'яти"}, {"дев'ятьом"}, {"дев'ятьма"}});
        // These numbers share their endings, so only the stem is listed. Forty and ninety decline
        // differently and are added by hand below.
        const std::vector<std::pair<long long, std::string>> stems{
            {10, "десят"},       {11, "одинадцят"},    {12, "дванадцят"},  {13, "тринадцят"},
            {14, "чотирнадцят"}, {15, "п'ятнадцят"},   {16, "шістнадцят"}, {17, "сімнадцят"},
            {18, "вісімнадцят"}, {19, "дев'ятнадцят"}, {20, "двадцят"},    {30, "тридцят"},
            {50, "п'ятдесят"},   {60, "шістдесят"},    {70, "сімдесят"},   {80, "вісімдесят"}};
        for (const auto& [value, stem] : stems) {
            // The tens from fifty on keep no soft sign in the nominative.
            const std::string nominative = value >= 50 ? stem : stem + "ь";
            const std::string genitive = stem + "и";
            const std::string dative = stem + "ьом";
            const std::string instrumental = stem + "ьма";
            // The pointers refer to strings of this pass of the loop. That is enough, as add
            // copies each form into the map's key before it returns.
            add(value, value < 20 ? Rank::teen : Rank::tens,
                {{nominative.c_str()}, {genitive.c_str()}, {dative.c_str()}, {instrumental.c_str()}});
        }
        add(40, Rank::tens, {{"сорок"}, {"сорока"}, {"сорока"}, {"сорока"}});
        add(90, Rank::tens, {{"дев'яносто"}, {"дев'яноста"}, {"дев'яноста"}, {"дев'яноста"}});
        add(100, Rank::hundreds, {{"сто"}, {"ста"}, {"ста"}, {"ста"}});
        add(200, Rank::hundreds, {{"двісті"}, {"двохсот"}, {"двомстам"}, {"двомастами"}});
        add(300, Rank::hundreds, {{"триста"}, {"трьохсот"}, {"трьомстам"}, {"трьомастами"}});
        add(400, Rank::hundreds, {{"чотириста"}, {"чотирьохсот"}, {"чотирьомстам"}, {"чотирмастами"}});
        add(500, Rank::hundreds, {{"п'ятсот"}, {"п'ятисот"}, {"п'ятистам"}, {"п'ятьмастами"}});
        add(600, Rank::hundreds, {{"шістсот"}, {"шестисот"}, {"шестистам"}, {"шістьмастами"}});
        add(700, Rank::hundreds, {{"сімсот"}, {"семисот"}, {"семистам"}, {"сьомастами"}});
        add(800, Rank::hundreds, {{"вісімсот"}, {"восьмисот"}, {"восьмистам"}, {"вісьмастами"}});
        add(900, Rank::hundreds, {{"дев'ятсот"}, {"дев'ятисот"}, {"дев'ятистам"}, {"дев'ятьмастами"}});
        // The word for thousand agrees with its multiplier instead (see thousandAgrees).
        add(1000, Rank::thousand, {{"тисяча", "тисячі", "тисяч", "тисячу", "тисячею"}});
        for (auto& [form, word] : words) {
            if (word.rank == Rank::thousand) {
                word.cases = anyCase;
            }
        }
        return words;
    }();
    return table;
}

// Collects every number below a thousand that starts here: "сто двадцять п'ять" gives 100, 120 and
// 125. The words must agree in case, and each number carries the cases that all its words share.
Counts ukrainianBelowThousand(const Words& words, std::size_t at) {
    using Rank = UkrainianWord::Rank;
    Counts result;
    const auto& table = ukrainianNumberWords();
    // Gives nothing past the end or for a word that is no number, which is what stops the walk.
    const auto rankAt = [&](std::size_t k) -> std::optional<UkrainianWord> {
        if (k >= words.size()) {
            return std::nullopt;
        }
        const auto found = table.find(words[k]);
        return found == table.end() ? std::nullopt : std::optional<UkrainianWord>{found->second};
    };
    // Hundreds, tens and units, each at most once, in that order and in one case.
    std::function<void(std::size_t, long long, int, Cases)> walk = [&](std::size_t k, long long value, int stage,
                                                                       Cases cases) {
        const auto word = rankAt(k);
        if (!word) {
            return;
        }
        int wordStage = 0;
        switch (word->rank) {
        case Rank::hundreds:
            wordStage = 1;
            break;
        case Rank::tens:
            wordStage = 2;
            break;
        case Rank::teen:
        case Rank::unit:
            wordStage = 3;
            break;
        default:
            return;
        }
        // The cases narrow with every word: "двадцять п'яти" shares none, so the walk stops and
        // only 20 is found.
        const Cases shared = cases & word->cases;
        // The stage has to rise, so neither two units nor tens after units are taken. A teen
        // counts as a unit but cannot follow tens; after hundreds it can.
        if (wordStage <= stage || (word->rank == Rank::teen && stage == 2) || shared == 0) {
            return;
        }
        result.push_back({k + 1, value + word->value, shared});
        walk(k + 1, value + word->value, wordStage, shared);
    };
    // Zero cannot be part of a longer number, so it is returned alone and the walk is left out.
    if (const auto word = rankAt(at); word && word->rank == Rank::zero) {
        result.push_back({at + 1, 0, word->cases});
        return result;
    }
    walk(at, 0, 0, anyCase);
    return result;
}

// "тисяча" agrees with its multiplier: "одна тисяча", "дві тисячі", "п'ять тисяч"; alone it may stand in any
// case.
// The cases in which the form fits the multiplier: "дві тисячі" and "п'ять тисяч", but "двох тисяч".
Cases thousandAgrees(long long multiplier, const std::string& form) {
    // The form depends on the last digit, except that 10 to 19 go with the many, for which 5
    // stands in: 21 behaves like one, 12 like five.
    const long long last = multiplier % 100 >= 10 && multiplier % 100 < 20 ? 5 : multiplier % 10;
    // After one the noun is in the singular and shows its own case; a form that is not listed does
    // not fit.
    if (last == 1) {
        static const std::map<std::string, Cases> single{
            {"тисяча", direct}, {"тисячу", direct}, {"тисячі", genitive}, {"тисячею", instrumental}};
        const auto found = single.find(form);
        return found == single.end() ? 0 : found->second;
    }
    if (form == "тисячі") {
        return last >= 2 && last <= 4 ? direct : 0;
    }
    if (form == "тисяч") {
        // After two to four "тисяч" is only the genitive, as in "двох тисяч". After the others the
        // same form serves for both cases, and the multiplier decides: "п'ять тисяч" or "п'яти
        // тисяч".
        return last >= 2 && last <= 4 ? genitive : direct | genitive;
    }
    return 0;
}

// Adds the thousands to the numbers below a thousand. Thousands are gathered first, alone or with
// a multiplier, and each is then tried with a number after it.
Counts ukrainianCardinals(const Words& words, std::size_t at) {
    Counts result = ukrainianBelowThousand(words, at);
    const auto& table = ukrainianNumberWords();
    const auto isThousand = [&](std::size_t k) {
        if (k >= words.size()) {
            return false;
        }
        const auto found = table.find(words[k]);
        return found != table.end() && found->second.rank == UkrainianWord::Rank::thousand;
    };
    std::vector<Count> thousands;
    if (isThousand(at)) {
        static const std::map<std::string, Cases> alone{
            {"тисяча", direct}, {"тисячу", direct}, {"тисячі", genitive}, {"тисячею", instrumental}};
        // Without a multiplier only the singular forms mean one thousand, so "тисяч" alone is no
        // number.
        if (const auto form = alone.find(words[at]); form != alone.end()) {
            thousands.push_back({at + 1, 1000, form->second});
        }
    }
    for (const auto& count : Counts{result}) {
        if (count.value > 0 && isThousand(count.end)) {
            // The multiplier and the noun must share a case. "Дві тисяча" and "дві тисяч" share
            // none and are dropped, "двох тисяч" is left with the genitive.
            if (const Cases cases = count.cases & thousandAgrees(count.value, words[count.end]); cases != 0) {
                thousands.push_back({count.end + 1, count.value * 1000, cases});
            }
        }
    }
    for (const auto& thousand : thousands) {
        result.push_back(thousand);
        for (const auto& rest : ukrainianBelowThousand(words, thousand.end)) {
            // What follows the thousand has to be in the same case and above zero: "двох тисяч
            // п'ятисот" is 2500 in the genitive.
            if (rest.value > 0 && (rest.cases & thousand.cases) != 0) {
                result.push_back({rest.end, thousand.value + rest.value, rest.cases & thousand.cases});
            }
        }
    }
    return result;
}

// Splits the word into a stem and an ending and accepts the ending of any gender, number and case.
// It reads one word only, so the ordinals it knows are those in the list.
std::optional<int> ukrainianOrdinal(const std::string& word) {
    static const std::vector<std::pair<int, std::string>> stems{
        {0, "нульов"},      {1, "перш"},        {2, "друг"},       {3, "трет"},         {4, "четверт"},
        {5, "п'ят"},        {6, "шост"},        {7, "сьом"},       {8, "восьм"},        {9, "дев'ят"},
        {10, "десят"},      {11, "одинадцят"},  {12, "дванадцят"}, {13, "тринадцят"},   {14, "чотирнадцят"},
        {15, "п'ятнадцят"}, {16, "шістнадцят"}, {17, "сімнадцят"}, {18, "вісімнадцят"}, {19, "дев'ятнадцят"},
        {20, "двадцят"},    {30, "тридцят"},    {100, "сот"},      {1000, "тисячн"}};
    static const std::vector<std::string> endings{"ий", "ій",  "а", "я", "е",  "є",  "ого", "ього", "ому", "ьому",
                                                  "ої", "ьої", "у", "ю", "им", "ім", "і",   "их",   "іх",  "ими"};
    for (const auto& [value, stem] : stems) {
        if (!word.starts_with(stem)) {
            continue;
        }
        const std::string ending = word.substr(stem.size());
        // The rest must be a complete ending. "П'ятнадцятий" begins with the stem for five too,
        // but "надцятий" is no ending, so the search goes on to fifteen. The cardinal "п'ять"
        // leaves "ь" and is no ordinal either.
        if (std::find(endings.begin(), endings.end(), ending) != endings.end()) {
            return value;
        }
    }
    return std::nullopt;
}

// Gives the packed denominator for a part noun or an ordinal. Nouns are looked up first; a form
// like "третини", which is both genitive singular and nominative plural, is marked as either and
// left for agreeingDenominator and genitiveAgrees to judge.
std::optional<int> ukrainianDenominator(const std::string& word) {
    using enum Plurality;
    static const std::map<std::string, std::pair<int, Plurality>> nouns{
        {"половина", {2, singular}}, {"половину", {2, singular}}, {"половини", {2, either}}, {"половин", {2, plural}},
        {"третина", {3, singular}},  {"третину", {3, singular}},  {"третини", {3, either}},  {"третин", {3, plural}},
        {"чверть", {4, singular}},   {"чверті", {4, either}},     {"чвертей", {4, plural}}};
    if (const auto found = nouns.find(word); found != nouns.end()) {
        return denominatorWord(found->second.first, found->second.second);
    }
    const auto ordinal = ukrainianOrdinal(word);
    // Zeroth and first cannot divide a whole into parts.
    if (!ordinal || *ordinal < 2) {
        return std::nullopt;
    }
    // A fraction's denominator is a feminine ordinal: singular after "одна", plural after the other numerators.
    for (const char* ending : {"их", "іх", "ими", "им", "і"}) {
        // The ending decides the number: "третіх" is plural, "третя" singular. An ending in
        // neither list, as in "п'ятий", gives no denominator.
        if (word.ends_with(ending)) {
            return denominatorWord(*ordinal, plural);
        }
    }
    for (const char* ending : {"а", "я", "ої", "ьої", "у", "ю", "ій"}) {
        if (word.ends_with(ending)) {
            return denominatorWord(*ordinal, singular);
        }
    }
    return std::nullopt;
}

// Fills in the Ukrainian words. Unlike in English the case endings show where an argument belongs,
// so most constructs ask for a case, mainly the genitive, and a phrase with a wrong ending finds
// no match.
Lexicon makeUkrainian() {
    Lexicon lexicon;
    lexicon.infixes = {{{"плюс"}, '+'},
                       {{"мінус"}, '-'},
                       {{"помножити|помножене|помножений", "на"}, '*'},
                       {{"поділити|поділене|поділений", "на"}, '/'}};
    lexicon.listJoiner = {"і|й|та"};
    // The noun for "number" carries the case in place of the number after it, which stays in its
    // direct form.
    lexicon.fillers = {{"число", direct}, {"числа", genitive}, {"числу", dative}, {"числі", anyCase}};
    lexicon.fillersOnlyBeforeNumbers = true;
    // Operands of plus, minus and the other infixes must be direct, so "два плюс трьох" has no
    // reading.
    lexicon.chainCases = direct;
    lexicon.cardinals = ukrainianCardinals;
    lexicon.ordinal = ukrainianOrdinal;
    lexicon.denominator = ukrainianDenominator;
    lexicon.postfixes = {
        {{"у|в", "квадраті"}, [](const Values& v) { return checked(v[0] * v[0]); }},
        {{"у|в", "кубі"}, [](const Values& v) { return checked(v[0] * v[0] * v[0]); }},
        {{"у|в", "#ord", "степені"}, [](const Values& v) { return power(v[0], v[1]); }},
    };
    // Alternatives used by several patterns below, written once so that the forms stay the same in
    // each of them.
    const char* from = "з|із|зі";
    const char* square = "квадрат|квадрата|квадрату";
    const char* squareRoot = "квадратний|квадратного|квадратному";
    const char* cubeRoot = "кубічний|кубічного|кубічному";
    const char* rootWord = "корінь|кореня|кореню";
    const char* logarithmWord = "логарифм|логарифма|логарифму";
    const char* sumWord = "сума|суму|суми|сумі";
    const char* productWord = "добуток|добутку|добуткові";
    const char* countWord = "кількість|кількості";
    // Fractions have separate entries for a direct and a genitive numerator, because the genitive
    // puts a stricter condition on the noun after it. An entry with a case of its own can stand
    // only where that case is asked for, which is how "одиниці" fits after "від" or in a sum.
    lexicon.primaries = {
        {{"е"}, constant(std::numbers::e)},
        {{"одиниця|одиницю"}, constant(1)},
        {{"одиниці"}, constant(1), genitive},
        {{"одиницею"}, constant(1), instrumental},
        {{"дюжина"}, constant(12), direct},
        {{"півтора"}, constant(1.5), direct},
        {{"пі"}, constant(std::numbers::pi)},
        {{"#num:dir", "#den"}, fraction},
        {{"#num:dir", "#den", "#arg:gen"}, fractionOf},
        {{"#num:dir", "#den", "від", "#arg:gen"}, fractionOf},
        {{"#num:gen", "#den"}, genitiveFraction},
        {{"#num:gen", "#den", "#arg:gen"}, genitiveFractionOf},
        {{"#num:gen", "#den", "від", "#arg:gen"}, genitiveFractionOf},
        {{"#num", "ціла|цілих|цілі", "#num", "#den"}, decimalFraction},
        {{"#num:dir", "відсоток|відсотки|відсотків", "від", "#arg:gen"}, percentOf},
        {{"#ord", "просте|простого|простому", "число|числа|числу"}, [](const Values& v) { return nthPrime(v[0]); }},
        {{"найменше|найменшого", "просте|простого", "число|числа"}, constant(2)},
        {{"найменше|найменшого", "непарне|непарного", "просте|простого", "число|числа"}, constant(3)},
        {{"єдине|єдиного", "парне|парного", "просте|простого", "число|числа"}, constant(2)},
        {{countWord, "парних", "простих", "чисел"}, constant(1)},
        {{squareRoot, rootWord, from, "#arg:gen"},
         unary([](double x) { return root(2, x).value_or(NAN); }, notNegative)},
        {{cubeRoot, rootWord, from, "#arg:gen"}, unary([](double x) { return root(3, x).value_or(NAN); })},
        {{rootWord, "#ord", "степеня", from, "#arg:gen"}, [](const Values& v) { return root(v[0], v[1]); }},
        {{square, "#arg:gen"}, unary([](double x) { return x * x; })},
        {{"куб|куба|кубу", "#arg:gen"}, unary([](double x) { return x * x * x; })},
        {{"двічі", "по", "#arg:dir"}, unary([](double x) { return 2 * x; })},
        {{"факторіал|факторіала|факторіалу", "#arg:gen"}, [](const Values& v) { return factorial(v.back()); }},
        {{"косинус|косинуса|косинусу", "#num:gen", "градусів"}, cosine(true)},
        {{"синус|синуса|синусу", "#num:gen", "градусів"}, sine(true)},
        {{"тангенс|тангенса|тангенсу", "#num:gen", "градусів"}, tangent(true)},
        {{"косинус|косинуса|косинусу", "#num:gen"}, cosine(false)},
        {{"синус|синуса|синусу", "#num:gen"}, sine(false)},
        {{"тангенс|тангенса|тангенсу", "#num:gen"}, tangent(false)},
        {{"натуральний|натурального", logarithmWord, "#arg:gen"},
         [](const Values& v) { return logarithm(v.back(), std::numbers::e); }},
        {{"двійковий|двійкового", logarithmWord, "#arg:gen"}, [](const Values& v) { return logarithm(v.back(), 2); }},
        {{"десятковий|десяткового", logarithmWord, "#arg:gen"},
         [](const Values& v) { return logarithm(v.back(), 10); }},
        {{logarithmWord, "#arg:gen", "за", "основою", "#arg:dir"},
         [](const Values& v) { return logarithm(v[0], v[1]); }},
        {{sumWord, "#list:gen"}, sum},
        {{sumWord, "чисел", "від", "#num:gen", "до", "#num:gen"}, consecutiveSum},
        {{sumWord, "квадратів", "#list:gen"}, sumOfSquares},
        {{productWord, "#list:gen"}, product},
        {{"різниця|різниці|різницю", "#arg:gen", "і|й|та", "#arg:gen"}, difference},
        {{"частка|частки|частку", "#arg:gen", "і|й|та", "#arg:gen"}, ratio},
        {{"відношення", "#arg:gen", "до", "#arg:gen"}, ratio},
        {{"найбільший|найбільшого", "спільний|спільного", "дільник|дільника", "#list:gen"}, gcdOf},
        {{"найменше|найменшого", "спільне|спільного", "кратне|кратного", "#list:gen"}, lcmOf},
        {{"середнє|середнього", "арифметичне|арифметичного", "#list:gen"}, mean},
        {{"середнє|середнього", "геометричне|геометричного", "#list:gen"}, geometricMean},
        {{sumWord, "цифр", "#arg:gen"}, digitSum},
        {{countWord, "цифр", "#arg:gen"}, digitCount},
        {{countWord, "цифр", "у|в", "числі", "#num:dir"}, digitCount},
        {{"остання|останньої", "цифра|цифри", "#arg:gen"}, lastDigit},
        {{"перша|першої", "цифра|цифри", "#arg:gen"}, firstDigit},
        {{countWord, "дільників", "#arg:gen"}, [](const Values& v) { return divisorCount(v.back()); }},
        {{"найменший|найменшого", "дільник|дільника", "#arg:gen"}, trivialDivisor},
        {{"найменший|найменшого", "дільник|дільника", "#arg:gen"}, leastProperDivisor},
        {{countWord, "простих", "чисел", "менших", "за", "#arg:dir"}, primesBelow},
        {{"#ord", "непарне|непарного", "число|числа"},
         [](const Values& v) { return std::optional<double>{2 * v[0] - 1}; }},
        {{sumWord, "перших", "#num:gen", "непарних", "чисел"}, [](const Values& v) { return oddSum(v[0]); }},
        {{"#ord", "трикутне|трикутного", "число|числа"}, [](const Values& v) { return triangular(v[0]); }},
        {{countWord, "#den", "в|у", "одиниці"}, wholeInParts},
        {{"остача|остачі", "від", "ділення", "#arg:gen", "на", "#arg:dir"}, remainder},
        {{"ціла|цілої", "частина|частини", "#arg:gen"}, unary([](double x) { return std::floor(x); })},
        {{countWord, "цілих", "чисел", "між", "#arg:inst", "і|й|та", "#arg:inst"}, wholeNumbersBetween},
        {{countWord, "перестановок", "#num:gen", "предметів|елементів"},
         [](const Values& v) { return factorial(v[0]); }},
        {{countWord, "способів", "вибрати", "#num:dir", "предмет|предмети|предметів", from, "#num:gen"}, choose},
        {{countWord, "підмножин", "множини", from, "#num:gen", "елемента|елементів"}, subsets},
        {{countWord, "квадратних", "коренів", from, "#arg:gen"}, squareRootCount},
        {{countWord, "цифр", "у|в", "двійковому", "записі", "#arg:gen"}, binaryDigitCount},
        {{"площа|площі", "квадрата", "зі|із|з", "стороною", "#num:dir"}, unary([](double x) { return x * x; })},
        {{"найбільший|найбільшого", "спільний|спільного", "дільник|дільника", "двох", "послідовних", "чисел"},
         constant(1)},
        {{"різниця|різниці", "двох", "послідовних", "непарних", "чисел"}, constant(2)},
        {{"ймовірність|ймовірності", "вірогідної", "події"}, constant(1)},
        {{sumWord, "квадратів", "синуса", "і|й|та", "косинуса", "будь-якого", "кута"}, constant(1)},
        {{countWord, "прямих", "що", "проходять", "через", "дві", "точки"}, constant(1)},
        {{countWord, "кінців", "відрізка"}, constant(2)},
        {{"відношення", "діаметра", "до", "радіуса"}, constant(2)},
        {{countWord, "прямих", "кутів", "у|в", "розгорнутому", "куті"}, constant(2)},
        {{"степінь|степеня", "квадратного", "рівняння"}, constant(2)},
        {{countWord, "дотичних", "до", "кола", from, "точки", "поза", "ним"}, constant(2)},
        {{countWord, "вимірів", "простору"}, constant(3)},
        {{"найменша|найменшої", countWord, "сторін", "багатокутника"}, constant(3)},
        {{countWord, "ребер", "що", "сходяться", "у|в", "вершині", "куба"}, constant(3)},
    };
    // "Половина чотирьох" stands where its noun's case lets it: "половини" is the genitive.
    for (const auto& [noun, parts, cases] :
         std::initializer_list<std::tuple<const char*, int, Cases>>{{"половина", 2, direct},
                                                                    {"половину", 2, direct},
                                                                    {"половини", 2, genitive},
                                                                    {"третина", 3, direct},
                                                                    {"третину", 3, direct},
                                                                    {"третини", 3, genitive},
                                                                    {"чверть", 4, direct},
                                                                    {"чверті", 4, genitive}}) {
        // Clang 14 cannot capture a structured binding in a lambda; a copy of it can be.
        const int partCount = parts;
        // Divides the last captured value, the operand in the genitive. The case of the noun
        // matters when phrases nest: in "половини половина чотирьох" the inner "половина" is
        // direct where a genitive is needed, so it is refused.
        lexicon.primaries.push_back(
            {{noun, "#arg:gen"},
             [partCount](const Values& v) { return std::optional<double>{v.back() / partCount}; },
             cases});
    }
    // Works like the English list, with the names in the genitive that "сторін" and "діагоналей"
    // ask for.
    for (const auto& [name, sides] : std::initializer_list<std::pair<const char*, double>>{
             {"трикутника", 3}, {"квадрата", 4}, {"чотирикутника", 4}, {"п'ятикутника", 5}, {"шестикутника", 6}}) {
        lexicon.primaries.push_back({{countWord, "сторін", name}, constant(sides)});
        lexicon.primaries.push_back({{countWord, "діагоналей", name}, constant(diagonals(sides))});
    }
    return lexicon;
}

// Splits at every single space, so a double, leading or trailing space leaves an empty word, and
// an empty phrase gives one empty word. Splitting by bytes does not harm Cyrillic text, as UTF-8
// never uses the byte of a space inside another character.
Words split(std::string_view phrase) {
    Words words;
    std::string current;
    for (const char c : phrase) {
        if (c == ' ') {
            words.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    words.push_back(current);
    return words;
}

} // namespace

// An ambiguous phrase is worth nothing, even if one of its values is the expected one. isUnique
// runs first, so values[0] exists when it is read.
bool PhraseReading::isWorth(double expected) const {
    return isUnique() && std::abs(values[0] - expected) < 1e-7;
}

// Both lexicons are built once, at the first call, and shared by later ones. The words are kept in
// a local variable because Reader only refers to them while it reads.
PhraseReading readPhrase(std::string_view phrase, PhraseLanguage language) {
    static const Lexicon english = makeEnglish();
    static const Lexicon ukrainian = makeUkrainian();
    const Words words = split(phrase);
    // An empty word means bad spacing, and such a phrase has no values at all.
    if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return w.empty(); })) {
        return {};
    }
    return Reader{words, language == PhraseLanguage::english ? english : ukrainian}.read();
}

// Replaces number words by "#" and merges neighbouring ones, so "two thousand plus six" becomes "#
// plus #". An "and" inside a number is kept, which makes "one hundred and five" into "# and #".
// Ordinals and fraction words stay as they are.
std::string phraseTemplate(std::string_view phrase, PhraseLanguage language) {
    const Words words = split(phrase);
    std::string result;
    bool lastWasNumber = false;
    for (const auto& word : words) {
        const bool isNumber = language == PhraseLanguage::english
                                  ? englishBelowHundred(word).has_value() || word == "hundred" || word == "thousand"
                                  : ukrainianNumberWords().contains(word);
        // Skips a number word right after another one. Separate numbers standing side by side in a
        // list merge in the same way.
        if (isNumber && lastWasNumber) {
            continue;
        }
        if (!result.empty()) {
            result += ' ';
        }
        result += isNumber ? "#" : word;
        lastWasNumber = isNumber;
    }
    return result;
}

namespace {

struct Case {
    const char* phrase;
    std::optional<double> worth; // none: the phrase has no single natural reading
};

// A case without a value passes when the phrase has no reading or several; the test does not tell
// the two apart. The phrase and its readings are printed on failure, so a bad line can be found in
// the long lists.
void expectReadings(PhraseLanguage language, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        const auto reading = readPhrase(c.phrase, language);
        if (c.worth) {
            EXPECT_TRUE(reading.isWorth(*c.worth))
                << c.phrase << " read as " << ::testing::PrintToString(reading.values);
        } else {
            EXPECT_FALSE(reading.isUnique()) << c.phrase << " read as " << ::testing::PrintToString(reading.values);
        }
    }
}

// Shows where a postfix or a long construct is still clear: "four factorial times two" is 24 * 2
// because the postfix is on the first operand, and "two times the cosine of sixty degrees" works
// because the open end comes last.
TEST(TaskPhraseReader, ReadsEnglishArithmeticByTheUsualRules) {
    expectReadings(PhraseLanguage::english, {
                                                {"forty-two", 42},
                                                {"one hundred and five", 105},
                                                {"two thousand five hundred", 2500},
                                                {"two plus six", 8},
                                                {"ten minus four", 6},
                                                {"two times three times four", 24},
                                                {"thirty-six divided by two", 18},
                                                {"three less than ten", 7},
                                                {"four squared", 16},
                                                {"two to the fifth power", 32},
                                                {"four factorial times two", 48},
                                                {"the sum of one hundred and five and two", 107},
                                                {"the sum of four five and six", 15},
                                                {"two plus the square root of nine", 5},
                                                {"three quarters of twelve", 9},
                                                {"fifty percent of two", 1},
                                                {"the sixteenth prime number", 53},
                                                {"the least common multiple of twelve and fifteen", 60},
                                                {"cosine of zero", 1},
                                                {"sine of ninety degrees", 1},
                                                {"natural logarithm of e", 1},
                                                {"logarithm of eight to base two", 3},
                                                {"the geometric mean of two and eight", 4},
                                                {"the sum of the numbers from ten to one", 55},
                                                {"two times the cosine of sixty degrees", 1},
                                                {"a half plus a half", 1},
                                                {"one and a half times two", 3},
                                                {"one half of two thirds of three", 1},
                                                {"the sum of the first seven odd numbers", 49},
                                                {"the remainder of seventy-seven divided by four", 1},
                                                {"the number of ways to choose two of three things", 3},
                                                {"the number of diagonals of a hexagon", 9},
                                                {"the number of digits of eight in binary", 4},
                                            });
}

// Each phrase fails by a rule of its own. Some have no reading, like "two plus three times four"
// or the doubled space, and "the smallest divisor of seventy-seven" has two, 1 and 7. "Decimal
// logarithm" fails because the lexicon knows only "common".
TEST(TaskPhraseReader, RejectsEnglishThatIsWrongOrLeavesTheGroupingToGuess) {
    expectReadings(PhraseLanguage::english, {
                                                {"two plus three times four", std::nullopt},
                                                {"ten minus three minus two", std::nullopt},
                                                {"twelve divided by three times two", std::nullopt},
                                                {"the square root of nine plus one", std::nullopt},
                                                {"half of ten plus two", std::nullopt},
                                                {"the square root of nine squared", std::nullopt},
                                                {"eighty-one divided by nine squared", std::nullopt},
                                                {"the sum of two and three times four", std::nullopt},
                                                {"plus two six", std::nullopt},
                                                {"two  six", std::nullopt},
                                                {"five hundred thousand hundred", std::nullopt},
                                                {"factorial of negative one", std::nullopt},
                                                {"three squared minus two cubed", std::nullopt},
                                                {"three squared plus four squared", std::nullopt},
                                                {"the cosine of sixty degrees times two", std::nullopt},
                                                {"the smallest divisor of seventy-seven", std::nullopt},
                                                {"the product of one half two thirds and three", std::nullopt},
                                                {"the number of half in one", std::nullopt},
                                                {"the decimal logarithm of ten", std::nullopt},
                                            });
    // Makes sure that a unique reading is also compared with the expected value and not accepted
    // for being unique.
    EXPECT_FALSE(readPhrase("two plus six", PhraseLanguage::english).isWorth(9));
}

// Covers nested cases as well: in "половина двох третин числа три" the inner part is a genitive
// fraction worth 2 / 3 * 3 = 2, and half of it is 1.
TEST(TaskPhraseReader, ReadsUkrainianInEveryCase) {
    expectReadings(PhraseLanguage::ukrainian, {
                                                  {"сорок два", 42},
                                                  {"сто двадцять п'ять", 125},
                                                  {"дві тисячі двадцять", 2020},
                                                  {"два плюс шість", 8},
                                                  {"дев'ять мінус два", 7},
                                                  {"три помножити на чотири", 12},
                                                  {"чотири в квадраті", 16},
                                                  {"два в п'ятому степені", 32},
                                                  {"сума двох і трьох", 5},
                                                  {"добуток шести та семи", 42},
                                                  {"квадратний корінь з дев'ятисот", 30},
                                                  {"корінь четвертого степеня з шістнадцяти", 2},
                                                  {"шістнадцяте просте число", 53},
                                                  {"дві третини дев'яти", 6},
                                                  {"половина десяти", 5},
                                                  {"п'ятдесят відсотків від двох", 1},
                                                  {"найменше спільне кратне дванадцяти і п'ятнадцяти", 60},
                                                  {"логарифм восьми за основою два", 3},
                                                  {"натуральний логарифм числа е", 1},
                                                  {"косинус нуля", 1},
                                                  {"остання цифра числа двадцять один", 1},
                                                  {"десятковий логарифм тисячі", 3},
                                                  {"сума чисел від десяти до одного", 55},
                                                  {"синус тридцяти градусів помножити на два", 1},
                                                  {"квадратний корінь із двох тисяч п'ятисот", 50},
                                                  {"половина двох третин числа три", 1},
                                                  {"кількість цілих чисел між одиницею й трьома", 1},
                                                  {"кількість діагоналей шестикутника", 9},
                                                  {"остача від ділення сімдесяти семи на чотири", 1},
                                              });
}

// Most of these break agreement, like "сума два і три", which needs genitives. "Добуток двадцяти
// п'яти і двох" is grammatical but ambiguous: without a hyphen it can be 25 * 2 = 50 or 20 * 5 * 2
// = 200.
TEST(TaskPhraseReader, RejectsUkrainianThatIsWrongOrLeavesTheGroupingToGuess) {
    expectReadings(PhraseLanguage::ukrainian, {
                                                  {"два плюс три помножити на чотири", std::nullopt},
                                                  {"квадратний корінь з дев'яти плюс один", std::nullopt},
                                                  {"сума двох і трьох помножити на два", std::nullopt},
                                                  {"плюс два шість", std::nullopt},
                                                  {"добуток двадцяти п'яти і двох", std::nullopt},
                                                  {"сума два і три", std::nullopt},
                                                  {"два плюс трьох", std::nullopt},
                                                  {"квадратний корінь з дев'ять", std::nullopt},
                                                  {"двадцять п'яти плюс один", std::nullopt},
                                                  {"п'яти відсотків від сорок", std::nullopt},
                                                  {"дві тисяча", std::nullopt},
                                                  {"дві тисяч", std::nullopt},
                                                  {"три в квадраті мінус два в кубі", std::nullopt},
                                                  {"найменший дільник числа сімдесят сім", std::nullopt},
                                                  {"добуток однієї другої двох третіх і трьох", std::nullopt},
                                                  {"половина чотирьох половини", std::nullopt},
                                                  {"половини половина чотирьох", std::nullopt},
                                              });
}

} // namespace
} // namespace tally::testing
