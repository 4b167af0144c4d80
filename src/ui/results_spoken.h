#pragma once

#include <string>

struct Plan;

// What the Results Table says in words where it shows a drawing or stays still.

// The arrow beside the Total Federal Tax read aloud: "Total went up", "Total went down",
// "Total unchanged", and "Total not compared yet" for an empty caption (no earlier total).
std::string ArrowName(const std::string& caption);

// Why the four buttons change nothing when the table starts after the last year a person may
// plan, in the ages of this plan and its law: the taxpayer's age or the retirement age that sets
// the start, and what to change on the Data Input screen.
std::string NoAdjustableYearMessage(const Plan& plan);
