#pragma once

// The ages every rule of the plan is measured by, each named once.

// A results table never starts earlier: the first entry of every per-age schedule.
inline constexpr int YoungestFirstAge = 60;
// The last year every run projects: the last entry of every per-age schedule.
inline constexpr int LastAge = 110;
// Under the 1998 tables required minimum IRA withdrawals start in the year of this age.
inline constexpr int RequiredWithdrawalAge = 71;
// The last year a person may plan depends on the plan's tax law: ask LastAdjustableAge(plan) in
// model/plan_rules.h.
