#pragma once

#include "model/age_schedule.h"

struct Plan;

namespace federal2026 {
struct StatusFigures;
}

// What the 2026 tax of every year of a run shares, worked out once when the run starts.
struct YearlyTax2026Setup {
    const federal2026::StatusFigures* status = nullptr; // none for a status other than the two
    const AgeSchedule<double>* discount = nullptr;      // DiscountByAge of the plan
};

YearlyTax2026Setup PrepareYearlyTax2026(Plan& plan);

// The year's tax for age a under 2026 law: taxable Social Security by the law's worksheet, the
// deduction with the senior deduction of the row's tax year, the taxable income, the tax of the
// seven brackets and its present worth, added to TotalFedTax. Reads the year's results of the
// savings step. The deduction goes to YearDeduction2026 and the bracket amounts to
// BracketAmount2026; there are no exemptions. Throws AmountOutOfRange as the 1998 tax does.
void ComputeYearlyTax2026(Plan& plan, int age, const YearlyTax2026Setup& setup);
