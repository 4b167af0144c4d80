#pragma once

#include "model/age_schedule.h"
#include "model/federal_2026.h"
#include "model/medicare.h"
#include "model/real48.h"
#include "model/roth.h"
#include "model/tax_law.h"
#include "model/tax_table.h"

#include <array>
#include <cstdint>
#include <string>

// The discount of each age's tax for one growth rate and first age, formed by the run that first
// needs it and kept while both stay the same.
struct PresentWorthDiscount {
    bool Filled = false;
    double GrowthRate = 0;
    int FirstAge = 0;
    AgeSchedule<double> ByAge;
};

// Who lives on after the first death of a couple: the taxpayer or the spouse.
enum class Survivor : std::uint8_t { Self, Spouse };

// One row's year under 2026 law, with inflation and the survivor's years: the law's figures of
// its tax year for whoever files, and who of them is 65 or over.
struct Year2026 {
    federal2026::StatusFigures Figures{};
    std::int32_t TaxYear = 0;
    std::int32_t PersonsOver64 = 0;
    bool FiguresFit = true;  // false when an indexed figure has no 32-bit whole number
    bool Survivors = false;  // a year after the first death
    double PersonFactor = 1; // the inflation of the person's amounts since CurrentYear
    // Medicare's surcharge, indexed like the figures: the thresholds that the year's income is
    // measured against for the surcharge two years on (of the year's filing status), and each
    // tier's yearly amount per person in this year. A false Fit: the figure has no 32-bit whole
    // number, and asking for it stops the run.
    medicare::Thresholds MedicareOver{};
    bool MedicareOverFit = true;
    std::array<std::int32_t, medicare::TierCount> MedicareEach{};
    std::array<bool, medicare::TierCount> MedicareEachFit{};
};

// The years of a 2026 run, formed by the run that first needs them and kept while what they
// depend on stays the same.
struct Years2026 {
    bool Filled = false;
    std::int16_t Inflation = 0;
    std::uint16_t CurrentYear = 0;
    std::int16_t Age = 0;
    std::int16_t AgeSp = 0;
    std::int16_t FirstAge = 0;
    std::int16_t FirstDeath = 0;
    Survivor Survives = Survivor::Self;
    const federal2026::StatusFigures* Status = nullptr;
    AgeSchedule<Year2026> ByAge;
};

// The one record of everything the calculator knows: the inputs, the tax tables, the per-age
// schedules of the last run, its working values and the totals. The program has exactly one.
struct Plan {
    Plan() = default;
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    // Inputs and derived ages.
    std::string FilingStatus; // "Single" or "MFJ", compared exactly
    TaxLaw Law = TaxLaw::Tables1998;
    std::int16_t FirstAge = 0;
    std::uint16_t CurrentYear = 0;
    std::int16_t BirthYr = 0;
    std::int16_t BirthYrSp = 0;
    std::int16_t Age = 0;
    std::int16_t AgeSp = 0;
    std::int16_t RetAge = 0;
    float Pension = 0;    // dollars per month
    float NonTaxable = 0; // dollars per month
    std::int16_t SocSec = 0;
    std::int16_t SocSecSp = 0;
    std::int16_t StartSocSec = 0;
    std::int16_t StartSocSecSp = 0;

    // Per-age schedules of the projection.
    AgeSchedule<float> SocSecByAge;
    AgeSchedule<float> SocSecSpByAge;
    AgeSchedule<double> AnnualSocSec;
    AgeSchedule<float> NonIRAWithdraw;
    AgeSchedule<float> IRAWithdraw;
    AgeSchedule<float> PlannedIRAWithdraw; // set only by the IRA withdrawal buttons, never cleared
    // Under a law with a Roth: the part of IRAWithdraw converted into the Roth IRA, and what the
    // Roth gave of the year's need.
    AgeSchedule<float> RothConversion;
    AgeSchedule<float> RothWithdraw;

    float NonIRA = 0;
    float IRA = 0;
    float Roth = 0; // the opening Roth IRA balance
    EarlyDestination EarlyTo = EarlyDestination::Savings;
    bool CountMedicare = false; // Medicare's income-related surcharges count in the total
    Real48 GrowthRate;          // fraction per year
    std::int16_t Exemption = 0;
    std::int16_t ExemptionTotal = 0;
    float MonthlyBudget = 0; // dollars per month

    // The options of a law that takes them (2026 law): inflation in whole tenths of a percent a
    // year (0 to 150), and the survivor's years of a joint plan: the taxpayer's age in the year
    // of the first death (0 for none), who survives, and the survivor's budget in percent of the
    // couple's (1 to 100).
    std::int16_t Inflation = 0;
    std::int16_t FirstDeath = 0;
    Survivor Survives = Survivor::Self;
    std::int16_t SurvivorBudget = 100;

    TaxTable SingleTable;
    TaxTable MFJTable;
    TaxTable ActiveTable;

    // Working values of a run; after a run they hold those of the last year projected.
    float NonIRABalance = 0;
    float IRABalance = 0;
    float NonIRAInterest = 0;
    float IRAInterest = 0;
    float OtherIncome = 0;
    float BudgetNeed = 0;
    double MinDivisor = 0;
    double RequiredWithdrawal = 0;
    float RothBalance = 0;
    float RothInterest = 0;

    // The yearly tax.
    AgeSchedule<double> TaxableSocSec;
    AgeSchedule<float> TaxableIncome;
    AgeSchedule<float> PWFedTax; // with Medicare's surcharges counted, their present worth too
    // The year's income before deductions as the law reckons it, which sets Medicare's surcharges
    // two years later; the year's surcharges of the household, undiscounted, and their present
    // worth (0 while they are not counted).
    AgeSchedule<double> IncomeBeforeDeductions;
    AgeSchedule<float> MedicareSurcharge;
    AgeSchedule<std::int8_t> MedicareTier; // the tier of that surcharge, 0 for none
    AgeSchedule<float> PWMedicare;
    float ProvisionalIncome = 0;
    std::int16_t YearDeduction = 0;
    std::array<float, 5> BracketAmount{};
    std::int32_t YearFedTax = 0;
    // Under 2026 law, which has seven brackets and deductions past 16 bits, in place of
    // YearDeduction and BracketAmount.
    std::int32_t YearDeduction2026 = 0;
    std::array<std::int32_t, 7> BracketAmount2026{};
    std::int32_t FirstRowDeduction2026 = 0; // the deduction of FirstAge's row
    AgeSchedule<double> BudgetByAge;        // each year's budget, where the law indexes it
    Years2026 Years2026Kept;
    float TotalFedTax = 0;
    float PrevTotalFedTax = 0;
    PresentWorthDiscount Discount;
};

// Fills the inputs with their defaults, both tax tables and CurrentYear (the caller passes the
// year of today's local date). FilingStatus, the ages and the active table stay as they are.
void LoadDefaults(Plan& plan, int currentYear);

// Age := CurrentYear - BirthYr and AgeSp := CurrentYear - BirthYrSp: the difference of the
// calendar years alone, negative for a birth year after CurrentYear.
void DeriveAges(Plan& plan);
void DeriveAge(Plan& plan);   // Age only
void DeriveAgeSp(Plan& plan); // AgeSp only
