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

namespace {
// The household's surcharge in the year of age from the income of age - 2 (a year of the plan),
// and the tier of that income: each person 65 or over pays the tier's amount of the year.
std::int32_t Surcharge(const MedicareSetup& setup, int age, double income, int& tier) {
    const Year2026& year = (*setup.years)[age];
    const Year2026& incomeYear = (*setup.years)[age - LookBackYears];
    if (!incomeYear.MedicareOverFit) {
        ThrowIndexedAmountOutOfRange();
    }
    tier = medicare::TierOf(income, incomeYear.MedicareOver);
    if (tier == 0) {
        return 0;
    }
    const auto k = static_cast<std::size_t>(tier - 1);
    if (!year.MedicareEachFit[k]) {
        ThrowIndexedAmountOutOfRange();
    }
    return RoundIndexed(double(year.MedicareEach[k]) * year.PersonsOver64);
}
} // namespace

void AddMedicareSurcharge(Plan& plan, int age, const MedicareSetup& setup, float totalBefore) {
    // Kept for the surcharge of two years on, from what the year's tax stored.
    plan.IncomeBeforeDeductions[age] = IncomeBeforeDeductions2026(
        plan.TaxableSocSec[age], plan.NonIRAInterest, plan.IRAWithdraw[age], 12.0 * plan.Pension);
    std::int32_t surcharge = 0;
    int tier = 0;
    const int incomeAge = age - LookBackYears;
    if (incomeAge >= plan.FirstAge && (*setup.years)[age].PersonsOver64 > 0) {
        surcharge = Surcharge(setup, age, plan.IncomeBeforeDeductions[incomeAge], tier);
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

double LaterSurchargeWorth(const Plan& plan, int age, const MedicareSetup& setup) {
    const int surchargeAge = age + LookBackYears;
    if (!setup.counted || surchargeAge > LastAge ||
        (*setup.years)[surchargeAge].PersonsOver64 == 0) {
        return 0;
    }
    const double income = IncomeBeforeDeductions2026(plan.TaxableSocSec[age], plan.NonIRAInterest,
                                                     plan.IRAWithdraw[age], 12.0 * plan.Pension);
    int tier = 0;
    const std::int32_t surcharge = Surcharge(setup, surchargeAge, income, tier);
    return surcharge == 0 ? 0.0 : RoundNearest(surcharge / (*setup.discount)[surchargeAge]);
}

double SurchargeWorthSetBy(const Plan& plan, int age, int lastIncomeAge) {
    return CountsMedicare(plan) && age - LookBackYears <= lastIncomeAge
               ? double(plan.PWMedicare[age])
               : 0.0;
}
