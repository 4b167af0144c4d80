// pelladon-model-runs RUNS [planned]: makes RUNS full projection runs (60 to 110) of the plan
// of the model benchmark, for counting instructions under callgrind; a count of 0 gives the
// baseline of start-up and set-up.

#include "bench_plan.h"
#include "model/projection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: pelladon-model-runs RUNS [planned]\n", stderr);
        return 2;
    }
    const long runs = std::strtol(argv[1], nullptr, 10);
    const bool planned = argc > 2 && std::strcmp(argv[2], "planned") == 0;

    const auto plan = BenchPlanFrom60(planned);
    int completed = 0;
    for (long i = 0; i < runs; ++i) {
        completed += RunProjection(*plan) == RunEnd::Completed ? 1 : 0;
    }
    std::printf("%d runs, total %.0f\n", completed, double(plan->TotalFedTax));
    return 0;
}
