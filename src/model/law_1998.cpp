// The 1998 tables as a law: the active table's brackets, deductions and exemptions, required
// withdrawals from 71 by a divisor one lower each year. Its results are the specified ones, bit
// for bit.

#include "model/ages.h"
#include "model/law.h"
#include "model/plan.h"
#include "model/projection_years.h"
#include "model/tax_table.h"
#include "model/yearly_tax.h"

#include <cmath>
#include <cstddef>

namespace {

struct Rules1998 {
    using Setup = YearlyTaxSetup;
    static Setup Prepare(Plan& plan) { return PrepareYearlyTax(plan); }
    // The balance after this year's interest divided by a divisor one lower each year.
    static double Required(Plan& plan, const Setup&, int, float ia, float) {
        const double required = RoundNearest(ia / plan.MinDivisor);
        plan.MinDivisor -= 1.0;
        if (plan.MinDivisor == 0) {
            plan.MinDivisor = 1.0;
        }
        return required;
    }
    // The budget of every year: 12 × MonthlyBudget.
    static double Budget(const Plan&, const Setup&, const projection_detail::SavingsSetup& savings,
                         int) {
        return savings.budget12;
    }
    static void Tax(Plan& plan, int age, const Setup& setup) { ComputeYearlyTax(plan, age, setup); }
};

int FirstRequiredAge(int) {
    return RequiredWithdrawalAge;
}

// The tables' years have no cost set by an earlier year's income.
YearCostOfAge YearCost(Plan& plan) {
    return [setup = PrepareYearlyTax(plan)](Plan& p, int age) {
        ComputeYearlyTax(p, age, setup);
        return double(p.PWFedTax[age]);
    };
}

double WorthSetBefore(const Plan&, int, int) {
    return 0;
}

// The tables' costs of a year's income have no steps after the year.
std::vector<double> IncomeEdges(const Plan&, int) {
    return {};
}

// The standard deduction with exemptions of the last year projected.
std::int32_t DeductionShown(const Plan& plan) {
    return plan.YearDeduction + plan.ExemptionTotal;
}

// The box names no year: its figure is the last year's, as it always was.
int DeductionYear(const Plan&) {
    return 0;
}

// The active table's tops, the same in every year.
std::vector<BracketLine> BracketTops(const Plan& plan, int) {
    const TaxTable& table = plan.ActiveTable;
    std::vector<BracketLine> lines;
    lines.reserve(table.BracketTop.size());
    for (std::size_t k = 0; k < table.BracketTop.size(); ++k) {
        const double rate = std::round(double(table.BracketRate[k]) * 100.0) / 100.0;
        lines.push_back(BracketLine{table.BracketTop[k], rate});
    }
    return lines;
}

// The tables know no survivor's years.
bool SurvivorYear(const Plan&, int) {
    return false;
}

} // namespace

extern const Law Tables1998Law = {
    .Id = TaxLaw::Tables1998,
    .Key = "1998",
    .Name = "",
    .HelpTopic = "ABOUT TAX LAW",
    .TakesOptions = false,
    .FirstRequiredAge = FirstRequiredAge,
    .Run = projection_detail::RunWithCallback<Rules1998>,
    .RunQuietly = projection_detail::RunWithoutCallback<Rules1998>,
    .YearCost = YearCost,
    .WorthSetBefore = WorthSetBefore,
    .IncomeEdges = IncomeEdges,
    .DeductionShown = DeductionShown,
    .DeductionYear = DeductionYear,
    .BracketTops = BracketTops,
    .SurvivorYear = SurvivorYear,
};
