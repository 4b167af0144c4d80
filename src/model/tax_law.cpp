#include "model/tax_law.h"

#include "model/federal_2026.h"
#include "model/plan.h"

namespace {
// Under the 1998 tables the required withdrawals start at 71 for everyone.
constexpr int RequiredStartAge1998 = 71;
} // namespace

int RequiredWithdrawalStartAge(TaxLaw law, int birthYear) {
    return law == TaxLaw::Federal2026 ? federal2026::RequiredStartAge(birthYear)
                                      : RequiredStartAge1998;
}

int LastYearBeforeRequiredWithdrawals(TaxLaw law, int birthYear) {
    return RequiredWithdrawalStartAge(law, birthYear) - 1;
}

int TaxYearOfRow(int currentYear, int age, int rowAge) {
    return currentYear + (rowAge - age);
}

std::int32_t DeductionsShown(const Plan& plan) {
    if (plan.Law == TaxLaw::Federal2026) {
        return plan.YearDeduction2026;
    }
    return plan.YearDeduction + plan.ExemptionTotal;
}
