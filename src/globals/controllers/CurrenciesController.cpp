// The account's currencies, found by code, and their block of the global save array.
#include "globals/controllers/CurrenciesController.h"

#include "globals/controllers/CurrencyObject.h"
#include "platform/Numbers.h"
#include "saves/SaveArray.h"

#include <algorithm>

namespace tally {

namespace {
// Keeps the currencies both as an ordered list, which is what gets saved, and as a map for lookups
// by code; the two share their objects, so a gain or spend made through the map is what the list
// later writes. Saved records are matched to currencies by uid and not by position. For that
// reason initCurrenciesAr has to run before loadFromAr, since with no currencies every record is
// stepped over.
constexpr int reservedSlots = 4;
}

void CurrenciesController::initCurrenciesAr(std::vector<std::shared_ptr<CurrencyObject>> ar) {
    currencies = std::move(ar);
    currencyOfCode.clear();
    for (const auto& currency : currencies) {
        // Entries must not be null. An earlier currency with the same code stays in the list, so
        // it is still saved and loaded although no lookup by code reaches it.
        currencyOfCode[currency->code] = currency;
    }
}

std::shared_ptr<CurrencyObject> CurrenciesController::findCurrencyOfCode(const std::string& cd) const {
    const auto found = currencyOfCode.find(cd);
    return found == currencyOfCode.end() ? nullptr : found->second;
}

double CurrenciesController::countCurrencyOfCode(const std::string& code) const {
    const auto currency = findCurrencyOfCode(code);
    return currency ? currency->getCurrentVal() : 0;
}

void CurrenciesController::gainCurrency(const std::string& code, double val) {
    if (const auto currency = findCurrencyOfCode(code)) {
        currency->gainValue(val);
    }
}

void CurrenciesController::spendCurrency(const std::string& code, double val) {
    if (const auto currency = findCurrencyOfCode(code)) {
        currency->spendValue(val);
    }
}

std::string CurrenciesController::getCurrencyName(const std::string& code) const {
    const auto currency = findCurrencyOfCode(code);
    return currency ? currency->name : "";
}

int CurrenciesController::save2Ar(SaveArray& ar, int nxtId) const {
    // If the base part ends at 10, zeros fill 10 to 13, the count goes to 14, and two currencies
    // take 15 to 20 and 21 to 26, which makes 27 the start of the next block.
    int index = ar.setZeros(PlayersDataController::save2Ar(ar, nxtId), reservedSlots);
    ar.set(index++, countOf(currencies));
    for (const auto& currency : currencies) {
        index = currency->save2Ar(ar, index);
    }
    return index;
}

int CurrenciesController::loadFromAr(const SaveArray& ar, int nxtId) {
    int index = PlayersDataController::loadFromAr(ar, nxtId) + reservedSlots;
    const int count = ar.intAt(index++);
    // The stored count is checked against the data, not trusted: a damaged copy can name billions of records.
    for (int read = 0; read < count && ar.holds(index); ++read) {
        const int uid = ar.intAt(index);
        const auto owner = std::ranges::find(currencies, uid, &CurrencyObject::uid);
        // A record whose uid no currency has is skipped by its full width, so the records after it
        // stay aligned.
        index = owner == currencies.end() ? index + CurrencyObject::slotCount : (*owner)->loadFromAr(ar, index);
    }
    return index;
}

} // namespace tally
