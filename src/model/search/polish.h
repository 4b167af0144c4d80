#pragma once

// The local end of Find Minimum: moves of whole dollars with real runs. Private to the search.

#include "model/search/search_core.h"

namespace plan_search {

// Lowers best by moves of single years and by transfers between neighbouring years, each a
// ladder of steps down to one dollar, until a round gains nothing or the runner has made
// maxRuns runs.
void Polish(Runner& runner, Candidate& best, int maxRuns);

} // namespace plan_search
