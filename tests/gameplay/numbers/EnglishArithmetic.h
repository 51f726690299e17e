// Reads the English arithmetic phrases of the game back into numbers, on a grammar of its own, so that tests can
// check that a phrase is worth what it should be. A chart reader: every span of words gets the set of values it
// can mean at each level of precedence.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tally {
namespace englishArithmetic {

using Values = std::vector<double>;

// Collects the distinct finite values of a span. NaN and infinity are dropped here, so the
// operators below can return NAN for an undefined result and the reading simply disappears.
inline void addValue(Values& values, double value) {
    if (!std::isfinite(value)) {
        return;
    }
    for (const double known : values) {
        // Two routes to the same number must count once, or the phrase would look ambiguous. The
        // tolerance is 1e-9 up to magnitude 1 and relative above it, so 0.1 + 0.2 matches 0.3
        // despite rounding.
        if (std::abs(known - value) <= 1e-9 * std::max(1.0, std::abs(value))) {
            return;
        }
    }
    values.push_back(value);
}

// The transparent comparator std::less<> lets find take a string_view without building a
// std::string for each lookup.
inline const std::map<std::string, int, std::less<>> smallNumbers{
    {"zero", 0},      {"one", 1},       {"two", 2},       {"three", 3},    {"four", 4},     {"five", 5},
    {"six", 6},       {"seven", 7},     {"eight", 8},     {"nine", 9},     {"ten", 10},     {"eleven", 11},
    {"twelve", 12},   {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17},
    {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},   {"thirty", 30},  {"forty", 40},   {"fifty", 50},
    {"sixty", 60},    {"seventy", 70},  {"eighty", 80},   {"ninety", 90}};

// There is no entry for zero, so an ordinal read from here is at least 1 and can serve as a
// divisor or as the degree of a root.
inline const std::map<std::string, int, std::less<>> smallOrdinals{
    {"first", 1},      {"second", 2},       {"third", 3},       {"fourth", 4},      {"fifth", 5},
    {"sixth", 6},      {"seventh", 7},      {"eighth", 8},      {"ninth", 9},       {"tenth", 10},
    {"eleventh", 11},  {"twelfth", 12},     {"thirteenth", 13}, {"fourteenth", 14}, {"fifteenth", 15},
    {"sixteenth", 16}, {"seventeenth", 17}, {"eighteenth", 18}, {"nineteenth", 19}, {"twentieth", 20},
    {"thirtieth", 30}, {"fortieth", 40},    {"fiftieth", 50},   {"sixtieth", 60},   {"seventieth", 70},
    {"eightieth", 80}, {"ninetieth", 90}};

// "forty-five" or "forty-fifth": a tens word, a hyphen and a unit from the given table.
inline std::optional<int> hyphenated(std::string_view word, const std::map<std::string, int, std::less<>>& units) {
    const std::size_t hyphen = word.find('-');
    if (hyphen == std::string_view::npos) {
        return std::nullopt;
    }
    const auto tens = smallNumbers.find(word.substr(0, hyphen));
    const auto unit = units.find(word.substr(hyphen + 1));
    // The left part must be 20, 30 and so on up to 90 and the right part 1 to 9, which rejects
    // "ten-five", "twenty-zero" and "twenty-eleven". With a second hyphen the right part is not in
    // the table, so that fails too.
    if (tens == smallNumbers.end() || tens->second < 20 || tens->second % 10 != 0 || unit == units.end() ||
        unit->second < 1 || unit->second > 9) {
        return std::nullopt;
    }
    return tens->second + unit->second;
}

inline std::optional<int> belowHundred(std::string_view word) {
    if (const auto found = smallNumbers.find(word); found != smallNumbers.end()) {
        return found->second;
    }
    return hyphenated(word, smallNumbers);
}

// Covers 1 to 99: "twentieth" comes straight from the table, while "ninety-ninth" misses it and is
// put together as 90 + 9.
inline std::optional<int> ordinalWord(std::string_view word) {
    if (const auto found = smallOrdinals.find(word); found != smallOrdinals.end()) {
        return found->second;
    }
    return hyphenated(word, smallOrdinals);
}

// Spans are half-open word ranges [from, to). A sum is read from products, a product from unaries,
// and a unary goes back to whole sums for the parts of "sum of X and Y". The recursion ends
// because each request either drops a level on the same span or takes a shorter span. The chart
// belongs to one phrase, so each phrase needs its own Reader.
class Reader {
public:
    explicit Reader(std::string_view phrase) {
        for (std::size_t start = 0; start < phrase.size();) {
            // find returns npos after the last word; the minimum turns that into the end of the
            // phrase, and the step past it then ends the loop.
            const std::size_t blank = std::min(phrase.find(' ', start), phrase.size());
            // Leading, trailing and doubled blanks give no empty words, which would otherwise
            // break the matching of neighbouring words.
            if (blank > start) {
                words.emplace_back(phrase.substr(start, blank - start));
            }
            start = blank + 1;
        }
    }

    // The loosest level takes in the readings of the tighter ones, so this covers the whole
    // grammar. An empty phrase gives no values.
    Values read() { return sum(0, words.size()); }

private:
    // From the loosest binding to the tightest. The value is part of the chart key, as one span
    // can have different readings at each level.
    enum Level { sumLevel, productLevel, unaryLevel };

    // Running past the last word counts as a mismatch. The check knows the end of the phrase but
    // not the end of the caller's span, so callers must make sure themselves that the match lies
    // before their "to".
    bool is(std::size_t at, std::initializer_list<std::string_view> expected) const {
        std::size_t i = at;
        for (const std::string_view word : expected) {
            if (i >= words.size() || words[i] != word) {
                return false;
            }
            ++i;
        }
        return true;
    }

    // Below a thousand: "seven", "forty-five", "three hundred", "three hundred and five".
    std::optional<std::int64_t> group(std::size_t from, std::size_t to) const {
        if (to - from == 1) {
            return belowHundred(words[from]);
        }
        // The length test keeps an empty span from reading a word, and an empty result here stops
        // the next condition before it looks at words[from + 1].
        const auto hundreds = to - from >= 2 ? belowHundred(words[from]) : std::nullopt;
        if (!hundreds || *hundreds < 1 || *hundreds > 9 || words[from + 1] != "hundred") {
            return std::nullopt;
        }
        if (to - from == 2) {
            return *hundreds * 100;
        }
        const auto rest = to - from == 4 && words[from + 2] == "and" ? belowHundred(words[from + 3]) : std::nullopt;
        if (!rest || *rest == 0) {
            return std::nullopt;
        }
        return *hundreds * 100 + *rest;
    }

    // Splits at the largest scale word present and reads both sides recursively: "two million
    // three thousand" splits at "million" into 2 and 3000, giving 2003000. A scale word with
    // nothing before it fails, because the empty span has no value.
    std::optional<std::int64_t> cardinal(std::size_t from, std::size_t to) const {
        if (from >= to) {
            return std::nullopt;
        }
        // The order matters: with "thousand" tried first, "two thousand million" and "two million
        // three thousand" would both be split at the wrong word.
        const std::pair<std::string_view, std::int64_t> scales[] = {
            {"billion", 1000000000}, {"million", 1000000}, {"thousand", 1000}};
        for (const auto& [name, scale] : scales) {
            for (std::size_t at = to; at-- > from;) {
                if (words[at] != name) {
                    continue;
                }
                const auto high = cardinal(from, at);
                // Below a billion the multiplier must stay under 1000, so "two thousand million"
                // is no number. Zero is refused as well, which rules out "zero thousand".
                if (!high || *high == 0 || (scale < 1000000000 && *high >= 1000)) {
                    return std::nullopt;
                }
                if (at + 1 == to) {
                    return *high * scale;
                }
                // The remainder follows without "and": "two thousand five" is 2005, while "two
                // thousand and five" has no reading, since "and" is accepted just after "hundred".
                const auto low = cardinal(at + 1, to);
                if (!low || *low == 0 || *low >= scale) {
                    return std::nullopt;
                }
                return *high * scale + *low;
            }
        }
        const auto value = group(from, to);
        if (value && *value == 0 && to - from != 1) {
            return std::nullopt;
        }
        return value;
    }

    // Expects an index inside the phrase. Number agreement is not checked, so "one thirds" reads
    // like "one third".
    std::optional<std::int64_t> denominator(std::size_t at) const {
        const std::string_view word = words[at];
        if (word == "half" || word == "halves") {
            return 2;
        }
        if (word == "quarter" || word == "quarters") {
            return 4;
        }
        if (const auto ordinal = ordinalWord(word)) {
            return *ordinal;
        }
        // A plural is tried after the plain ordinal: "thirds" loses its "s" and gives 3,
        // "forty-fifths" gives 45.
        return word.ends_with('s') ? ordinalWord(word.substr(0, word.size() - 1)) : std::nullopt;
    }

    // The word before "root of": "square" is 2, "cube" is 3, and "fifth" is 5.
    std::optional<std::int64_t> degree(std::size_t from, std::size_t to) const {
        if (to - from != 1) {
            return std::nullopt;
        }
        if (words[from] == "square") {
            return 2;
        }
        if (words[from] == "cube") {
            return 3;
        }
        return ordinalWord(words[from]);
    }

    // Returns a reference into the chart. It stays valid while other spans are added, because
    // std::map does not move its elements, and a finished entry is not written again.
    const Values& memoised(Level level, std::size_t from, std::size_t to) {
        const auto key = std::make_tuple(level, from, to);
        if (const auto found = chart.find(key); found != chart.end()) {
            return found->second;
        }
        chart[key] = {}; // no span contains itself, so a reading in progress is never asked for again
        Values values = level == sumLevel       ? readSum(from, to)
                        : level == productLevel ? readProduct(from, to)
                                                : readUnary(from, to);
        return chart[key] = std::move(values);
    }

    const Values& sum(std::size_t from, std::size_t to) { return memoised(sumLevel, from, to); }
    const Values& product(std::size_t from, std::size_t to) { return memoised(productLevel, from, to); }
    const Values& unary(std::size_t from, std::size_t to) { return memoised(unaryLevel, from, to); }

    using Combine = std::function<double(double, double)>;

    // left OPERATOR right at every split.
    void infix(Values& values, std::size_t from, std::size_t to, std::initializer_list<std::string_view> op,
               Level leftLevel, Level rightLevel, const Combine& combine) {
        // Both operands keep at least one word. Callers pass their own level for the left side and
        // the next tighter one for the right, which makes chains group from the left: "ten minus
        // three minus two" gives 5, as the split at the first "minus" would need "three minus two"
        // to be a product.
        for (std::size_t at = from + 1; at + op.size() < to; ++at) {
            if (!is(at, op)) {
                continue;
            }
            const Values left = memoised(leftLevel, from, at);
            const Values& right = memoised(rightLevel, at + op.size(), to);
            for (const double l : left) {
                for (const double r : right) {
                    addValue(values, combine(l, r));
                }
            }
        }
    }

    Values readSum(std::size_t from, std::size_t to) {
        // This must be a copy: the sums added below would otherwise end up in the chart as
        // readings of the product level.
        Values values = product(from, to);
        const auto plus = [](double l, double r) { return l + r; };
        const auto minus = [](double l, double r) { return l - r; };
        // For the phrases that name the subtrahend first: "two less than five" has l = 2 and r = 5
        // and gives 3.
        const auto from2 = [](double l, double r) { return r - l; };
        infix(values, from, to, {"plus"}, sumLevel, productLevel, plus);
        infix(values, from, to, {"minus"}, sumLevel, productLevel, minus);
        infix(values, from, to, {"more", "than"}, sumLevel, productLevel, plus);
        infix(values, from, to, {"added", "to"}, sumLevel, productLevel, plus);
        infix(values, from, to, {"increased", "by"}, sumLevel, productLevel, plus);
        infix(values, from, to, {"less", "than"}, sumLevel, productLevel, from2);
        infix(values, from, to, {"subtracted", "from"}, sumLevel, productLevel, from2);
        infix(values, from, to, {"deducted", "from"}, sumLevel, productLevel, from2);
        infix(values, from, to, {"decreased", "by"}, sumLevel, productLevel, minus);
        infix(values, from, to, {"reduced", "by"}, sumLevel, productLevel, minus);
        return values;
    }

    // A "plus" cannot appear bare inside an operand, so "two plus three times four" has no product
    // that starts at "two"; the sum level finds 2 + 12 = 14 as its one value.
    Values readProduct(std::size_t from, std::size_t to) {
        Values values = unary(from, to);
        const auto times = [](double l, double r) { return l * r; };
        const auto divided = [](double l, double r) { return r == 0 ? NAN : l / r; };
        infix(values, from, to, {"times"}, productLevel, unaryLevel, times);
        infix(values, from, to, {"multiplied", "by"}, productLevel, unaryLevel, times);
        infix(values, from, to, {"divided", "by"}, productLevel, unaryLevel, divided);
        infix(values, from, to, {"over"}, productLevel, unaryLevel, divided);
        return values;
    }

    // "sum of X and Y": the two parts are whole expressions, split at any "and" (or "to" for a ratio).
    void prefixPair(Values& values, std::size_t from, std::size_t to, std::initializer_list<std::string_view> head,
                    std::string_view joint, const Combine& combine) {
        if (!is(from, head)) {
            return;
        }
        const std::size_t first = from + head.size();
        // Starting one word after the head and stopping one before the end keeps both parts
        // non-empty. As the parts are whole sums, "sum of two and three times four" reads as 2 +
        // 12 = 14 here, and the product level adds (2 + 3) times 4 = 20.
        for (std::size_t at = first + 1; at + 1 < to; ++at) {
            if (words[at] != joint) {
                continue;
            }
            const Values left = sum(first, at);
            const Values& right = sum(at + 1, to);
            for (const double l : left) {
                for (const double r : right) {
                    addValue(values, combine(l, r));
                }
            }
        }
    }

    // HEAD followed by one operand: "factorial of X", "square root of X".
    void prefixOne(Values& values, std::size_t from, std::size_t to, std::initializer_list<std::string_view> head,
                   const std::function<double(double)>& apply) {
        // The operand is a unary, so the form stops before an infix operator: "square root of nine
        // plus seven" gives 3 + 7 = 10, not the root of 16.
        if (is(from, head) && from + head.size() < to) {
            for (const double v : Values(unary(from + head.size(), to))) {
                addValue(values, apply(v));
            }
        }
    }

    // An operand followed by TAIL: "X squared", "X factorial".
    void suffix(Values& values, std::size_t from, std::size_t to, std::initializer_list<std::string_view> tail,
                const std::function<double(double)>& apply) {
        // The length test comes first, so that the unsigned subtraction cannot wrap and the
        // operand has at least one word.
        if (to - from > tail.size() && is(to - tail.size(), tail)) {
            for (const double v : Values(unary(from, to - tail.size()))) {
                addValue(values, apply(v));
            }
        }
    }

    // Defined for whole numbers from 0 to 20, and 0 and 1 skip the loop and give 1. The upper
    // limit also keeps the cast to int in range and the product exact in a double.
    static double factorial(double v) {
        if (v < 0 || v != std::floor(v) || v > 20) {
            return NAN;
        }
        double product = 1;
        for (int i = 2; i <= static_cast<int>(v); ++i) {
            product *= i;
        }
        return product;
    }

    // Positions count from 1 at the leftmost digit: position 2 of 472 is 7. A position past the
    // last digit gives no value.
    static double digitOf(double v, std::int64_t position) {
        if (v < 0 || v != std::floor(v)) {
            return NAN;
        }
        const std::string digits = std::to_string(static_cast<std::int64_t>(v));
        return position >= 1 && position <= static_cast<std::int64_t>(digits.size())
                   ? digits[static_cast<std::size_t>(position - 1)] - '0'
                   : NAN;
    }

    // Tries every form on the whole span and keeps all results, so competing readings show up side
    // by side: "negative two squared" gives -4 with "negative" outermost and 4 with "squared"
    // outermost.
    Values readUnary(std::size_t from, std::size_t to) {
        Values values;
        if (const auto n = cardinal(from, to)) {
            addValue(values, static_cast<double>(*n));
        }
        prefixOne(values, from, to, {"negative"}, [](double v) { return -v; });
        // The article changes nothing and is allowed before any operand, which spares the other
        // forms a variant with "the".
        prefixOne(values, from, to, {"the"}, [](double v) { return v; });
        const auto plus = [](double l, double r) { return l + r; };
        prefixPair(values, from, to, {"sum", "of"}, "and", plus);
        prefixPair(values, from, to, {"product", "of"}, "and", [](double l, double r) { return l * r; });
        prefixPair(values, from, to, {"difference", "of"}, "and", [](double l, double r) { return l - r; });
        const auto quotient = [](double l, double r) { return r == 0 ? NAN : l / r; };
        prefixPair(values, from, to, {"quotient", "of"}, "and", quotient);
        prefixPair(values, from, to, {"ratio", "of"}, "to", quotient);
        const auto mean = [](double l, double r) { return (l + r) / 2; };
        prefixPair(values, from, to, {"average", "of"}, "and", mean);
        prefixPair(values, from, to, {"arithmetic", "mean", "of"}, "and", mean);
        prefixOne(values, from, to, {"factorial", "of"}, factorial);
        suffix(values, from, to, {"factorial"}, factorial);
        suffix(values, from, to, {"squared"}, [](double v) { return v * v; });
        suffix(values, from, to, {"cubed"}, [](double v) { return v * v * v; });
        prefixOne(values, from, to, {"square", "of"}, [](double v) { return v * v; });
        prefixOne(values, from, to, {"cube", "of"}, [](double v) { return v * v * v; });
        prefixOne(values, from, to, {"last", "digit", "of"},
                  [](double v) { return v >= 0 && v == std::floor(v) ? std::fmod(v, 10) : NAN; });
        // std::pow gives NaN for a negative base with a fractional exponent, so odd roots are
        // taken of the positive number and negated: the cube root of -8 becomes -2. An even root
        // of a negative number stays NaN and is dropped.
        const auto root = [](double v, std::int64_t n) {
            return v < 0 && n % 2 == 1 ? -std::pow(-v, 1.0 / static_cast<double>(n))
                                       : std::pow(v, 1.0 / static_cast<double>(n));
        };
        // DEGREE root of X, DEGREE power of X, ORDINAL digit of X.
        if (to - from >= 4) {
            // Passing from + 1 skips the degree word, so that "root of" is matched as the head.
            if (const auto n = degree(from, from + 1)) {
                prefixOne(values, from + 1, to, {"root", "of"}, [&](double v) { return root(v, *n); });
            }
            // "square" and "cube" are not accepted here, as these forms need a true ordinal:
            // "third power of two" is 8.
            if (const auto n = ordinalWord(words[from])) {
                prefixOne(values, from + 1, to, {"power", "of"}, [&](double v) { return std::pow(v, *n); });
                prefixOne(values, from + 1, to, {"digit", "of"}, [&](double v) { return digitOf(v, *n); });
            }
        }
        // root of degree N of X
        if (is(from, {"root", "of", "degree"})) {
            // N takes at least one word and X at least one. Every "of" is tried because X may
            // contain some itself; a wrong split fails when the words before it do not form a
            // number.
            for (std::size_t of = from + 4; of + 1 < to; ++of) {
                if (words[of] != "of") {
                    continue;
                }
                if (const auto n = cardinal(from + 3, of); n && *n > 0) {
                    for (const double v : Values(unary(of + 1, to))) {
                        addValue(values, root(v, *n));
                    }
                }
            }
        }
        // X to the ORDINAL power, X to the power of Y
        for (std::size_t at = from + 1; at + 3 < to; ++at) {
            if (!is(at, {"to", "the"})) {
                continue;
            }
            // The form must end the span exactly: in "two to the third power" the four words after
            // "two" reach its end, giving 8.
            if (at + 4 == to && words[to - 1] == "power") {
                if (const auto n = ordinalWord(words[at + 2])) {
                    for (const double v : Values(unary(from, at))) {
                        addValue(values, std::pow(v, static_cast<double>(*n)));
                    }
                }
            }
            // Base and exponent are both unaries, so a chain groups either way: "two to the power
            // of three to the power of two" gives 512 and 64.
            if (is(at, {"to", "the", "power", "of"}) && at + 4 < to) {
                const Values bases = unary(from, at);
                for (const double v : bases) {
                    for (const double e : Values(unary(at + 4, to))) {
                        addValue(values, std::pow(v, e));
                    }
                }
            }
        }
        // N DENOMINATOR, N DENOMINATOR of X, N percent of X, N point M
        for (std::size_t at = from + 1; at < to; ++at) {
            // The words before the denominator, "percent" or "point" must be a plain number, not
            // an expression.
            const auto n = cardinal(from, at);
            if (!n) {
                continue;
            }
            if (const auto den = denominator(at); den && *den > 0) {
                // "three quarters" ends the span and gives 0.75; "three quarters of eight" goes on
                // to the branch below and gives 6.
                if (at + 1 == to) {
                    addValue(values, static_cast<double>(*n) / static_cast<double>(*den));
                } else if (words[at + 1] == "of" && at + 2 < to) {
                    for (const double v : Values(unary(at + 2, to))) {
                        addValue(values, static_cast<double>(*n) / static_cast<double>(*den) * v);
                    }
                }
            }
            if (is(at, {"percent", "of"}) && at + 2 < to) {
                for (const double v : Values(unary(at + 2, to))) {
                    addValue(values, static_cast<double>(*n) / 100 * v);
                }
            }
            if (words[at] == "point") {
                if (const auto decimals = cardinal(at + 1, to)) {
                    // The decimals are read as one number and scaled by its count of digits: "two
                    // point twenty-five" gives 2 + 25 / 100 = 2.25.
                    const double scale = std::pow(10.0, static_cast<double>(std::to_string(*decimals).size()));
                    addValue(values, static_cast<double>(*n) + static_cast<double>(*decimals) / scale);
                }
            }
        }
        return values;
    }

    // Filled by the constructor and left unchanged afterwards, since the chart keys are indexes
    // into it.
    std::vector<std::string> words;
    // Readings by level, first word and the word after the last. Without it, nested splits would
    // read the same spans again and again.
    std::map<std::tuple<Level, std::size_t, std::size_t>, Values> chart;
};

} // namespace englishArithmetic

/// Every value that the phrase can have on a reading that respects the usual precedence: "times" binds before
/// "plus", a prefix form ("sum of ... and ...", "square root of ...") takes what follows up to its end. No value
/// means the phrase does not parse; more than one means it is ambiguous.
[[nodiscard]] inline std::vector<double> valuesOfEnglishArithmetic(std::string_view phrase) {
    return englishArithmetic::Reader(phrase).read();
}

} // namespace tally
