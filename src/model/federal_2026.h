#pragma once

#include "model/amounts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The federal income tax of 2026 for the two filing statuses the calculator offers, and the
// yearly computations where this law differs from the 1998 tables. The yearly ones are inline:
// the run's year loop calls them every year.
namespace federal2026 {

// One filing status's figures, in whole dollars.
struct StatusFigures {
    // Tops of brackets 1 to 6; bracket 7 has no top.
    std::array<std::int32_t, 6> bracketTop;
    std::int32_t standardDeduction;
    std::int32_t age65Addition; // for each person 65 or over in the year
    std::int32_t socSecLimit1;
    std::int32_t socSecLimit2;
    std::int32_t seniorPhaseOutStart; // income above this lowers the senior deduction
    int persons;                      // who can count for the age additions: 1, or 2 joint
};

// Brackets, standard deductions and the additions for age 65: the IRS's published figures for
// tax year 2026. Social Security limits: the thresholds of the Internal Revenue Code for taxable
// benefits (never indexed). Senior deduction phase-out starts: the 2025 law that created it.
inline constexpr std::array<int, 7> BracketRate = {10, 12, 22, 24, 32, 35, 37}; // percent
inline constexpr StatusFigures Single = {
    {12'400, 50'400, 105'700, 201'775, 256'225, 640'600}, 16'100, 2'050, 25'000, 34'000, 75'000, 1,
};
inline constexpr StatusFigures Joint = {
    {24'800, 100'800, 211'400, 403'550, 512'450, 768'700},
    32'200,
    1'650,
    32'000,
    44'000,
    150'000,
    2,
};

// The figures of a filing status, "Single" or "MFJ"; none for another text.
const StatusFigures* FiguresOf(std::string_view filingStatus);

// The tax year of the figures above. With inflation a later year's bracket tops are these ×
// the law's factor of the years since, rounded down to a multiple of $25, and its standard
// deduction and additions for 65 rounded down to a multiple of $50. The Social Security limits
// and the senior deduction are not indexed, as the law has them.
inline constexpr int FiguresYear = 2026;
inline constexpr std::int32_t BracketTopStep = 25;
inline constexpr std::int32_t DeductionStep = 50;
// Indexes the figures by factor; false when one has no 32-bit whole number.
bool IndexFigures(StatusFigures& figures, double factor);

// The senior deduction of the 2025 law: 6000 for each person 65 or over, less 6 percent of the
// income above the phase-out start, for tax years 2025 to 2028 only.
inline constexpr int SeniorDeductionPerPerson = 6'000;
inline constexpr int SeniorPhaseOutPercent = 6;
inline constexpr int SeniorDeductionFirstYear = 2025;
inline constexpr int SeniorDeductionLastYear = 2028;

// The Uniform Lifetime Table of the required-withdrawal regulations (in force from 2022): the
// divisor by the taxpayer's age in the year, 72 to 110. Held as the nearest double of the
// decimal figure.
inline constexpr int UniformLifetimeFirstAge = 72;
inline constexpr std::array<double, 39> UniformLifetime = {
    27.4, 26.5, 25.5, 24.6, 23.7, 22.9, 22.0, 21.1, 20.2, 19.4, // 72-81
    18.5, 17.7, 16.8, 16.0, 15.2, 14.4, 13.7, 12.9, 12.2, 11.5, // 82-91
    10.8, 10.1, 9.5,  8.9,  8.4,  7.8,  7.3,  6.8,  6.4,  6.0,  // 92-101
    5.6,  5.2,  4.9,  4.6,  4.3,  4.1,  3.9,  3.7,  3.5,        // 102-110
};

// The age of the first required withdrawal by the year of birth, as SECURE 2.0 sets it: 72 for
// 1950 or earlier, 73 for 1951 to 1959, 75 for 1960 or later.
int RequiredStartAge(int birthYear);

[[noreturn]] void ThrowAgeOutsideUniformLifetime();

// A whole percentage of an amount. Dividing by 100 last keeps decimal halves exact: 6 percent of
// 25 is exactly 1.5, where 0.06 × 25 lies just below it.
inline double Percent(int percent, double amount) {
    return amount * percent / 100;
}

// The Uniform Lifetime Table's divisor for an age of 72 to 110; throws std::out_of_range for
// another age.
inline double UniformLifetimeDivisor(int age) {
    const int index = age - UniformLifetimeFirstAge;
    if (index < 0 || index >= static_cast<int>(UniformLifetime.size())) [[unlikely]] {
        ThrowAgeOutsideUniformLifetime();
    }
    return UniformLifetime[static_cast<std::size_t>(index)];
}

// The year's required withdrawal: the IRA balance at the start of the year (the previous year's
// closing balance, before this year's interest) divided by the divisor of the taxpayer's age,
// rounded to whole dollars.
inline std::int32_t RequiredWithdrawal(double startOfYearBalance, int age) {
    return RoundNearest(startOfYearBalance / UniformLifetimeDivisor(age));
}

// The taxable part of the year's Social Security benefits, whole dollars, by the law's own
// worksheet: provisional income is half the benefits plus the Non-IRA interest, the IRA
// withdrawal and the taxable pension.
inline std::int32_t TaxableSocialSecurity(double provisionalIncome, double benefits,
                                          const StatusFigures& status) {
    const double p = provisionalIncome;
    const double l1 = status.socSecLimit1;
    const double l2 = status.socSecLimit2;
    if (p <= l1) {
        return 0;
    }
    const double half = benefits / 2;
    if (p <= l2) {
        return RoundNearest(std::min(half, (p - l1) / 2));
    }
    const double first = std::min(half, (l2 - l1) / 2);
    return RoundNearest(std::min(Percent(85, benefits), Percent(85, p - l2) + first));
}

// The senior deduction of the year: per person 65 or over, 6000 less 6 percent of the income
// before deductions above the phase-out start, not below 0 and rounded to whole dollars, times
// the number of such persons; 0 outside the tax years 2025 to 2028.
inline std::int32_t SeniorDeduction(double incomeBeforeDeductions, int taxYear, int personsOver64,
                                    const StatusFigures& status) {
    if (taxYear < SeniorDeductionFirstYear || taxYear > SeniorDeductionLastYear ||
        personsOver64 <= 0) {
        return 0;
    }
    const double excess = std::max(incomeBeforeDeductions - status.seniorPhaseOutStart, 0.0);
    const double each =
        std::max(SeniorDeductionPerPerson - Percent(SeniorPhaseOutPercent, excess), 0.0);
    return RoundNearest(each) * personsOver64;
}

// How many of the persons the status counts are 65 or over in the year (the age above 64): the
// taxpayer, and under joint filing the spouse.
inline int PersonsOver64(const StatusFigures& status, int age, int spouseAge) {
    const int spouse = status.persons > 1 && spouseAge > 64 ? 1 : 0;
    return (age > 64 ? 1 : 0) + spouse;
}

// The year's whole deduction: the standard deduction, an addition for each person 65 or over
// and the senior deduction. There are no personal exemptions under this law.
inline std::int32_t YearDeduction(double incomeBeforeDeductions, int taxYear, int personsOver64,
                                  const StatusFigures& status) {
    return status.standardDeduction + status.age65Addition * personsOver64 +
           SeniorDeduction(incomeBeforeDeductions, taxYear, personsOver64, status);
}

// The part of the taxable income in each of the seven brackets, into amount. The tops ascend, so
// the brackets above the one the income ends in stay empty. The run writes them straight into
// the plan: an array built apart and copied in whole costs it a stall on every year.
inline void SplitIntoBrackets(std::int32_t taxableIncome, const StatusFigures& status,
                              std::array<std::int32_t, 7>& amount) {
    amount = {};
    std::int32_t below = 0; // the top of the bracket before
    for (std::size_t k = 0; k < amount.size() && taxableIncome > below; ++k) {
        const std::int32_t top =
            k < status.bracketTop.size() ? status.bracketTop[k] : taxableIncome;
        amount[k] = std::min(taxableIncome, top) - below;
        below = top;
    }
}

inline std::array<std::int32_t, 7> SplitIntoBrackets(std::int32_t taxableIncome,
                                                     const StatusFigures& status) {
    std::array<std::int32_t, 7> amount;
    SplitIntoBrackets(taxableIncome, status, amount);
    return amount;
}

// The tax on the bracket amounts, each bracket's tax rounded by itself before the sum.
inline std::int32_t BracketTax(const std::array<std::int32_t, 7>& bracketAmount) {
    std::int64_t tax = 0;
    for (std::size_t k = 0; k < bracketAmount.size() && bracketAmount[k] != 0; ++k) {
        tax += RoundNearest(Percent(BracketRate[k], bracketAmount[k]));
    }
    return RoundNearest(static_cast<double>(tax));
}

} // namespace federal2026
