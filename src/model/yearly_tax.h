#pragma once

#include <array>
#include <cstdint>

#include "model/age_schedule.h"

struct Plan;
struct TaxTable;

// (1 + GrowthRate)^n for n = 0 to 50, each the nearest double of the exact power (std::pow), so
// an exact power such as 2^3 at a growth of 100 percent divides exactly.
using DiscountPowers =
    std::array<double, AgeSchedule<float>::LastAge - AgeSchedule<float>::FirstAge + 1>;

// The powers of a growth rate, kept for the last rate asked for: the rate changes only with the
// plan's data, not from run to run.
const DiscountPowers& DiscountPowersOf(double growthRate);

// What the tax of every year of a run shares, worked out once when the run starts.
struct YearlyTaxSetup {
    // Of the active table.
    std::array<double, 5> rate{}; // BracketRate as stored (converted exactly), percent
    std::array<float, 4> bracketTop{};
    std::array<double, 4> bracketTopLess1{}; // BracketTop[k] - 1.0, exact
    std::array<float, 4> bracketWidth{}; // BracketTop[k] - BracketTop[k - 1] in single; [0] unused
    float socSecLimit1 = 0;
    float socSecLimit2 = 0;
    const DiscountPowers* discount = nullptr; // year n of the run is divided by (*discount)[n]
    const TaxTable* deductions = nullptr;     // the table of FilingStatus; none for another status
    bool joint = false;                       // MFJ: the spouse's age-65 addition counts too
};

YearlyTaxSetup PrepareYearlyTax(const Plan& plan);

// The taxable part of a year's Social Security benefit for its provisional income: whole
// dollars, at most the whole benefit.
double TaxableSocialSecurity(double provisional, double benefit, double limit1, double limit2);

// Whole dollars, never below 0: the adjusted gross income (taxable benefit, Non-IRA interest, IRA
// withdrawal and pension) less the year's deduction and the exemptions.
std::int32_t TaxableIncome(double grossIncome, int deduction, int exemptions);

// The year's taxable Social Security, deduction, taxable income, bracket tax and its present
// worth for age a, added to TotalFedTax. Reads the year's results of the savings step. Throws
// AmountOutOfRange when an amount to be rounded has no 32-bit result.
void ComputeYearlyTax(Plan& plan, int age, const YearlyTaxSetup& setup);
