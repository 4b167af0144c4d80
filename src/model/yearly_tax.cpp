/*
 * Gathers what the yearly tax needs from a plan into one setup, so that values that stay the same
 * from year to year are worked out once. Brackets and Social Security limits come from the active
 * table, which ActivateTaxTable must have set beforehand, while deductions come from the filing
 * status's own table. The discount factors are kept in the plan and reused between setups.
 */
#include "model/yearly_tax.h"

#include "model/plan.h"
#include "model/tax_table.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string_view>

const AgeSchedule<double>& DiscountByAge(Plan& plan) {
    PresentWorthDiscount& kept = plan.Discount;
    const double growthRate = double(plan.GrowthRate);
    // The factors depend on the growth rate and first age alone, so a change in either refills
    // them.
    if (!kept.Filled || kept.GrowthRate != growthRate || kept.FirstAge != plan.FirstAge) {
        // Clearing first drops old factors below a first age that has since risen, which the loop
        // would not overwrite.
        kept.ByAge = {};
        for (int a = std::max<int>(plan.FirstAge, AgeSchedule<double>::FirstAge);
             a <= AgeSchedule<double>::LastAge; ++a) {
            // The factor is 1 at the first age; at 5% growth it is 1.1025 two years later.
            kept.ByAge[a] = std::pow(1.0 + growthRate, static_cast<double>(a - plan.FirstAge));
        }
        kept.GrowthRate = growthRate;
        kept.FirstAge = plan.FirstAge;
        kept.Filled = true;
    }
    return kept.ByAge;
}

YearlyTaxSetup PrepareYearlyTax(Plan& plan) {
    YearlyTaxSetup setup;
    const TaxTable& active = plan.ActiveTable;
    for (std::size_t k = 0; k < setup.rate.size(); ++k) {
        setup.rate[k] = active.BracketRate[k];
    }
    setup.bracketTop = active.BracketTop;
    assert(std::is_sorted(setup.bracketTop.begin(), setup.bracketTop.end()));
    for (std::size_t k = 0; k < setup.bracketTop.size(); ++k) {
        setup.top[k] = setup.bracketTop[k];
        setup.topLess1[k] = setup.top[k] - 1.0;
        if (k > 0) {
            setup.bracketWidth[k] = setup.bracketTop[k] - setup.bracketTop[k - 1];
        }
    }
    setup.firstTopPlus1 = setup.top[0] + 1.0;
    setup.socSecLimit1 = active.SocSecLimit1;
    setup.socSecLimit2 = active.SocSecLimit2;

    const TaxTable* deductions = nullptr;
    bool joint = false;
    // Compared as views: the sizes first, then the letters without a call.
    if (std::string_view(plan.FilingStatus) == "Single") {
        deductions = &plan.SingleTable;
    }
    if (std::string_view(plan.FilingStatus) == "MFJ") {
        deductions = &plan.MFJTable;
        joint = true;
    }
    if (deductions != nullptr) {
        setup.hasDeduction = true;
        setup.stdDeduction = deductions->StdDeduction;
        setup.age65Addition = deductions->Age65Addition;
    }
    constexpr int LastAgeWithout = 64;
    // The second entry is the taxpayer's age when the spouse is 64: at ages 66 and 63 it is 64 + 3
    // = 67. Without a joint return, the maximum is an age no one passes.
    setup.additionAfter = {LastAgeWithout, joint ? LastAgeWithout - (plan.AgeSp - plan.Age)
                                                 : std::numeric_limits<int>::max()};

    setup.firstAge = plan.FirstAge;
    setup.pension12 = 12.0 * plan.Pension;
    setup.exemptionTotal = plan.ExemptionTotal;
    // This points into the plan's own storage, so the setup must not outlive the plan.
    setup.discount = &DiscountByAge(plan);
    return setup;
}
