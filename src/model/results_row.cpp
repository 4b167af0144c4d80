#include "model/results_row.h"

#include "model/law.h"
#include "model/plan.h"
#include "model/plan_rules.h"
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
        .Survivors = LawOf(plan).SurvivorYear(plan, age),
        .Year = YearOfAge(plan, age),
        .IRAWithdrawPlanned = IsPlannedWithdrawal(plan, age),
    };
}

bool IsPlannedWithdrawal(const Plan& plan, int age) {
    return IsAdjustableAge(plan, age) && plan.PlannedIRAWithdraw[age] > 0;
}

int YearOfAge(const Plan& plan, int age) {
    return TaxYearOfRow(plan.CurrentYear, plan.Age, age);
}

std::array<double, 11> RowAmounts(const ResultsRow& row) {
    return {row.Pension,        row.AnnualSocSec,  row.TaxableSocSec, row.NonIRAInterest,
            row.NonIRAWithdraw, row.NonIRABalance, row.IRAInterest,   row.IRAWithdraw,
            row.IRABalance,     row.TaxableIncome, row.PWFedTax};
}

std::int32_t DeductionWithExemptions(const Plan& plan) {
    return LawOf(plan).DeductionShown(plan);
}
