#pragma once

// The global part of Find Minimum: a dynamic program over the IRA balance at the start of each
// adjustable year. Private to the search.

#include "model/search/search_core.h"

namespace plan_search {

// The plan of the adjustable years that the program finds, worked out from the views of the run
// without early withdrawals (zero). Uses a few hundred runs for the years after the adjustable
// ones; its own model of the adjustable years is checked by the caller with real runs.
Entries BalanceProgram(Runner& runner, const Candidate& zero);

} // namespace plan_search
