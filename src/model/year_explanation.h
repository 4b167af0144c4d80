#pragma once

// What the next $1,000 withdrawn (or converted) in an adjustable year would cost: the year's tax
// more, and, while Medicare's surcharges count, the surcharge of two years on when the year's
// income crosses into a higher tier. The age cell's tooltip and spoken name show it.

#include "model/plan.h"

#include <cstdint>
#include <optional>
#include <string>

// The step that is explained: the $1000 "Up" button's.
inline constexpr float ExplainedStep = 1000;

struct NextThousand {
    int Age = 0;
    double Drawn = 0;      // how much more the IRA gives: the step, or less when it runs out
    std::int32_t Tax = 0;  // the year's tax more, undiscounted
    int SurchargeYear = 0; // the calendar year whose surcharge changes; 0 when none does
    int Tier = 0;          // the tier the income crosses into (1 the first)
    double Surcharge = 0;  // the household's surcharge of that year more, undiscounted
};

// Runs the plan's current inputs on a plan of its own, as it is and with the year of age raised
// by the step as Up raises it (from the shown withdrawal, or from the planned conversion), so the
// person's plan, its totals and the arrow stay as they are.
class YearExplainer {
public:
    YearExplainer() = default;
    YearExplainer(const YearExplainer&) = delete;
    YearExplainer& operator=(const YearExplainer&) = delete;

    // nullopt when age is not adjustable, under a law without the options of 2026 law (the
    // 1998 tables), or when either run does not complete.
    std::optional<NextThousand> Explain(const Plan& plan, int age);

private:
    Plan scratch_;
};

// Whole dollars with thousands separators: "1,148", "-220".
std::string GroupedDollars(double amount);

// "next $1,000: $220 tax, crosses the first Medicare tier in 2031: $1,148"; when the IRA has less
// to give, "next $640 (all the IRA has left): $141 tax", and "next $1,000: the IRA has nothing
// left" when it has none.
std::string NextThousandText(const NextThousand& next);
