#pragma once

#include <string>

struct Plan;
struct PlanSearch;
class ComparisonRun;

// What the Results Table says in words where it shows a drawing or stays still.

// The caption of the total as the Results Table shows it and Copy Table names it: "Total
// Federal Tax" under a law without a name for captions (the 1998 tables), otherwise with the
// law's name, "Total Federal Tax, 2026 law", and "Total Federal Tax and Medicare, 2026 law"
// while the total counts Medicare's surcharges.
std::string TotalCaption(const Plan& plan);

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
// and the law when it is not the 1998 tables; while the total counts Medicare's surcharges it says
// that the total holds them.
std::string FindMinimumOutcome(const Plan& plan, const PlanSearch& search);

// The lines Copy Table puts above the rows, each a caption and a value separated by a tab, so a
// spreadsheet pastes them as two columns: the law, the filing status, the inputs of the Data
// Input screen (the Roth IRA, where early withdrawals go and whether Medicare's surcharges count
// while the law takes them), the total under its caption, the saving against no early
// withdrawals (negative for a cost) and each planned withdrawal; numbers as plain digits. Ends
// with a blank line.
std::string CopiedPlanLines(const Plan& plan, const ComparisonRun& runs);
