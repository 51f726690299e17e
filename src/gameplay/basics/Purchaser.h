// What a world sells for its game currencies, and at what price.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tally {

/// One purchasable thing of a world.
struct PurchasedRecord {
    PurchasedRecord(std::string code, std::string purchName, std::string purchDesc, std::string iconTx,
                    std::vector<double> purchases)
        : code(std::move(code)),
          purchName(std::move(purchName)),
          purchDesc(std::move(purchDesc)),
          iconTx(std::move(iconTx)),
          purchases(std::move(purchases)) {}

    std::string code;
    std::string purchName;
    std::string purchDesc;
    std::string iconTx;
    /// Kept for whoever made the record; the purchaser itself never reads it.
    std::vector<double> purchases;
};

/// The first purchase of a code costs price; each further one costs coef times more.
struct PriceRecord {
    std::string currency;
    double price = 0;
    double coef = 1;
};

/// A game's purchaser fills the list and the price table and counts purchases. A purchase id is an index into
/// purchasedObjects.
class Purchaser {
public:
    virtual ~Purchaser() = default;

    /// -1 when no record has the code.
    [[nodiscard]] virtual int getIdOfCode(const std::string& code) const;
    [[nodiscard]] virtual std::string getCodeOfId(int id) const;
    [[nodiscard]] virtual std::string getPurchaseCurrency4PurchaseCode(const std::string& code) const;
    [[nodiscard]] virtual double getPurchasePrice4PurchaseCode(const std::string& code) const;
    [[nodiscard]] virtual double getPurchaseCoef4PurchaseCode(const std::string& code) const;
    /// How many purchases of the code were made so far; the base counts none.
    [[nodiscard]] virtual int getNextNumberOfPurchase4PurchaseCode(const std::string& code) const;
    /// Null for a code that no record has.
    [[nodiscard]] virtual const PurchasedRecord* getPurchaseOfCode(const std::string& code) const;
    [[nodiscard]] virtual std::string getNameOfPurchaseId(int id) const;
    [[nodiscard]] virtual std::string getDescOfPurchaseId(int id) const;
    [[nodiscard]] virtual std::string getIconStrOfPurchaseId(int id) const;

    /// price × coef^n, n being the number of purchases made so far.
    [[nodiscard]] double priceOfNextPurchase(const std::string& code) const;

    std::vector<PurchasedRecord> purchasedObjects;
    std::map<std::string, PriceRecord> purchasePricesDict;

private:
    [[nodiscard]] const PurchasedRecord* recordOfId(int id) const;
};

} // namespace tally
