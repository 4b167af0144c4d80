/*
 * Indexes the 2026 surcharge tiers, thresholds by the factor of the income's year and amounts by
 * that of the surcharge's year, with TierOf turning an income into the tier number that
 * IndexedAmount takes, 0 for none.
 */
#include "model/medicare.h"

#include "model/amounts.h"
#include "model/inflation.h"

#include <cmath>
#include <limits>

namespace medicare {

namespace {
// The nearest multiple of 1000, a half going up, as a 32-bit whole number.
std::int32_t NearestThousandHalfUp(double value) {
    const double rounded = std::floor(value / 1000 + 0.5) * 1000;
    // Written as a negated range test so that NaN throws too.
    if (!(rounded >= 0 && rounded <= std::numeric_limits<std::int32_t>::max())) {
        ThrowIndexedAmountOutOfRange();
    }
    return static_cast<std::int32_t>(rounded);
}
} // namespace

Thresholds IndexedThresholds(bool joint, double incomeYearFactor) {
    Thresholds thresholds{};
    for (std::size_t k = 0; k < thresholds.size(); ++k) {
        const Tier& tier = Tiers2026[k];
        const double base = joint ? tier.jointOver : tier.singleOver;
        thresholds[k] = NearestThousandHalfUp(base * incomeYearFactor);
    }
    return thresholds;
}

int TierOf(double income, const Thresholds& thresholds) {
    // The top tier starts at its threshold; a lower one needs income above its own.
    if (income >= thresholds[TierCount - 1]) {
        return TierCount;
    }
    int tier = 0;
    while (tier < TierCount - 1 && income > thresholds[static_cast<std::size_t>(tier)]) {
        ++tier;
    }
    return tier;
}

std::int32_t IndexedAmount(int tier, double surchargeYearFactor) {
    if (tier <= 0) {
        return 0;
    }
    // Tiers count from 1, the table from 0.
    const double amount = YearlyAmount2026(Tiers2026[static_cast<std::size_t>(tier - 1)]);
    return RoundIndexed(amount * surchargeYearFactor);
}

} // namespace medicare
