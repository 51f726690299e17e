// The word tables of the formula generator and the classifier: action names and triggers, formula patterns and
// their wordings.
#include "gameplay/numbers/NumbersUnit.h"

namespace tally {

// Holds the constant word data in two pairs of tables that are tied together by position. The
// topic names and the trigger words are both indexed by action, the trigger table having one row
// more because number sequences use two. Each formula pattern has its wordings at the same
// position in the substitute table, where a placeholder number picks an operand. An entry added,
// removed or moved in one table of a pair therefore needs the same change in the other, or later
// entries no longer correspond.
const std::array<std::string_view, NumbersUnit::actionCount> NumbersUnit::actionsExplanations{
    "",
    "addition",
    "subtraction",
    "multiplication",
    "division",
    "percents",
    "fractions",
    "powers",
    "roots",
    "negative numbers",
    "pi",
    "functions",
    "recreational  mathematics concepts",
    "number sequences",
};

// Row 0 is empty, so that action has no trigger words. The last two rows both belong to number
// sequences: the first of them counts only after an ordinal, the second anywhere. A word may stand
// in several rows and then touches several topics. In "third prime", "prime" touches recreational
// mathematics by itself, and number sequences because an ordinal precedes it; "square" without an
// ordinal touches powers alone. Keep the two sequence rows last and in this order, as
// processArray() reaches the second one as ACTION_SEQ + 1.
const std::array<NumbersUnit::WordList, NumbersUnit::actionCount + 1> NumbersUnit::actionsIdentifiers{{
    {},
    {"plus", "sum", "added", "more", "increased"},
    {"minus", "difference", "subtracted", "less", "decreased", "reduced", "deducted"},
    {"times", "product", "multiplied"},
    {"quotient", "divided", "division", "remainder"},
    {"percent"},
    {"ratio", "over", "decimal", "fraction", "numerator", "denominator", "reciprocal"},
    {"squared", "square", "cubed", "cube", "power"},
    {"root"},
    {"negative"},
    {"pi", "e", "i"},
    {"sine", "cosine", "tangent", "cotangent", "secant", "cosecant", "logarithm"},
    {"divisor", "prime", "primes", "fibonacci", "perfect", "digit", "digits", "factorial", "triangle", "triangular",
     "part", "ways", "tetraminos", "system", "divisors", "divisor"},
    {"prime", "primes", "even", "odd", "fibonacci", "perfect", "square", "squares", "cube", "cubes", "triangle"},
    {"preceding", "nearest", "sequence"},
}};

// Linking words that the wordings below put between operands and operations; none of them is a
// trigger word, so they touch no topic.
const NumbersUnit::WordList NumbersUnit::serviceWordsIdentifiers{"of", "and", "to", "the"};

// Each "a" is an operand. ":" is division while "/" makes a fraction, "_a" is a negated operand,
// "v" a root with its degree in front, "#" picks a digit of a number, "med" is the average and
// ".a" the digits after "zero point". Operands are numbered from left to right, and a wording may
// name them in another order: for "a-a" with nine and four, "{1} less than {0}" gives "four less
// than nine". Brackets turn into a named group, so "a*(a+a)" with two, three and four reads "two
// times the sum of three and four".
const std::vector<std::string_view> NumbersUnit::BasicFormulaPatterns{
    "a",           "a+a",      "a-a",     "a*a",     "a:a",     "a+a-a",   "a*a-a",   "a+a*a",   "a:a+a",
    "a:a-a",       "a*a:a",    "a*(a+a)", "a*(a-a)", "a:(a-a)", "a:(a+a)", "a+a:a",   "a+_a",    "a-_a",
    "a+a+_a",      "a+a+a",    "a/a",     "a/a*a",   "a/a+a/a", "a/a-a/a", "a%a",     "ava",     "ava+a",
    "ava-a",       "a-ava",    "av(a+a)", "a^a",     "a^a-a",   "a^a+a",   "a^a-a^a", "a^a+a^a", "a#a",
    "a/a+a/a-a/a", "med(a,a)", "a*.a",    "a!",      "a-a+a",   "a%(a+a)", "(a-a):a", "(a+a):a", "av(a-a)",
};

// Operands are number words, except where a pattern says otherwise: a fraction gives two operands, its
// numerator and its denominator word; a root its degree word in place of the degree; a power ("a^a") one operand,
// the whole power phrase; "a#a" the ordinal of the position.
const std::vector<NumbersUnit::WordList> NumbersUnit::BasicSubstitutePatterns{
    {"{0}"},
    {"{0} plus {1}", "{1} more than {0}", "{1} added to {0}", "sum of {0} and {1}", "{1} increased by {0}"},
    {"{0} minus {1}", "{1} less than {0}", "{1} subtracted from {0}", "difference of {0} and {1}",
     "{0} decreased by {1}", "{0} reduced by {1}", "{1} deducted from {0}"},
    {"{0} times {1}", "product of {0} and {1}", "{0} multiplied by {1}"},
    {"{0} divided by {1}", "quotient of {0} and {1}", "ratio of {0} to {1}"},
    {"{0} plus {1} minus {2}", "sum of {0} and {1} minus {2}"},
    {"{0} times {1} minus {2}", "{0} multiplied by {1} minus {2}", "{2} less than {0} times {1}",
     "{2} subtracted from the product of {0} and {1}"},
    {"{0} plus {1} times {2}", "{0} plus the product of {1} and {2}", "{0} more than {1} times {2}"},
    {"{0} divided by {1} plus {2}", "{2} plus the quotient of {0} and {1}"},
    {"{0} divided by {1} minus {2}", "{2} less than the quotient of {0} and {1}"},
    {"{0} times {1} divided by {2}"},
    {"product of {0} and the sum of {1} and {2}", "{0} times the sum of {1} and {2}",
     "{0} multiplied by the sum of {1} and {2}"},
    {"{0} times the difference of {1} and {2}"},
    {"{0} divided by the difference of {1} and {2}"},
    {"{0} divided by the sum of {1} and {2}"},
    {"{0} plus {1} divided by {2}"},
    {"{0} plus negative {1}", "sum of {0} and negative {1}", "negative {1} added to {0}",
     "{0} increased by negative {1}"},
    {"{0} minus negative {1}", "difference of {0} and negative {1}", "negative {1} subtracted from {0}"},
    {"{0} plus {1} plus negative {2}", "negative {2} added to the sum of {0} and {1}"},
    {"{0} plus {1} plus {2}", "{2} added to the sum of {0} and {1}"},
    {"{0} {1}"},
    {"{0} {1} of {2}", "{2} multiplied by {0} {1}"},
    {"{0} {1} plus {2} {3}", "sum of {0} {1} and {2} {3}", "{2} {3} added to {0} {1}"},
    {"{0} {1} minus {2} {3}", "difference of {0} {1} and {2} {3}"},
    {"{0} percent of {1}"},
    {"{0} root of {1}"},
    {"{0} root of {1} plus {2}", "{2} plus the {0} root of {1}"},
    {"{0} root of {1} minus {2}", "{2} less than the {0} root of {1}"},
    {"{0} minus the {1} root of {2}", "the {1} root of {2} subtracted from {0}"},
    {"{0} root of the sum of {1} and {2}"},
    {"{0}"},
    {"{0} minus {1}", "{1} less than {0}"},
    {"{0} plus {1}", "{1} more than {0}"},
    {"{0} minus {1}"},
    {"{0} plus {1}"},
    {"{0} digit of {1}"},
    {"{0} {1} plus {2} {3} minus {4} {5}"},
    {"average of {0} and {1}", "arithmetic mean of {0} and {1}"},
    {"{0} times zero point {1}", "product of {0} and zero point {1}"},
    {"{0} factorial"},
    {"{0} minus {1} plus {2}"},
    {"{0} percent of the sum of {1} and {2}"},
    {"ratio of the difference of {0} and {1} to {2}"},
    {"ratio of the sum of {0} and {1} to {2}"},
    {"root of degree {0} of the difference of {1} and {2}"},
    {"negative {0} minus {1}", "difference of negative {0} and {1}"},
    {"sum of negative {0} and {1}", "negative {0} plus {1}"},
};

} // namespace tally
