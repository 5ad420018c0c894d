/*
 * Turns the decimal digits of big damage numbers into an average, a rounded share and a text short
 * enough for a column.
 */
#include "battle/screens/DamageFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "battle/stats/DPSManager.h"

namespace {

int PercentageOf(const BigInt& part, const BigInt& whole) {
    if (whole == 0) return 0;
    // Both lose the same number of digits, so that a whole of any size fits a float.
    constexpr int kDigitsKept = 30;
    // A whole of 42 digits drops 12: both numbers are read with the suffix e-12, which keeps the
    // whole below 1e30 and within a float.
    const int dropped = std::max(static_cast<int>(whole.Value().size()) - kDigitsKept, 0);
    const auto shortened = [dropped](const BigInt& number) {
        return std::strtof(fmt::format("{}e-{}", number.Value(), dropped).c_str(), nullptr);
    };
    return static_cast<int>(std::nearbyint(shortened(part) / shortened(whole) * 100));
}

}  // namespace

// share must stay declared before summary, which is built from it. average stays 0 while
// side.times is 0.
DamageFigures::DamageFigures(const DPSManager& side, const DPSCell& kind)
    : share(PercentageOf(kind.totalDamage, side.dps.totalDamage)),
      summary(fmt::format("{}({}%)", Written(kind.totalDamage), share)) {
    if (side.times > 0) average = kind.totalDamage * (1 / static_cast<float>(side.times));
}

std::string DamageFigures::Written(const BigInt& damage) {
    constexpr size_t kMostDigits = 15;
    return damage.Value().size() <= kMostDigits ? damage.ToString() : damage.ToUnitFormat();
}
