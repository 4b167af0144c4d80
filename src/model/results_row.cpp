#include "model/results_row.h"

#include "model/law.h"
#include "model/plan.h"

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
    };
}

bool BudgetMet(const Plan& plan, int age) {
    if (plan.NonIRABalance > 0 || plan.IRABalance > 0) {
        return true;
    }
    const double drawn = double(plan.NonIRAWithdraw[age]) + plan.IRAWithdraw[age];
    return double(plan.BudgetNeed) - drawn < 0.5;
}

std::string BudgetNotMetMessage(int age) {
    return "The savings run out at age " + std::to_string(age) +
           ": the budget is not met from then on";
}

std::array<double, 11> RowAmounts(const ResultsRow& row) {
    return {row.Pension,        row.AnnualSocSec,  row.TaxableSocSec, row.NonIRAInterest,
            row.NonIRAWithdraw, row.NonIRABalance, row.IRAInterest,   row.IRAWithdraw,
            row.IRABalance,     row.TaxableIncome, row.PWFedTax};
}

std::int32_t DeductionWithExemptions(const Plan& plan) {
    return LawOf(plan).DeductionShown(plan);
}

int DeductionYear(const Plan& plan) {
    return LawOf(plan).DeductionYear(plan);
}
