#pragma once

struct Plan;

// Copies everything a run reads: the inputs and the tax law, CurrentYear, the derived ages,
// FirstAge, the exemptions, the three tax tables and every planned withdrawal. The per-age results,
// the working values and both totals of `to` stay as they are. Plan is not copyable on purpose;
// this is the one way to make a second plan to run on the side.
void CopyPlanInputs(const Plan& from, Plan& to);
