#pragma once

#include <array>
#include <cstdint>

// Medicare's income-related premiums: from 65, each person on Medicare pays a surcharge on the
// Part B and Part D premiums of a year when the income of two years before passed a threshold.
// The surcharge is a cliff: one dollar over a threshold costs the whole tier for the year.
namespace medicare {

// One tier of the surcharge. A person falls in it when the income is over the threshold of the
// filing status; the top tier starts at its threshold itself.
struct Tier {
    std::int32_t singleOver;
    std::int32_t jointOver;
    int partBCents; // the Part B income-related monthly adjustment, in cents
    int partDCents; // the Part D income-related monthly surcharge, in cents
};

// The tiers of 2026 as CMS announced them for the year: the income thresholds (of the tax year two
// years before) and the monthly amounts of Part B's adjustment and Part D's surcharge.
inline constexpr int TierCount = 5;
inline constexpr std::array<Tier, TierCount> Tiers2026 = {{
    {109'000, 218'000, 8'120, 1'450},
    {137'000, 274'000, 20'290, 3'750},
    {171'000, 342'000, 32'460, 6'040},
    {205'000, 410'000, 44'630, 8'330},
    {500'000, 750'000, 48'700, 9'100}, // at the threshold or more
}};

// The surcharge of a tier per person for the whole year: the two monthly amounts × 12, rounded to
// whole dollars (none of the tiers of 2026 ends in half a dollar).
constexpr std::int32_t YearlyAmount2026(const Tier& tier) {
    return (12 * (tier.partBCents + tier.partDCents) + 50) / 100;
}
static_assert(YearlyAmount2026(Tiers2026[0]) == 1'148);
static_assert(YearlyAmount2026(Tiers2026[1]) == 2'885);
static_assert(YearlyAmount2026(Tiers2026[2]) == 4'620);
static_assert(YearlyAmount2026(Tiers2026[3]) == 6'355);
static_assert(YearlyAmount2026(Tiers2026[4]) == 6'936);

// The thresholds of one filing status in one surcharge year, whole dollars, lowest tier first.
using Thresholds = std::array<std::int32_t, TierCount>;

// The thresholds of the surcharge year y: the 2026 thresholds of the status × the factor of the
// income's year y - 2 (the law's inflation factor, 1 without inflation), in double precision,
// rounded to the nearest 1000 with halves up. Throws IndexedAmountOutOfRange (an
// AmountOutOfRange) for a threshold without a 32-bit result.
Thresholds IndexedThresholds(bool joint, double incomeYearFactor);

// The tier an income falls in: 0 for none, 1 to TierCount. Over each threshold but the last; at
// or over the last.
int TierOf(double income, const Thresholds& thresholds);

// The surcharge per person of a tier in the surcharge year y: RoundNearest(the 2026 yearly amount
// × the factor of y); 0 for tier 0. Throws IndexedAmountOutOfRange without a 32-bit result.
std::int32_t IndexedAmount(int tier, double surchargeYearFactor);

} // namespace medicare
