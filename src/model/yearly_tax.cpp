#include "model/yearly_tax.h"

#include "model/amounts.h"
#include "model/plan.h"

#include <cmath>

namespace {

double TaxableSocialSecurity(const Plan& plan, int age) {
    const double p = plan.ProvisionalIncome;
    const double limit1 = plan.ActiveTable.SocSecLimit1;
    const double limit2 = plan.ActiveTable.SocSecLimit2;
    double taxable = 0;
    if (p > limit1) {
        taxable = RoundNearest((p - limit1) * 0.5);
    }
    if (p > limit2) {
        taxable = RoundNearest((limit2 - limit1) * 0.5 + (p - limit2) * 0.85);
    }
    // The cap is the whole benefit, not 85 percent of it.
    if (taxable > plan.AnnualSocSec[age]) {
        taxable = plan.AnnualSocSec[age];
    }
    return taxable;
}

void SetYearDeduction(Plan& plan, int age) {
    const auto over64 = [](int a) { return a > 64; };
    if (plan.FilingStatus == "Single") {
        const TaxTable& t = plan.SingleTable;
        plan.YearDeduction =
            static_cast<std::int16_t>(t.StdDeduction + (over64(age) ? t.Age65Addition : 0));
    }
    if (plan.FilingStatus == "MFJ") {
        const TaxTable& t = plan.MFJTable;
        const int spouseAge = age + plan.AgeSp - plan.Age;
        plan.YearDeduction =
            static_cast<std::int16_t>(t.StdDeduction + (over64(age) ? t.Age65Addition : 0) +
                                      (over64(spouseAge) ? t.Age65Addition : 0));
    }
}

void SplitIntoBrackets(Plan& plan, float income) {
    const auto& top = plan.ActiveTable.BracketTop;
    auto& amount = plan.BracketAmount;
    amount = {};
    const double ti = income;
    amount[0] = static_cast<float>(ti < top[0] + 1.0 ? ti : top[0]);
    for (std::size_t k = 1; k < 4; ++k) {
        if (ti > top[k - 1] - 1.0) {
            amount[k] = static_cast<float>(ti < top[k] ? ti - top[k - 1] : top[k] - top[k - 1]);
        }
    }
    amount[4] = static_cast<float>(ti > top[3] - 1.0 ? ti - top[3] : 0.0);
}

std::int32_t BracketTax(const Plan& plan) {
    std::int64_t tax = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        // Each bracket's tax is rounded by itself, with the rate as stored (39.6 lies just below).
        tax += RoundNearest(double(plan.ActiveTable.BracketRate[k]) * plan.BracketAmount[k] / 100);
    }
    return RoundNearest(static_cast<double>(tax));
}

} // namespace

double GrowthLog(const Plan& plan) {
    return std::log(1.0 + double(plan.GrowthRate));
}

void ComputeYearlyTax(Plan& plan, int age, double growthLog) {
    plan.ProvisionalIncome = static_cast<float>(0.5 * plan.AnnualSocSec[age] + plan.NonIRAInterest +
                                                plan.IRAWithdraw[age]);
    plan.TaxableSocSec[age] = TaxableSocialSecurity(plan, age);

    SetYearDeduction(plan, age);

    const double income = plan.TaxableSocSec[age] + plan.NonIRAInterest + plan.IRAWithdraw[age] +
                          12.0 * plan.Pension - plan.YearDeduction - plan.ExemptionTotal;
    const std::int32_t taxable = RoundNearest(income);
    plan.TaxableIncome[age] = static_cast<float>(taxable < 0 ? 0 : taxable);

    SplitIntoBrackets(plan, plan.TaxableIncome[age]);
    plan.YearFedTax = BracketTax(plan);

    const int years = age - plan.FirstAge;
    plan.PWFedTax[age] =
        static_cast<float>(RoundNearest(plan.YearFedTax / std::exp(years * growthLog)));
    plan.TotalFedTax = static_cast<float>(double(plan.TotalFedTax) + plan.PWFedTax[age]);
}
