#pragma once

// What the results table shows of one projected year, and the box of the deduction below it.

#include <array>
#include <cstdint>
#include <string>

struct Plan;

// The numbers of the row of one age, read from the Plan right after the run reported that year
// done (the working values then hold that year's). Each is the stored value, widened exactly.
struct ResultsRow {
    int Age = 0;
    double Pension = 0;      // monthly, as entered: the same in every row
    double AnnualSocSec = 0; // both benefits, per year
    double TaxableSocSec = 0;
    double NonIRAInterest = 0;
    double NonIRAWithdraw = 0; // negative for a deposit of the surplus
    double NonIRABalance = 0;  // at the end of the year
    double IRAInterest = 0;
    double IRAWithdraw = 0;
    double IRABalance = 0; // at the end of the year
    double TaxableIncome = 0;
    double PWFedTax = 0;
    bool Survivors = false; // one of the survivor's years
};

ResultsRow ReadResultsRow(const Plan& plan, int age);

// Whether the year of age met its budget, read right after the run reported it done: false when
// both savings ended the year empty and the withdrawals fell short of the need by half a dollar
// or more (what the table's whole dollars can show).
bool BudgetMet(const Plan& plan, int age);
// What the Results Table says of the first year whose budget was not met.
std::string BudgetNotMetMessage(int age);

// The eleven amounts of a row in the order the table shows them, after the age.
std::array<double, 11> RowAmounts(const ResultsRow& row);

// The deduction box's figure, as the plan's law gives it: the standard deduction with exemptions
// of the last year projected under the 1998 tables; under 2026 law the deduction alone, the
// senior deduction included.
std::int32_t DeductionWithExemptions(const Plan& plan);
// The tax year of that figure where the law names one (2026 law: the first row's), else 0.
int DeductionYear(const Plan& plan);
