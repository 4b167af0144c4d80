/*
 * Turns a Plan's working values into what the results table shows. ReadResultsRow and BudgetMet
 * read balances that the Plan holds for one year at a time, so both must be called before the run
 * moves on to another age. What depends on the law is asked through LawOf, and ShowsRoth decides
 * both the Roth column and whether the Roth counts in BudgetMet.
 */
#include "model/results_row.h"

#include "model/law.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/roth.h"
#include "model/tax_law.h"

ResultsRow ReadResultsRow(const Plan& plan, int age) {
    return {
        .Age = age,
        .Pension = plan.Pension,
        .AnnualSocSec = plan.AnnualSocSec[age],
        .TaxableSocSec = plan.TaxableSocSec[age],
        .NonIRAInterest = plan.NonIRAInterest,
        .NonIRAWithdraw = plan.NonIRAWithdraw[age],
        .NonIRABalance = plan.NonIRABalance,
        .IRAInterest = plan.IRAInterest,
        .IRAWithdraw = plan.IRAWithdraw[age],
        .IRABalance = plan.IRABalance,
        .TaxableIncome = plan.TaxableIncome[age],
        .PWFedTax = plan.PWFedTax[age],
        .RothBalance = plan.RothBalance,
        .MedicareSurcharge = plan.MedicareSurcharge[age],
        .Survivors = LawOf(plan).SurvivorYear(plan, age),
        .Year = YearOfAge(plan, age),
        .IRAWithdrawPlanned = IsPlannedWithdrawal(plan, age),
    };
}

bool BudgetMet(const Plan& plan, int age) {
    const bool roth = ShowsRoth(plan);
    if (plan.NonIRABalance > 0 || plan.IRABalance > 0 || (roth && plan.RothBalance > 0)) {
        return true;
    }
    double drawn = double(plan.NonIRAWithdraw[age]) + plan.IRAWithdraw[age];
    if (roth) {
        // A conversion stays in the Roth; what the Roth gave went to the need.
        drawn += double(plan.RothWithdraw[age]) - plan.RothConversion[age];
    }
    // With a need of 30000, 10000 from the savings, 15000 from the IRA with 5000 of it converted,
    // and 9999.6 from the Roth, drawn is 29999.6: 0.4 short still counts as met.
    return double(plan.BudgetNeed) - drawn < 0.5;
}

std::string BudgetNotMetMessage(int age) {
    return "The savings run out at age " + std::to_string(age) +
           ": the budget is not met from then on";
}

bool IsPlannedWithdrawal(const Plan& plan, int age) {
    return IsAdjustableAge(plan, age) && plan.PlannedIRAWithdraw[age] > 0;
}

int YearOfAge(const Plan& plan, int age) {
    return TaxYearOfRow(plan.CurrentYear, plan.Age, age);
}

std::array<double, 11> RowAmounts(const ResultsRow& row) {
    // All are doubles, so a swapped pair would still compile. The Roth balance and Medicare
    // surcharge stay out, as ExtraColumnsOf decides whether they show.
    return {row.Pension,        row.AnnualSocSec,  row.TaxableSocSec, row.NonIRAInterest,
            row.NonIRAWithdraw, row.NonIRABalance, row.IRAInterest,   row.IRAWithdraw,
            row.IRABalance,     row.TaxableIncome, row.PWFedTax};
}

ExtraColumns ExtraColumnsOf(const Plan& plan) {
    return {.Roth = ShowsRoth(plan), .Medicare = CountsMedicare(plan)};
}

std::int32_t DeductionWithExemptions(const Plan& plan) {
    return LawOf(plan).DeductionShown(plan);
}

int DeductionYear(const Plan& plan) {
    return LawOf(plan).DeductionYear(plan);
}
