// The federal law of 2026 as a law: its figures and yearly tax (model/federal_2026.h,
// model/yearly_tax_2026.h), required withdrawals by the Uniform Lifetime Table from the start age
// of the taxpayer's year of birth.

#include "model/ages.h"
#include "model/federal_2026.h"
#include "model/law.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/projection_years.h"
#include "model/yearly_tax_2026.h"

namespace {

struct Rules2026 {
    using Setup = YearlyTax2026Setup;
    static Setup Prepare(Plan& plan) { return PrepareYearlyTax2026(plan); }
    // The balance at the start of the year, before its interest, divided by the Uniform Lifetime
    // Table's divisor of the taxpayer's age (kept in MinDivisor for the year).
    static double Required(Plan& plan, const Setup&, int age, float, float start) {
        plan.MinDivisor = federal2026::UniformLifetimeDivisor(age);
        return federal2026::RequiredWithdrawal(start, age);
    }
    [[gnu::always_inline]] static void Tax(Plan& plan, int age, const Setup& setup) {
        ComputeYearlyTax2026(plan, age, setup);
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
            plan.PWMedicare[a] = 0;
        }
        return {Rules2026::Prepare(plan), PrepareMedicare(plan)};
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

YearTaxOfAge YearTax(Plan& plan) {
    return [setup = PrepareYearlyTax2026(plan)](Plan& p, int age) {
        ComputeYearlyTax2026(p, age, setup);
    };
}

// The deduction alone, the senior deduction included: the law has no exemptions.
std::int32_t DeductionShown(const Plan& plan) {
    return plan.YearDeduction2026;
}

// The six tops of the filing status's brackets.
std::vector<BracketLine> BracketTops(const Plan& plan, int) {
    std::vector<BracketLine> lines;
    if (const federal2026::StatusFigures* status = federal2026::FiguresOf(plan.FilingStatus)) {
        for (std::size_t k = 0; k < status->bracketTop.size(); ++k) {
            lines.push_back(
                BracketLine{double(status->bracketTop[k]), double(federal2026::BracketRate[k])});
        }
    }
    return lines;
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
    .YearTax = YearTax,
    .DeductionShown = DeductionShown,
    .BracketTops = BracketTops,
};
