// The account's currencies, found by code, and their block of the global save array.
#pragma once

#include "globals/controllers/PlayersDataController.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tally {

class CurrencyObject;

/// A code that no currency has counts 0 and ignores gains and spends, so callers may name currencies that this
/// game does not have.
class CurrenciesController final : public PlayersDataController {
public:
    /// Takes the catalogue's currencies; their order is the order of the saved records. When two share a code,
    /// the later one answers for it.
    void initCurrenciesAr(std::vector<std::shared_ptr<CurrencyObject>> ar);

    [[nodiscard]] std::shared_ptr<CurrencyObject> findCurrencyOfCode(const std::string& cd) const;
    [[nodiscard]] double countCurrencyOfCode(const std::string& code) const;
    void gainCurrency(const std::string& code, double val);
    void spendCurrency(const std::string& code, double val);

    /// The translation id of the currency's name; "" for an unknown code.
    [[nodiscard]] std::string getCurrencyName(const std::string& code) const;

    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;

private:
    std::vector<std::shared_ptr<CurrencyObject>> currencies;
    std::unordered_map<std::string, std::shared_ptr<CurrencyObject>> currencyOfCode;
};

} // namespace tally
