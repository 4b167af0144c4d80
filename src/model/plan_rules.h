#pragma once

// The rules the Results Table applies to the plan: where the table starts, which years a person
// may plan, the Up and Down steps of a year's planned IRA withdrawal and the budget box.

#include <optional>
#include <string>
#include <string_view>

struct Plan;

// Activation of the Results Table: birth years before EarliestTableBirthYr (the spouse's before
// EarliestTableBirthYrSp) are raised to it, the ages derived again, a retirement age below the
// current age raised to it, and then SetFirstAge. Every change stays in the Plan.
inline constexpr int EarliestTableBirthYr = 1925;
inline constexpr int EarliestTableBirthYrSp = 1915;
void ActivateResults(Plan& plan);

// FirstAge := the largest of RetAge, YoungestFirstAge and Age: the table starts at retirement,
// never before its first age, and never before today.
void SetFirstAge(Plan& plan);

// The age of the first required IRA withdrawal under the plan's tax law and the taxpayer's year
// of birth: 71 under the 1998 tables, 72, 73 or 75 under 2026 law.
int FirstRequiredWithdrawalAge(const Plan& plan);
// The last year before required withdrawals for this plan: the last age whose IRA withdrawal a
// person may plan. Ask this, never the constant: the age belongs to the plan's tax law.
int LastAdjustableAge(const Plan& plan);
// Whether the table has a year a person may plan (FirstAge is at most LastAdjustableAge).
bool HasAdjustableYear(const Plan& plan);
// Whether age lies from FirstAge to LastAdjustableAge.
bool IsAdjustableAge(const Plan& plan, int age);

// Up by step: from the withdrawal the table shows when that is above 0 (the projection may draw
// on the IRA itself, or the IRA may have run out before the plan), else from the plan. The sum is
// taken in double and held in single precision.
float RaisedPlan(float planned, float shown, float step);
// Down by step: lowers only the person's own plan, never below 0 (0 means the year has none).
float LoweredPlan(float planned, float step);
// What Up starts from in the row of age: the IRA withdrawal the last run shows; when early
// withdrawals are conversions, the planned conversion itself (the shown withdrawal also holds
// what the year's need took from the IRA).
float ShownForUp(const Plan& plan, int age);
// The two applied to PlannedIRAWithdraw[age], with ShownForUp(plan, age) as shown. age must be
// adjustable (IsAdjustableAge); the caller reruns the projection.
void RaisePlannedWithdrawal(Plan& plan, int age, float step);
void LowerPlannedWithdrawal(Plan& plan, int age, float step);

// The budget box takes whole numbers below this; one at or above it keeps the old budget.
inline constexpr int BudgetBoxLimit = 30000;
// What an answer of the budget box does, from the whole number read from it (-1 when the answer
// is not a whole number): -1 changes nothing and reruns nothing; below BudgetBoxLimit it becomes
// the budget (zero and negatives included); at or above it the budget stays. Both rerun.
struct BudgetBoxAnswer {
    bool Rerun = false;
    std::optional<float> Budget; // the new MonthlyBudget, when it changes
    std::string Message;         // to show before anything else, when not empty
};
BudgetBoxAnswer ReadBudgetBox(int number);
// Applies ReadBudgetBox(number) to MonthlyBudget; true when the table is to be run again.
bool ApplyBudgetBox(Plan& plan, int number);
// The answer as typed in the box, with the budget it showed: an amount written as people write
// them ("$8,000", "8,000", " 8000 ") is its whole number, then as above. Any other text changes
// nothing and reruns nothing, and its Message says what was typed and that the budget stays.
BudgetBoxAnswer ReadBudgetBox(std::string_view answer, float budget);
// Applies that to MonthlyBudget and returns it, for the screen to show its Message and rerun.
BudgetBoxAnswer ApplyBudgetBox(Plan& plan, std::string_view answer);
