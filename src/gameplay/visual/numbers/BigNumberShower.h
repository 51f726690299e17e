// The task's number in big digit images, centred on its position.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tally {

class LetterMC;

/// Digit images are made only when a number has more digits than any shown before, and reused after.
class BigNumberShower : public DisplayContainer {
public:
    static constexpr std::string_view allDigits = "0123456789";

    [[nodiscard]] static std::shared_ptr<BigNumberShower> create(std::int32_t number, std::uint32_t color = 0xFFFFFF);

    explicit BigNumberShower(std::uint32_t color);

    void showNumber(std::int32_t n);
    /// The first digit's height at the shower's scale, or 100 before any digit exists.
    [[nodiscard]] double getTextHeight() const;
    [[nodiscard]] std::int32_t shownNumber() const { return shown; }
    [[nodiscard]] const std::vector<std::shared_ptr<LetterMC>>& digits() const { return digitImages; }

private:
    std::vector<std::shared_ptr<LetterMC>> digitImages;
    std::int32_t shown = 0;
    std::uint32_t myColor;
};

} // namespace tally
