#include "model/medicare_year.h"

#include "model/amounts.h"
#include "model/law.h"
#include "model/medicare.h"
#include "model/plan.h"
#include "model/yearly_tax.h"
#include "model/yearly_tax_2026.h"

#include <string_view>

namespace {
// Medicare starts in the year a person turns 65.
constexpr int MedicareAge = 65;
// The surcharge of a year is set by the income of this many years before.
constexpr int LookBackYears = 2;
} // namespace

bool CountsMedicare(const Plan& plan) {
    return plan.CountMedicare && LawOf(plan).TakesOptions;
}

MedicareSetup PrepareMedicare(Plan& plan) {
    MedicareSetup setup;
    setup.counted = CountsMedicare(plan);
    setup.joint = std::string_view(plan.FilingStatus) == "MFJ";
    setup.discount = &DiscountByAge(plan);
    return setup;
}

int MedicarePersons(const Plan& plan, int age) {
    const bool joint = std::string_view(plan.FilingStatus) == "MFJ";
    const int spouseAge = age + plan.AgeSp - plan.Age;
    return (age >= MedicareAge ? 1 : 0) + (joint && spouseAge >= MedicareAge ? 1 : 0);
}

void AddMedicareSurcharge(Plan& plan, int age, const MedicareSetup& setup, float totalBefore) {
    // Kept for the surcharge of two years on, from what the year's tax stored.
    plan.IncomeBeforeDeductions[age] = IncomeBeforeDeductions2026(
        plan.TaxableSocSec[age], plan.NonIRAInterest, plan.IRAWithdraw[age], 12.0 * plan.Pension);
    std::int32_t surcharge = 0;
    const int incomeAge = age - LookBackYears;
    if (incomeAge >= plan.FirstAge) {
        const int persons = MedicarePersons(plan, age);
        if (persons > 0) {
            const medicare::Thresholds thresholds = medicare::IndexedThresholds(setup.joint, 1.0);
            const int tier = medicare::TierOf(plan.IncomeBeforeDeductions[incomeAge], thresholds);
            surcharge = medicare::IndexedAmount(tier, 1.0) * persons;
        }
    }
    const float pw = surcharge == 0
                         ? 0.0f
                         : static_cast<float>(RoundNearest(surcharge / (*setup.discount)[age]));
    plan.MedicareSurcharge[age] = static_cast<float>(surcharge);
    plan.PWMedicare[age] = pw;
    const float yearPW = static_cast<float>(double(plan.PWFedTax[age]) + pw);
    plan.PWFedTax[age] = yearPW;
    plan.TotalFedTax = static_cast<float>(double(totalBefore) + yearPW);
}
