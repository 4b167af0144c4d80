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
    double PWFedTax = 0;          // with Medicare's surcharges counted, theirs too
    double RothBalance = 0;       // at the end of the year; 0 without a Roth
    double MedicareSurcharge = 0; // the year's, undiscounted; 0 while not counted
    bool Survivors = false;       // one of the survivor's years
    int Year = 0;                 // the calendar year of the row
    // The IRA withdrawal is the person's own plan for this year, not one the run worked out.
    bool IRAWithdrawPlanned = false;
};

ResultsRow ReadResultsRow(const Plan& plan, int age);

// Whether the year of age met its budget, read right after the run reported it done: false when
// both savings (and a Roth the plan shows) ended the year empty and the withdrawals fell short of
// the need by half a dollar or more (what the table's whole dollars can show).
bool BudgetMet(const Plan& plan, int age);
// What the Results Table says of the first year whose budget was not met.
std::string BudgetNotMetMessage(int age);

// Whether the IRA withdrawal of age is planned by the person: a year a person may plan with a
// planned withdrawal above 0 (0 means the year has none, and the run decides it).
bool IsPlannedWithdrawal(const Plan& plan, int age);

// The calendar year of the row of age.
int YearOfAge(const Plan& plan, int age);

// The eleven amounts of a row in the order the table shows them, after the age.
std::array<double, 11> RowAmounts(const ResultsRow& row);

// The columns a plan shows after the eleven: the year-end Roth balance while the plan shows a
// Roth (ShowsRoth), then the year's Medicare surcharge while the total counts it (CountsMedicare).
struct ExtraColumns {
    bool Roth = false;
    bool Medicare = false;
};
ExtraColumns ExtraColumnsOf(const Plan& plan);

// The deduction box's figure, as the plan's law gives it: the standard deduction with exemptions
// of the last year projected under the 1998 tables; under 2026 law the deduction alone, the
// senior deduction included.
std::int32_t DeductionWithExemptions(const Plan& plan);
// The tax year of that figure where the law names one (2026 law: the first row's), else 0.
int DeductionYear(const Plan& plan);
