#pragma once

// Moves of Find Minimum's best plan onto the steps of what a year's income costs later: each
// year's income landed just under a threshold of Medicare's tiers. Private to the search.

#include "model/search/search_core.h"

namespace plan_search {

// Lowers best by landing the income of each adjustable year just under each threshold that
// measures it, alone or with the amount moved taken out of or put into another year (by the
// interest between them), then the other years landed on their own edges, and from a plan that
// ends a little above the best a second year moved so; a long move that ends just above the best
// is settled by a short descent. Keeps what ends lower. Nothing to do where the plan's law has no
// such thresholds. Stops once the runner has made maxRuns runs.
void TierEdges(Runner& runner, Candidate& best, int maxRuns);

} // namespace plan_search
