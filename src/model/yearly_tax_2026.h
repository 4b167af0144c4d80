#pragma once

#include "model/age_schedule.h"
#include "model/amounts.h"
#include "model/federal_2026.h"
#include "model/inflation.h"
#include "model/plan.h"
#include "model/tax_law.h"
#include "model/yearly_tax.h"

// The year's income before deductions as the law reckons it: the taxable Social Security, the
// Non-IRA interest, the IRA withdrawal (conversions included) and the taxable pension.
inline double IncomeBeforeDeductions2026(double taxableSocSec, double interest, double withdraw,
                                         double pension) {
    return taxableSocSec + interest + withdraw + pension;
}

// What the 2026 tax of every year of a run shares, worked out once when the run starts.
struct YearlyTax2026Setup {
    const federal2026::StatusFigures* status = nullptr; // none for a status other than the two
    const AgeSchedule<Year2026>* years = nullptr;       // YearsOf2026 of the plan
    const AgeSchedule<double>* discount = nullptr;      // DiscountByAge of the plan
};

YearlyTax2026Setup PrepareYearlyTax2026(Plan& plan);

// Each row's year under 2026 law: its tax year, the figures of that year (indexed with
// inflation; a survivor's years have the Single ones) and who is 65 or over. Kept in the Plan
// for what they were formed from. status is the plan's filing status's figures.
const AgeSchedule<Year2026>& YearsOf2026(Plan& plan, const federal2026::StatusFigures& status);
// One row's year of that schedule, worked out afresh.
Year2026 YearOf2026(const Plan& plan, const federal2026::StatusFigures& status, int age);

// Whether the plan has survivor's years: a joint plan with an age of the first death.
bool HasSurvivorYears(const Plan& plan);

// The year's tax for age a under 2026 law: taxable Social Security by the law's worksheet, the
// deduction with the senior deduction of the row's tax year, the taxable income, the tax of the
// seven brackets and its present worth, added to TotalFedTax. Reads the year's results of the
// savings step. The deduction goes to YearDeduction2026 (and, in FirstAge's row, to
// FirstRowDeduction2026) and the bracket amounts to BracketAmount2026; there are no exemptions.
// Throws AmountOutOfRange as the 1998 tax does, IndexedAmountOutOfRange first when the year's
// indexed figures have no 32-bit whole number. Inline: the run calls it every year.
inline void ComputeYearlyTax2026(Plan& plan, int age, const YearlyTax2026Setup& setup) {
    if (setup.status == nullptr) {
        return;
    }
    const Year2026& year = (*setup.years)[age];
    if (!year.FiguresFit) {
        ThrowIndexedAmountOutOfRange();
    }
    const federal2026::StatusFigures& status = year.Figures;
    const double benefits = plan.AnnualSocSec[age];
    const double interest = plan.NonIRAInterest;
    const double withdraw = plan.IRAWithdraw[age];
    const double pension = 12.0 * plan.Pension;
    // Unlike the 1998 model's, this provisional income counts the taxable pension.
    const double provisional = 0.5 * benefits + interest + withdraw + pension;
    plan.ProvisionalIncome = static_cast<float>(provisional);
    const double taxableSocSec = federal2026::TaxableSocialSecurity(provisional, benefits, status);

    const double income = IncomeBeforeDeductions2026(taxableSocSec, interest, withdraw, pension);
    const std::int32_t deduction =
        federal2026::YearDeduction(income, year.TaxYear, year.PersonsOver64, status);
    const std::int32_t taxableIncome = TaxableIncome(income, deduction, 0);
    plan.YearDeduction2026 = deduction;
    if (age == plan.FirstAge) {
        plan.FirstRowDeduction2026 = deduction;
    }
    plan.TaxableSocSec[age] = taxableSocSec;
    plan.TaxableIncome[age] = static_cast<float>(taxableIncome);

    federal2026::SplitIntoBrackets(taxableIncome, status, plan.BracketAmount2026);
    const std::int32_t tax = federal2026::BracketTax(plan.BracketAmount2026);
    plan.YearFedTax = tax;

    // Discounted as under the 1998 tables.
    const float pw =
        tax == 0 ? 0.0f : static_cast<float>(RoundNearest(tax / (*setup.discount)[age]));
    plan.PWFedTax[age] = pw;
    plan.TotalFedTax = static_cast<float>(double(plan.TotalFedTax) + pw);
}
