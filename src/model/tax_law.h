#pragma once

#include <cstdint>

// The federal law a run follows, the index of its description in model/law.h. The 1998 tables
// are the default and keep their results; the 2026 law is chosen on the Data Input screen and
// takes effect at the next run.
enum class TaxLaw : std::uint8_t { Tables1998, Federal2026 };

// The age of the taxpayer's first required IRA withdrawal under the law (model/law.h describes
// each law): 71 under the 1998 tables; under 2026 law it depends on the year of birth (72, 73 or
// 75).
int RequiredWithdrawalStartAge(TaxLaw law, int birthYear);
// No law starts them later: what holds the adjustable years has room up to the year before.
inline constexpr int LatestRequiredWithdrawalStartAge = 75;

// The calendar year of the row of age rowAge: the year in which the taxpayer, aged age in
// currentYear, reaches rowAge.
inline int TaxYearOfRow(int currentYear, int age, int rowAge) {
    return currentYear + (rowAge - age);
}
