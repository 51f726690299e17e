// One currency of the account: an amount that the player earns and spends across worlds.
#pragma once

#include <cstdint>
#include <string>

namespace tally {

class SaveArray;

/// The world catalogue's description of a currency.
struct CurrencyRecord {
    std::int32_t uid = 0;
    std::string code;
    std::string name;
    std::string desc;
};

/// Gains and spends are kept apart and only settled against each other by a spend, so a gain never cancels an
/// outstanding debt until the next spend; the value may go below 0, since buyers check it before they spend.
class CurrencyObject {
public:
    static constexpr int slotCount = 6;

    /// A currency without a catalogue record: no code and no texts.
    CurrencyObject() = default;
    explicit CurrencyObject(CurrencyRecord record);

    std::int32_t uid = 0;
    std::string code;
    std::string name;
    std::string desc;
    double additionalGainsVal = 0;
    double totalSpendsVal = 0;

    [[nodiscard]] double getCurrentVal() const { return additionalGainsVal - totalSpendsVal; }
    void gainValue(double val) { additionalGainsVal += val; }
    void spendValue(double val);

    /// Writes the six slots of the record; the second is left as the array holds it.
    int save2Ar(SaveArray& ar, int nxtId) const;
    int loadFromAr(const SaveArray& ar, int nxtId);
};

} // namespace tally
