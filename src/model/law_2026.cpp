// The federal law of 2026 as a law: its figures and yearly tax (model/federal_2026.h,
// model/yearly_tax_2026.h), required withdrawals by the Uniform Lifetime Table from the start age
// of the taxpayer's year of birth.

#include "model/ages.h"
#include "model/federal_2026.h"
#include "model/inflation.h"
#include "model/law.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/projection_years.h"
#include "model/yearly_tax_2026.h"

#include <algorithm>

namespace {

struct Setup2026 {
    YearlyTax2026Setup tax;
    // The first age whose benefits or budget could not be formed (past LastAge for none), and
    // whether inflation carried it past the range.
    int amountsFailAge = LastAge + 1;
    bool failedByInflation = false;
    // Whether the years' budgets are in BudgetByAge; otherwise every year's is 12 × MonthlyBudget
    // and the benefits are those of the common preparation.
    bool yearBudgets = false;
};

// The benefits and budget of each year, into AnnualSocSec and BudgetByAge: in a survivor's year
// the larger of the two benefits alone and the survivor's share of the budget; with inflation
// both in the dollars of the year.
void PrepareYearAmounts(Plan& plan, Setup2026& setup) {
    const bool survivors = HasSurvivorYears(plan);
    const bool indexed = plan.Inflation != 0;
    if (setup.tax.years == nullptr || (!survivors && !indexed)) {
        return;
    }
    setup.yearBudgets = true;
    const double budget12 = 12.0 * plan.MonthlyBudget;
    const double survivorShare = 12.0 * plan.MonthlyBudget * plan.SurvivorBudget / 100;
    for (int a = plan.FirstAge; a <= LastAge; ++a) {
        const Year2026& year = (*setup.tax.years)[a];
        double benefits = plan.AnnualSocSec[a];
        double budget = budget12;
        try {
            if (survivors && year.Survivors) {
                // The survivor draws the larger benefit of the two; the other stops.
                float& own =
                    plan.Survives == Survivor::Self ? plan.SocSecByAge[a] : plan.SocSecSpByAge[a];
                float& other =
                    plan.Survives == Survivor::Self ? plan.SocSecSpByAge[a] : plan.SocSecByAge[a];
                own = std::max(own, other);
                other = 0;
                benefits = 12.0 * own;
                budget = RoundNearest(survivorShare);
            }
            if (indexed) {
                benefits = RoundIndexed(benefits * year.PersonFactor);
                budget = RoundIndexed(budget * year.PersonFactor);
            }
        } catch (const IndexedAmountOutOfRange&) {
            // The run stops in this year: the later ones are not needed.
            setup.amountsFailAge = a;
            setup.failedByInflation = true;
            return;
        } catch (const AmountOutOfRange&) {
            setup.amountsFailAge = a;
            return;
        }
        plan.AnnualSocSec[a] = benefits;
        plan.BudgetByAge[a] = budget;
    }
}

struct Rules2026 {
    using Setup = Setup2026;
    static Setup Prepare(Plan& plan) {
        Setup setup{.tax = PrepareYearlyTax2026(plan)};
        PrepareYearAmounts(plan, setup);
        return setup;
    }
    // The year's budget, formed when the run was prepared; a year whose amounts could not be
    // formed stops the run here, after the savings' interest.
    static double Budget(const Plan& plan, const Setup& setup,
                         const projection_detail::SavingsSetup& savings, int age) {
        if (!setup.yearBudgets) {
            return savings.budget12;
        }
        if (age >= setup.amountsFailAge) [[unlikely]] {
            if (setup.failedByInflation) {
                ThrowIndexedAmountOutOfRange();
            }
            ThrowAmountOutOfRange();
        }
        return plan.BudgetByAge[age];
    }
    // The balance at the start of the year, before its interest, divided by the Uniform Lifetime
    // Table's divisor of the taxpayer's age (kept in MinDivisor for the year).
    static double Required(Plan& plan, const Setup&, int age, float, float start) {
        plan.MinDivisor = federal2026::UniformLifetimeDivisor(age);
        return federal2026::RequiredWithdrawal(start, age);
    }
    static void Tax(Plan& plan, int age, const Setup& setup) {
        ComputeYearlyTax2026(plan, age, setup.tax);
    }
};

// The same law with a Roth IRA and Medicare's surcharges: the run of a plan that shows a Roth
// balance or counts the surcharges. A plan with neither runs the rules above, which test nothing of
// either.
struct Rules2026WithOptions {
    static constexpr bool KeepsRoth = true;
    struct Setup {
        Rules2026::Setup tax;
        MedicareSetup medicare;
    };
    static Setup Prepare(Plan& plan) {
        plan.RothBalance = plan.Roth;
        for (int a = plan.FirstAge; a <= LastAge; ++a) {
            plan.RothConversion[a] = 0;
            plan.RothWithdraw[a] = 0;
            plan.MedicareSurcharge[a] = 0;
            plan.MedicareTier[a] = 0;
            plan.PWMedicare[a] = 0;
        }
        Rules2026::Setup tax = Rules2026::Prepare(plan);
        const MedicareSetup medicare = PrepareMedicare(plan, tax.tax.years);
        return {tax, medicare};
    }
    static double Budget(const Plan& plan, const Setup& setup,
                         const projection_detail::SavingsSetup& savings, int age) {
        return Rules2026::Budget(plan, setup.tax, savings, age);
    }
    static double Required(Plan& plan, const Setup& setup, int age, float ia, float start) {
        return Rules2026::Required(plan, setup.tax, age, ia, start);
    }
    static void Tax(Plan& plan, int age, const Setup& setup) {
        const float totalBefore = plan.TotalFedTax;
        Rules2026::Tax(plan, age, setup.tax);
        if (setup.medicare.counted) {
            AddMedicareSurcharge(plan, age, setup.medicare, totalBefore);
        }
    }
};

// ShowsRoth(plan) || CountsMedicare(plan) under this law, which takes both.
bool RunsWithOptions(const Plan& plan) {
    return plan.Roth != 0 || plan.EarlyTo == EarlyDestination::Roth || plan.CountMedicare;
}

RunEnd Run(Plan& plan, const std::function<void(int age)>& yearDone) {
    return RunsWithOptions(plan)
               ? projection_detail::RunWithCallback<Rules2026WithOptions>(plan, yearDone)
               : projection_detail::RunWithCallback<Rules2026>(plan, yearDone);
}

RunEnd RunQuietly(Plan& plan) {
    return RunsWithOptions(plan) ? projection_detail::RunWithoutCallback<Rules2026WithOptions>(plan)
                                 : projection_detail::RunWithoutCallback<Rules2026>(plan);
}

// The year's tax and, where the total counts them, the surcharges that its income sets two years
// on: the search weighs a year's income by both.
YearCostOfAge YearCost(Plan& plan) {
    const YearlyTax2026Setup tax = PrepareYearlyTax2026(plan);
    return [tax, medicare = PrepareMedicare(plan, tax.years)](Plan& p, int age) {
        ComputeYearlyTax2026(p, age, tax);
        const double worth = p.PWFedTax[age];
        return medicare.counted ? worth + LaterSurchargeWorth(p, age, medicare) : worth;
    };
}

// Where the surcharges count, the thresholds that measure the income of age's year for the
// surcharge two years on: a year's income at a threshold stays in the tier below, but the top
// tier starts at its threshold, so a dollar under that one.
std::vector<double> IncomeEdges(const Plan& plan, int age) {
    std::vector<double> edges;
    const Years2026& kept = plan.Years2026Kept;
    if (!CountsMedicare(plan) || !kept.Filled || kept.Status == nullptr || age < plan.FirstAge ||
        age + 2 > LastAge || kept.ByAge[age + 2].PersonsOver64 == 0) {
        return edges;
    }
    const Year2026& year = kept.ByAge[age];
    if (!year.MedicareOverFit) {
        return edges;
    }
    for (std::size_t k = 0; k < year.MedicareOver.size(); ++k) {
        const bool top = k + 1 == year.MedicareOver.size();
        edges.push_back(double(year.MedicareOver[k]) - (top ? 1 : 0));
    }
    return edges;
}

// The deduction of the first row, the senior deduction included: the law has no exemptions.
std::int32_t DeductionShown(const Plan& plan) {
    return plan.FirstRowDeduction2026;
}

int DeductionYear(const Plan& plan) {
    return TaxYearOfRow(plan.CurrentYear, plan.Age, plan.FirstAge);
}

// The six tops of the brackets of the row's year: of the filing status, indexed with inflation,
// the Single ones in a survivor's year. None where a top has no 32-bit figure.
std::vector<BracketLine> BracketTops(const Plan& plan, int age) {
    std::vector<BracketLine> lines;
    if (const federal2026::StatusFigures* status = federal2026::FiguresOf(plan.FilingStatus)) {
        const Year2026 year = YearOf2026(plan, *status, age);
        if (!year.FiguresFit) {
            return lines;
        }
        for (std::size_t k = 0; k < year.Figures.bracketTop.size(); ++k) {
            lines.push_back(BracketLine{double(year.Figures.bracketTop[k]),
                                        double(federal2026::BracketRate[k])});
        }
    }
    return lines;
}

// The rows after the age of the first death of a joint plan.
bool SurvivorYear(const Plan& plan, int age) {
    const federal2026::StatusFigures* status = federal2026::FiguresOf(plan.FilingStatus);
    return status != nullptr && YearOf2026(plan, *status, age).Survivors;
}

} // namespace

extern const Law Federal2026Law = {
    .Id = TaxLaw::Federal2026,
    .Key = "2026",
    .Name = "2026 law",
    .HelpTopic = "ABOUT TAX LAW",
    .TakesOptions = true,
    .FirstRequiredAge = federal2026::RequiredStartAge,
    .Run = Run,
    .RunQuietly = RunQuietly,
    .YearCost = YearCost,
    .WorthSetBefore = SurchargeWorthSetBy,
    .IncomeEdges = IncomeEdges,
    .DeductionShown = DeductionShown,
    .DeductionYear = DeductionYear,
    .BracketTops = BracketTops,
    .SurvivorYear = SurvivorYear,
};
