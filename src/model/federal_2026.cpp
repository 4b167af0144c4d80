#include "model/federal_2026.h"

#include "model/amounts.h"
#include "model/tax_law.h"

#include <algorithm>
#include <stdexcept>

namespace federal2026 {

const StatusFigures* FiguresOf(std::string_view filingStatus) {
    if (filingStatus == "Single") {
        return &Single;
    }
    if (filingStatus == "MFJ") {
        return &Joint;
    }
    return nullptr;
}

namespace {
// A whole percentage of an amount. Dividing by 100 last keeps decimal halves exact: 6 percent of
// 25 is exactly 1.5, where 0.06 × 25 lies just below it.
double Percent(int percent, double amount) {
    return amount * percent / 100;
}
} // namespace

int RequiredStartAge(int birthYear) {
    if (birthYear <= 1950) {
        return 72;
    }
    return birthYear <= 1959 ? 73 : LatestRequiredWithdrawalStartAge;
}

double UniformLifetimeDivisor(int age) {
    const int index = age - UniformLifetimeFirstAge;
    if (index < 0 || index >= static_cast<int>(UniformLifetime.size())) {
        throw std::out_of_range("the Uniform Lifetime Table covers ages 72 to 110");
    }
    return UniformLifetime[static_cast<std::size_t>(index)];
}

std::int32_t RequiredWithdrawal(double startOfYearBalance, int age) {
    return RoundNearest(startOfYearBalance / UniformLifetimeDivisor(age));
}

std::int32_t TaxableSocialSecurity(double provisionalIncome, double benefits,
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

int PersonsOver64(const StatusFigures& status, int age, int spouseAge) {
    const int spouse = status.persons > 1 && spouseAge > 64 ? 1 : 0;
    return (age > 64 ? 1 : 0) + spouse;
}

std::int32_t SeniorDeduction(double incomeBeforeDeductions, int taxYear, int personsOver64,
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

std::int32_t YearDeduction(double incomeBeforeDeductions, int taxYear, int personsOver64,
                           const StatusFigures& status) {
    return status.standardDeduction + status.age65Addition * personsOver64 +
           SeniorDeduction(incomeBeforeDeductions, taxYear, personsOver64, status);
}

std::array<std::int32_t, 7> SplitIntoBrackets(std::int32_t taxableIncome,
                                              const StatusFigures& status) {
    std::array<std::int32_t, 7> amount{};
    std::int32_t below = 0; // the top of the bracket before
    for (std::size_t k = 0; k < amount.size(); ++k) {
        const std::int32_t top =
            k < status.bracketTop.size() ? status.bracketTop[k] : std::max(taxableIncome, below);
        amount[k] = std::clamp(taxableIncome, below, top) - below;
        below = top;
    }
    return amount;
}

std::int32_t BracketTax(const std::array<std::int32_t, 7>& bracketAmount) {
    std::int64_t tax = 0;
    for (std::size_t k = 0; k < bracketAmount.size(); ++k) {
        tax += RoundNearest(Percent(BracketRate[k], bracketAmount[k]));
    }
    return RoundNearest(static_cast<double>(tax));
}

} // namespace federal2026
