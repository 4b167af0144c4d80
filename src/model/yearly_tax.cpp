#include "model/yearly_tax.h"

#include "model/plan.h"
#include "model/tax_table.h"

#include <algorithm>
#include <cassert>
#include <cmath>

const DiscountPowers& DiscountPowersOf(double growthRate) {
    struct Kept {
        bool filled = false;
        double growthRate = 0;
        DiscountPowers power{};
    };
    thread_local Kept kept;
    if (!kept.filled || kept.growthRate != growthRate) {
        for (std::size_t n = 0; n < kept.power.size(); ++n) {
            kept.power[n] = std::pow(1.0 + growthRate, static_cast<double>(n));
        }
        kept.growthRate = growthRate;
        kept.filled = true;
    }
    return kept.power;
}

YearlyTaxSetup PrepareYearlyTax(const Plan& plan) {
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
    if (plan.FilingStatus == "Single") {
        deductions = &plan.SingleTable;
    }
    if (plan.FilingStatus == "MFJ") {
        deductions = &plan.MFJTable;
        setup.joint = true;
    }
    if (deductions != nullptr) {
        setup.hasDeduction = true;
        setup.stdDeduction = deductions->StdDeduction;
        setup.age65Addition = deductions->Age65Addition;
    }
    setup.spouseOlderBy = plan.AgeSp - plan.Age;

    setup.firstAge = plan.FirstAge;
    setup.pension12 = 12.0 * plan.Pension;
    setup.exemptionTotal = plan.ExemptionTotal;
    setup.discount = &DiscountPowersOf(double(plan.GrowthRate));
    return setup;
}
