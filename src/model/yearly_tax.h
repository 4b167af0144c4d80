#pragma once

#include "model/age_schedule.h"
#include "model/amounts.h"
#include "model/plan.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>

struct TaxTable;

// The discount of the year of age a in a run from FirstAge: (1 + GrowthRate)^(a - FirstAge), the
// nearest double of the exact power (std::pow), so an exact power such as 2^3 at a growth of 100
// percent divides exactly. Entries before FirstAge are 0. Kept in the Plan for the rate and first
// age it was formed for: they change only with the plan's data, not from run to run.
const AgeSchedule<double>& DiscountByAge(Plan& plan);

// What the tax of every year of a run shares, worked out once when the run starts: the law's
// figures from the active table and the plan's inputs that the yearly tax reads. Figures held in
// single precision are also kept as doubles (exact), as the year's arithmetic is in double.
struct YearlyTaxSetup {
    // Of the active table.
    std::array<double, 5> rate{}; // BracketRate as stored (converted exactly), percent
    std::array<float, 4> bracketTop{};
    std::array<double, 4> top{};         // BracketTop
    std::array<double, 4> topLess1{};    // BracketTop[k] - 1.0, exact
    double firstTopPlus1 = 0;            // BracketTop[0] + 1.0, exact
    std::array<float, 4> bracketWidth{}; // BracketTop[k] - BracketTop[k - 1] in single; [0] unused
    double socSecLimit1 = 0;
    double socSecLimit2 = 0;

    // The deduction of the table of FilingStatus; none for another status, and then the year
    // keeps the YearDeduction it had.
    bool hasDeduction = false;
    int stdDeduction = 0;
    int age65Addition = 0;
    // An age-65 addition counts in the years of the taxpayer's ages above each of these: 64 for
    // the taxpayer's own, and for MFJ the taxpayer's age in the year the spouse is 64 (the
    // spouse's age is a + AgeSp - Age); the highest int for no spouse's addition.
    std::array<int, 2> additionAfter{};

    // Of the plan.
    int firstAge = 0;
    double pension12 = 0; // 12 × Pension
    double exemptionTotal = 0;
    const AgeSchedule<double>* discount = nullptr; // DiscountByAge of the plan
};

YearlyTaxSetup PrepareYearlyTax(Plan& plan);

// The taxable part of a year's Social Security benefit for its provisional income: whole
// dollars, at most the whole benefit.
inline double TaxableSocialSecurity(double provisional, double benefit, double limit1,
                                    double limit2) {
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

// Whole dollars, never below 0: the adjusted gross income (taxable benefit, Non-IRA interest, IRA
// withdrawal and pension) less the year's deduction and the exemptions.
inline std::int32_t TaxableIncome(double grossIncome, double deduction, double exemptions) {
    const std::int32_t taxable = RoundNearest(grossIncome - deduction - exemptions);
    return taxable < 0 ? 0 : taxable;
}

namespace yearly_tax_detail {

inline int YearDeduction(const YearlyTaxSetup& setup, int age) {
    const int additions =
        (age > setup.additionAfter[0] ? 1 : 0) + (age > setup.additionAfter[1] ? 1 : 0);
    return setup.stdDeduction + additions * setup.age65Addition;
}

// The part of the income in each bracket, and how many brackets can hold any: the tops ascend
// (every table's do), so an income at or below a top leaves every later bracket empty.
inline std::size_t SplitIntoBrackets(const YearlyTaxSetup& setup, float income,
                                     std::array<float, 5>& amount) {
    const auto& top = setup.top;
    const auto& below = setup.topLess1;
    const double ti = income;
    amount = {};
    amount[0] = ti < setup.firstTopPlus1 ? income : setup.bracketTop[0];
    std::size_t k = 1;
    for (; k < 4 && ti > below[k - 1]; ++k) {
        amount[k] = ti < top[k] ? static_cast<float>(ti - top[k - 1]) : setup.bracketWidth[k];
    }
    if (k == 4 && ti > below[3]) {
        amount[4] = static_cast<float>(ti - top[3]);
        k = 5;
    }
    return k;
}

inline std::int32_t BracketTax(const YearlyTaxSetup& setup, const std::array<float, 5>& amount,
                               std::size_t brackets) {
    // Each bracket's tax is rounded by itself, with the rate as stored (39.6 lies just below).
    // An empty bracket adds 0.
    std::int64_t tax = 0;
    for (std::size_t k = 0; k < brackets; ++k) {
        if (amount[k] != 0) {
            tax += RoundNearest(setup.rate[k] * amount[k] / 100);
        }
    }
    // The sum of whole dollars needs only the range check of the rounding.
    if (tax < std::numeric_limits<std::int32_t>::min() ||
        tax > std::numeric_limits<std::int32_t>::max()) {
        ThrowAmountOutOfRange();
    }
    return static_cast<std::int32_t>(tax);
}

} // namespace yearly_tax_detail

// The year's taxable Social Security, deduction, taxable income, bracket tax and its present
// worth for age a, added to TotalFedTax. Reads the year's results of the savings step. Throws
// AmountOutOfRange when an amount to be rounded has no 32-bit result; what was stored before
// stays. Inline: the run calls it every year.
inline void ComputeYearlyTax(Plan& plan, int age, const YearlyTaxSetup& setup) {
    using namespace yearly_tax_detail;
    // The year's values are read once and kept in locals: every store into the Plan could
    // otherwise make the compiler read them again.
    const double benefit = plan.AnnualSocSec[age];
    const double interest = plan.NonIRAInterest;
    const double withdraw = plan.IRAWithdraw[age];
    const float provisional = static_cast<float>(0.5 * benefit + interest + withdraw);
    plan.ProvisionalIncome = provisional;
    const double taxableSocSec =
        TaxableSocialSecurity(provisional, benefit, setup.socSecLimit1, setup.socSecLimit2);

    std::int16_t deduction = plan.YearDeduction;
    if (setup.hasDeduction) {
        deduction = static_cast<std::int16_t>(YearDeduction(setup, age));
        plan.YearDeduction = deduction;
    }

    const float taxableIncome = static_cast<float>(TaxableIncome(
        taxableSocSec + interest + withdraw + setup.pension12, deduction, setup.exemptionTotal));
    // Stored only now: a year whose income has no 32-bit result keeps the entries it had.
    plan.TaxableSocSec[age] = taxableSocSec;
    plan.TaxableIncome[age] = taxableIncome;

    const std::size_t brackets = SplitIntoBrackets(setup, taxableIncome, plan.BracketAmount);
    const std::int32_t tax = BracketTax(setup, plan.BracketAmount, brackets);
    plan.YearFedTax = tax;

    // No tax needs no discounting.
    assert(age >= setup.firstAge);
    const float pw =
        tax == 0 ? 0.0f : static_cast<float>(RoundNearest(tax / (*setup.discount)[age]));
    plan.PWFedTax[age] = pw;
    plan.TotalFedTax = static_cast<float>(double(plan.TotalFedTax) + pw);
}
