// Looks purchases up by code and id and prices the next one.
#include "gameplay/basics/Purchaser.h"

#include <cmath>

namespace tally {
namespace {

// What an id that names no purchase is called.
constexpr const char* unknownPurchase = "PURCH_CODE";

} // namespace

// Searches in list order, so the first record wins when two share a code. The result is a
// position, so inserting or removing earlier records changes it.
int Purchaser::getIdOfCode(const std::string& code) const {
    for (std::size_t i = 0; i < purchasedObjects.size(); ++i) {
        if (purchasedObjects[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The -1 that getIdOfCode returns for an unknown code may be passed straight in and yields the
// placeholder.
std::string Purchaser::getCodeOfId(int id) const {
    const auto* record = recordOfId(id);
    return record != nullptr ? record->code : unknownPurchase;
}

std::string Purchaser::getPurchaseCurrency4PurchaseCode(const std::string& code) const {
    const auto price = purchasePricesDict.find(code);
    return price != purchasePricesDict.end() ? price->second.currency : "money";
}

// An unlisted code costs 0 with a coefficient of 1, so its next purchase is priced at 0 whatever
// the count.
double Purchaser::getPurchasePrice4PurchaseCode(const std::string& code) const {
    const auto price = purchasePricesDict.find(code);
    return price != purchasePricesDict.end() ? price->second.price : 0;
}

double Purchaser::getPurchaseCoef4PurchaseCode(const std::string& code) const {
    const auto price = purchasePricesDict.find(code);
    return price != purchasePricesDict.end() ? price->second.coef : 1;
}

// With a count of 0 the power is 1, so priceOfNextPurchase stays at the starting price until a
// subclass overrides this.
int Purchaser::getNextNumberOfPurchase4PurchaseCode(const std::string&) const {
    return 0;
}

// The pointer leads into purchasedObjects, so it must not be kept across changes to that vector.
const PurchasedRecord* Purchaser::getPurchaseOfCode(const std::string& code) const {
    return recordOfId(getIdOfCode(code));
}

std::string Purchaser::getNameOfPurchaseId(int id) const {
    const auto* record = recordOfId(id);
    return record != nullptr ? record->purchName : unknownPurchase;
}

std::string Purchaser::getDescOfPurchaseId(int id) const {
    const auto* record = recordOfId(id);
    return record != nullptr ? record->purchDesc : unknownPurchase;
}

std::string Purchaser::getIconStrOfPurchaseId(int id) const {
    const auto* record = recordOfId(id);
    return record != nullptr ? record->iconTx : "";
}

// With price 100, coef 1.5 and two purchases made, the result is 100 × 2.25 = 225. The three
// getters are virtual, so overrides take effect here.
double Purchaser::priceOfNextPurchase(const std::string& code) const {
    return getPurchasePrice4PurchaseCode(code) *
           std::pow(getPurchaseCoef4PurchaseCode(code), getNextNumberOfPurchase4PurchaseCode(code));
}

// The name, description, icon and code lookups all rely on this range check: with three records,
// ids 0 to 2 are valid, while -1 and 3 give null.
const PurchasedRecord* Purchaser::recordOfId(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < purchasedObjects.size()
               ? &purchasedObjects[static_cast<std::size_t>(id)]
               : nullptr;
}

} // namespace tally
