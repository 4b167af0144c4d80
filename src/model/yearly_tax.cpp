#include "model/yearly_tax.h"

#include "model/amounts.h"
#include "model/plan.h"
#include "model/tax_table.h"

#include <cmath>

namespace {

int YearDeduction(const Plan& plan, int age, const TaxTable& t, bool joint) {
    const auto over64 = [](int a) { return a > 64; };
    int deduction = t.StdDeduction + (over64(age) ? t.Age65Addition : 0);
    if (joint) {
        const int spouseAge = age + plan.AgeSp - plan.Age;
        deduction += over64(spouseAge) ? t.Age65Addition : 0;
    }
    return deduction;
}

// The part of the income in each bracket. Written out bracket by bracket with the bounds
// prepared, as this runs every year.
std::array<float, 5> SplitIntoBrackets(const YearlyTaxSetup& setup, float income) {
    const auto& top = setup.bracketTop;
    const auto& below = setup.bracketTopLess1;
    std::array<float, 5> amount{};
    const double ti = income;
    amount[0] = ti < top[0] + 1.0 ? income : top[0];
    const auto middle = [&](std::size_t k) {
        if (ti > below[k - 1]) {
            amount[k] = ti < top[k] ? static_cast<float>(ti - top[k - 1]) : setup.bracketWidth[k];
        }
    };
    middle(1);
    middle(2);
    middle(3);
    amount[4] = ti > below[3] ? static_cast<float>(ti - top[3]) : 0.0f;
    return amount;
}

std::int32_t BracketTax(const YearlyTaxSetup& setup, const std::array<float, 5>& amount) {
    // Each bracket's tax is rounded by itself, with the rate as stored (39.6 lies just below).
    // An empty bracket adds 0; most years fill only the first ones.
    const auto bracket = [&](std::size_t k) -> std::int64_t {
        return amount[k] != 0 ? RoundNearest(setup.rate[k] * amount[k] / 100) : 0;
    };
    const std::int64_t tax = bracket(0) + bracket(1) + bracket(2) + bracket(3) + bracket(4);
    return RoundNearest(static_cast<double>(tax));
}

} // namespace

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

double TaxableSocialSecurity(double provisional, double benefit, double limit1, double limit2) {
    double taxable = 0;
    if (provisional > limit1) {
        taxable = RoundNearest((provisional - limit1) * 0.5);
    }
    if (provisional > limit2) {
        taxable = RoundNearest((limit2 - limit1) * 0.5 + (provisional - limit2) * 0.85);
    }
    // The cap is the whole benefit, not 85 percent of it.
    if (taxable > benefit) {
        taxable = benefit;
    }
    return taxable;
}

std::int32_t TaxableIncome(double grossIncome, int deduction, int exemptions) {
    const std::int32_t taxable = RoundNearest(grossIncome - deduction - exemptions);
    return taxable < 0 ? 0 : taxable;
}

YearlyTaxSetup PrepareYearlyTax(const Plan& plan) {
    YearlyTaxSetup setup;
    const TaxTable& active = plan.ActiveTable;
    for (std::size_t k = 0; k < setup.rate.size(); ++k) {
        setup.rate[k] = active.BracketRate[k];
    }
    setup.bracketTop = active.BracketTop;
    for (std::size_t k = 0; k < setup.bracketTop.size(); ++k) {
        setup.bracketTopLess1[k] = setup.bracketTop[k] - 1.0;
        if (k > 0) {
            setup.bracketWidth[k] = setup.bracketTop[k] - setup.bracketTop[k - 1];
        }
    }
    setup.socSecLimit1 = active.SocSecLimit1;
    setup.socSecLimit2 = active.SocSecLimit2;
    setup.discount = &DiscountPowersOf(double(plan.GrowthRate));
    if (plan.FilingStatus == "Single") {
        setup.deductions = &plan.SingleTable;
    }
    if (plan.FilingStatus == "MFJ") {
        setup.deductions = &plan.MFJTable;
        setup.joint = true;
    }
    return setup;
}

void ComputeYearlyTax(Plan& plan, int age, const YearlyTaxSetup& setup) {
    // The year's values are read once and kept in locals: every store into the Plan could
    // otherwise make the compiler read them again.
    const double benefit = plan.AnnualSocSec[age];
    const double interest = plan.NonIRAInterest;
    const double withdraw = plan.IRAWithdraw[age];
    const float provisional = static_cast<float>(0.5 * benefit + interest + withdraw);
    plan.ProvisionalIncome = provisional;
    const double taxableSocSec =
        TaxableSocialSecurity(provisional, benefit, setup.socSecLimit1, setup.socSecLimit2);

    if (setup.deductions != nullptr) {
        plan.YearDeduction =
            static_cast<std::int16_t>(YearDeduction(plan, age, *setup.deductions, setup.joint));
    }

    const float taxableIncome =
        static_cast<float>(TaxableIncome(taxableSocSec + interest + withdraw + 12.0 * plan.Pension,
                                         plan.YearDeduction, plan.ExemptionTotal));
    // Stored only now: a year whose income has no 32-bit result keeps the entries it had.
    plan.TaxableSocSec[age] = taxableSocSec;
    plan.TaxableIncome[age] = taxableIncome;

    const std::array<float, 5> amount = SplitIntoBrackets(setup, taxableIncome);
    plan.BracketAmount = amount;
    const std::int32_t tax = BracketTax(setup, amount);
    plan.YearFedTax = tax;

    const auto years = static_cast<std::size_t>(age - plan.FirstAge);
    const float pw =
        tax == 0 ? 0.0f : static_cast<float>(RoundNearest(tax / (*setup.discount)[years]));
    plan.PWFedTax[age] = pw;
    plan.TotalFedTax = static_cast<float>(double(plan.TotalFedTax) + pw);
}
