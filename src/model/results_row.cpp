#include "model/results_row.h"

#include "model/law.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/roth.h"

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
    };
}

std::array<double, 11> RowAmounts(const ResultsRow& row) {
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
