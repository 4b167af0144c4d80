#pragma once

#include "model/age_schedule.h"
#include "model/law.h"
#include "model/projection.h"

#include <cstdint>
#include <vector>

struct Plan;

// The figures of one projected year that the chart draws, as the grid shows them.
struct YearFigures {
    float TaxableIncome = 0;
    float PWFedTax = 0;
    float NonIRABalance = 0; // at the end of the year
    float IRABalance = 0;    // at the end of the year
    float RothBalance = 0;   // at the end of the year; 0 without a Roth
    // Medicare's surcharges of the year, undiscounted and their present worth (a part of
    // PWFedTax); 0 while the total does not count them.
    float MedicareSurcharge = 0;
    float PWMedicare = 0;
    float PWTaxAlone = 0; // PWFedTax without PWMedicare: the tax's own present worth
};

// What one run gave year by year: the years FirstAge .. LastAge() were projected, in order.
struct RunFigures {
    std::int16_t FirstAge = 0;
    int YearsDone = 0;
    RunEnd End = RunEnd::Completed;
    float TotalFedTax = 0; // the run's total; a partial sum after a stop at the limit
    int FirstUnmetAge = 0; // the first age whose budget was not met (BudgetMet), 0 for none
    AgeSchedule<YearFigures> Years;

    bool Completed() const { return End == RunEnd::Completed; }
    int LastAge() const { return FirstAge + YearsDone - 1; }
};

// Recording a run: BeginFigures before it, RecordYear from its yearDone callback, EndFigures
// with what it returned.
void BeginFigures(RunFigures& figures, const Plan& plan);
void RecordYear(RunFigures& figures, const Plan& plan, int age);
void EndFigures(RunFigures& figures, const Plan& plan, RunEnd end);

// The bracket tops of the plan's law in the row of an age, lowest first: those of the active
// table under the 1998 tables, every year alike; under 2026 law the six tops of the row's tax
// year (they rise with inflation; in a survivor's year they are the Single ones).
std::vector<BracketLine> BracketLinesAt(const Plan& plan, int age);
// Those of the first row.
std::vector<BracketLine> BracketLines(const Plan& plan);
