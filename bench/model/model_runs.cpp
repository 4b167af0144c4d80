// pelladon-model-runs RUNS [planned] [2026]: makes RUNS full projection runs (60 to 110) of the
// plan of the model benchmark, under the 1998 tables or with "2026" under 2026 law, for counting
// instructions under callgrind; a count of 0 gives the baseline of start-up and set-up.

#include "bench_plan.h"
#include "model/projection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: pelladon-model-runs RUNS [planned] [2026]\n", stderr);
        return 2;
    }
    const long runs = std::strtol(argv[1], nullptr, 10);
    bool planned = false;
    TaxLaw law = TaxLaw::Tables1998;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "planned") == 0) {
            planned = true;
        } else if (std::strcmp(argv[i], "2026") == 0) {
            law = TaxLaw::Federal2026;
        }
    }

    const auto plan = BenchPlanFrom60(planned, law);
    int completed = 0;
    for (long i = 0; i < runs; ++i) {
        completed += RunProjection(*plan) == RunEnd::Completed ? 1 : 0;
    }
    std::printf("%d runs, total %.0f\n", completed, double(plan->TotalFedTax));
    return 0;
}
