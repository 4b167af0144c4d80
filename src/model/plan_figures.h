#pragma once

#include "model/age_schedule.h"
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
};

// What one run gave year by year: the years FirstAge .. LastAge() were projected, in order.
struct RunFigures {
    std::int16_t FirstAge = 0;
    int YearsDone = 0;
    RunEnd End = RunEnd::Completed;
    float TotalFedTax = 0; // the run's total; a partial sum after a stop at the limit
    AgeSchedule<YearFigures> Years;

    bool Completed() const { return End == RunEnd::Completed; }
    int LastAge() const { return FirstAge + YearsDone - 1; }
};

// Recording a run: BeginFigures before it, RecordYear from its yearDone callback, EndFigures
// with what it returned.
void BeginFigures(RunFigures& figures, const Plan& plan);
void RecordYear(RunFigures& figures, const Plan& plan, int age);
void EndFigures(RunFigures& figures, const Plan& plan, RunEnd end);

// One top of the active table's brackets with the rate of the bracket below it, in percent as a
// person reads it (to the hundredth: 39.6, not the stored 39.59999999997...).
struct BracketLine {
    double Top = 0;
    double RatePercent = 0;
};

// The tops of the plan's active table, lowest first; under 2026 law the six tops of the law's
// brackets of the filing status.
std::vector<BracketLine> BracketLines(const Plan& plan);
