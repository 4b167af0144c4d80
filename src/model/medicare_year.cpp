#include "model/medicare_year.h"

#include "model/ages.h"
#include "model/amounts.h"
#include "model/federal_2026.h"
#include "model/inflation.h"
#include "model/law.h"
#include "model/medicare.h"
#include "model/plan.h"
#include "model/plan_copy.h"
#include "model/projection.h"
#include "model/yearly_tax.h"
#include "model/yearly_tax_2026.h"

#include <memory>
#include <string_view>

namespace {
// The surcharge of a year is set by the income of this many years before.
constexpr int LookBackYears = 2;

// The law's inflation factor of a tax year, as its figures are indexed: from the year of the
// 2026 figures.
double LawFactor(int inflation, int taxYear) {
    return InflationFactor(inflation, taxYear - federal2026::FiguresYear);
}
} // namespace

bool LawHasMedicare(const Plan& plan) {
    return LawOf(plan).TakesOptions;
}

bool CountsMedicare(const Plan& plan) {
    return plan.CountMedicare && LawHasMedicare(plan);
}

bool SurchargesWouldApply(const Plan& plan) {
    if (!LawOf(plan).TakesOptions) {
        return false;
    }
    // Plan is large: the copy lives on the heap for the one run.
    const auto scratch = std::make_unique<Plan>();
    CopyPlanInputs(plan, *scratch);
    scratch->CountMedicare = true;
    RunProjection(*scratch);
    for (int a = scratch->FirstAge; a <= LastAge; ++a) {
        if (scratch->MedicareSurcharge[a] > 0) {
            return true;
        }
    }
    return false;
}

MedicareSetup PrepareMedicare(Plan& plan, const AgeSchedule<Year2026>* years) {
    MedicareSetup setup;
    setup.counted = CountsMedicare(plan) && years != nullptr;
    setup.joint = std::string_view(plan.FilingStatus) == "MFJ";
    setup.inflation = plan.Inflation;
    setup.years = years;
    setup.discount = &DiscountByAge(plan);
    return setup;
}

void AddMedicareSurcharge(Plan& plan, int age, const MedicareSetup& setup, float totalBefore) {
    // Kept for the surcharge of two years on, from what the year's tax stored.
    plan.IncomeBeforeDeductions[age] = IncomeBeforeDeductions2026(
        plan.TaxableSocSec[age], plan.NonIRAInterest, plan.IRAWithdraw[age], 12.0 * plan.Pension);
    std::int32_t surcharge = 0;
    int tier = 0;
    const int incomeAge = age - LookBackYears;
    const Year2026& year = (*setup.years)[age];
    if (incomeAge >= plan.FirstAge && year.PersonsOver64 > 0) {
        const Year2026& incomeYear = (*setup.years)[incomeAge];
        const bool joint = setup.joint && !incomeYear.Survivors;
        const medicare::Thresholds thresholds =
            medicare::IndexedThresholds(joint, LawFactor(setup.inflation, incomeYear.TaxYear));
        tier = medicare::TierOf(plan.IncomeBeforeDeductions[incomeAge], thresholds);
        const double each = medicare::IndexedAmount(tier, LawFactor(setup.inflation, year.TaxYear));
        surcharge = RoundIndexed(each * year.PersonsOver64);
    }
    const float pw = surcharge == 0
                         ? 0.0f
                         : static_cast<float>(RoundNearest(surcharge / (*setup.discount)[age]));
    plan.MedicareSurcharge[age] = static_cast<float>(surcharge);
    plan.MedicareTier[age] = static_cast<std::int8_t>(tier);
    plan.PWMedicare[age] = pw;
    const float yearPW = static_cast<float>(double(plan.PWFedTax[age]) + pw);
    plan.PWFedTax[age] = yearPW;
    plan.TotalFedTax = static_cast<float>(double(totalBefore) + yearPW);
}
