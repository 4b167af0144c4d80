#pragma once

// Medicare's surcharges in a projection run under 2026 law: the surcharge of each year from the
// income of two years before, and its present worth added to the year's and to the total.

#include "model/age_schedule.h"

struct Plan;
struct Year2026;

// Whether the plan's law has Medicare's surcharges to count (2026 law, not the 1998 tables).
bool LawHasMedicare(const Plan& plan);
// Whether the plan's total counts Medicare's surcharges: asked for, under a law that has them
// (2026 law; the 1998 tables ignore the choice).
bool CountsMedicare(const Plan& plan);

// Whether the plan's income would pass Medicare's first tier in a year that counts it: a run of
// the plan's inputs on a plan of its own with the surcharges counted has one. False under a law
// without them. Asked where the total does not count them, to say that they exist.
bool SurchargesWouldApply(const Plan& plan);

// What the surcharge of every year of a run shares, worked out once when the run starts.
struct MedicareSetup {
    bool counted = false;
    bool joint = false;                            // the filing status is MFJ
    int inflation = 0;                             // tenths of a percent a year
    const AgeSchedule<Year2026>* years = nullptr;  // the rows' years of the 2026 tax
    const AgeSchedule<double>* discount = nullptr; // DiscountByAge of the plan
};

// years: those of the run's 2026 tax (none for a filing status other than the two, and then no
// year has a surcharge).
MedicareSetup PrepareMedicare(Plan& plan, const AgeSchedule<Year2026>* years);

// The year's surcharge for age a, right after the year's tax: each person 65 or over in the year
// (the taxpayer, under MFJ also the spouse, in the survivor's years the survivor alone) pays the
// tier that the income before deductions of two years before falls in, by the thresholds of that
// year's filing status (0 in the first two projected years, whose income lies before the plan).
// MedicareSurcharge[a] is the household's, undiscounted; PWMedicare[a] its present worth, rounded
// by itself. PWFedTax[a] becomes the tax's present worth plus that, and TotalFedTax is
// totalBefore (the total before the year's tax) plus PWFedTax[a]. Also keeps the year's income in
// IncomeBeforeDeductions[a]. Throws AmountOutOfRange as the yearly tax does.
void AddMedicareSurcharge(Plan& plan, int age, const MedicareSetup& setup, float totalBefore);

// What the income of age's year (its tax just worked out, as AddMedicareSurcharge reads it) sets
// for two years on: the present worth of the household's surcharge then, rounded by itself; 0
// where the surcharges are not counted, the year is past LastAge or nobody is 65 or over in it.
// For the search's model of a year. Throws AmountOutOfRange as the run does.
double LaterSurchargeWorth(const Plan& plan, int age, const MedicareSetup& setup);

// After a run: the present worth of age's surcharge when the income of a year up to
// lastIncomeAge set it (PWMedicare[age]), else 0; 0 when the surcharges are not counted.
double SurchargeWorthSetBy(const Plan& plan, int age, int lastIncomeAge);
