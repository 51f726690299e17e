// One currency of the account: an amount that the player earns and spends across worlds.
#include "globals/controllers/CurrencyObject.h"

#include "saves/SaveArray.h"

#include <algorithm>
#include <utility>

namespace tally {

CurrencyObject::CurrencyObject(CurrencyRecord record)
    : uid(record.uid), code(std::move(record.code)), name(std::move(record.name)), desc(std::move(record.desc)) {}

void CurrencyObject::spendValue(double val) {
    totalSpendsVal += val;
    const double settled = std::min(additionalGainsVal, totalSpendsVal);
    additionalGainsVal -= settled;
    totalSpendsVal -= settled;
}

int CurrencyObject::save2Ar(SaveArray& ar, int nxtId) const {
    ar.set(nxtId, uid);
    ar.set(nxtId + 2, additionalGainsVal);
    ar.set(nxtId + 3, totalSpendsVal);
    ar.set(nxtId + 4, 0);
    ar.set(nxtId + 5, 0);
    return nxtId + slotCount;
}

int CurrencyObject::loadFromAr(const SaveArray& ar, int nxtId) {
    // A damaged copy must not turn an amount into NaN, which no gain or spend could ever mend.
    additionalGainsVal = ar.finiteAt(nxtId + 2);
    totalSpendsVal = ar.finiteAt(nxtId + 3);
    return nxtId + slotCount;
}

} // namespace tally
