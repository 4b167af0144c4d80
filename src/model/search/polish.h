#pragma once

// The local end of Find Minimum: moves of whole dollars with real runs. Private to the search.

#include "model/search/search_core.h"

namespace plan_search {

// Lowers best by moves of single years, ladders of steps from $131,072 down to one dollar, until
// a round gains nothing; stops once the runner has made maxRuns runs. Enough to rank the
// candidates of a search: the transfers between years are left to the refinement of the winner.
void Polish(Runner& runner, Candidate& best, int maxRuns);

// Lowers the best plan of a search further, once: each taxed year moved to where it starts to
// pay tax, chains of a year and all later ones, transfers of up to thousands of dollars between
// any two years, kicks, and moves of every pair of years by a few dollars.
void Refine(Runner& runner, Candidate& best, int maxRuns);

} // namespace plan_search
