#pragma once

// The global part of Find Minimum: a dynamic program over the IRA balance at the start of each
// adjustable year. Private to the search.

#include "model/search/search_core.h"

#include <memory>
#include <vector>

namespace plan_search {

// How the program ranks the balances reached after the adjustable years. RealRun: by the total
// of a real run of the plan that leads there, exact. ModelAndTail: by its own model of the
// adjustable years, a dollar or so off where the split rounds the interest, and the taxes of the
// later years from a run that reaches the same balance. The two often end in different basins
// of plans a few dollars apart, and neither is always the lower.
enum class Ranking { RealRun, ModelAndTail };

// The program of one search, worked out from the views of the run without early withdrawals
// (zero), which must outlive it. Its model of the adjustable years is checked by the caller with
// real runs; it keeps the years' costs from one use to the next.
class BalanceProgram {
public:
    BalanceProgram(Runner& runner, const Candidate& zero);
    BalanceProgram(const BalanceProgram&) = delete;
    BalanceProgram& operator=(const BalanceProgram&) = delete;
    ~BalanceProgram();

    // The plans that the program finds: under each ranking, RealRun's first, the winner of its
    // coarse grids of `points` balances each and up to basins - 1 others that lie apart from
    // it, each narrowed to the dollar. Uses a few hundred runs for the years after the
    // adjustable ones.
    std::vector<Entries> Plans(int points, int basins);

    // The plan that the program finds near plan around: its grids narrowed from around's
    // balances, the first ones spanning reach spacings of a 64-point coarse grid either way.
    Entries Around(Ranking ranking, const Candidate& around, double reach);

private:
    class Program;
    std::unique_ptr<Program> program_;
};

} // namespace plan_search
