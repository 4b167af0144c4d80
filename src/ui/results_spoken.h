#pragma once

#include <string>

struct Plan;
struct PlanSearch;
class ComparisonRun;

// What the Results Table says in words where it shows a drawing or stays still.

// The arrow beside the Total Federal Tax read aloud: "Total went up", "Total went down",
// "Total unchanged", and "Total not compared yet" for an empty caption (no earlier total).
std::string ArrowName(const std::string& caption);

// Why the four buttons change nothing when the table starts after the last year a person may
// plan, in the ages of this plan and its law: the taxpayer's age or the retirement age that sets
// the start, and what to change on the Data Input screen.
std::string NoAdjustableYearMessage(const Plan& plan);

// The line beside the total after a completed run: what the plan saves (or costs) against the
// same plan without early IRA withdrawals, in dollars, as present worth at the plan's growth
// rate ("Saves $10,184 against no early withdrawals (present worth at 5 %)").
std::string SavingLine(const Plan& plan, const ComparisonRun& runs);

// What Find Minimum tells after it has put the plan found into the table: the total found, what
// it saves against no early withdrawals and against the plan before, in present-worth dollars,
// and the law when it is not the 1998 tables.
std::string FindMinimumOutcome(const Plan& plan, const PlanSearch& search);

// The lines Copy Table puts above the rows, each a caption and a value separated by a tab, so a
// spreadsheet pastes them as two columns: the law, the filing status, the inputs of the Data
// Input screen, the total, the saving against no early withdrawals (negative for a cost) and each
// planned withdrawal; numbers as plain digits. Ends with a blank line.
std::string CopiedPlanLines(const Plan& plan, const ComparisonRun& runs);
