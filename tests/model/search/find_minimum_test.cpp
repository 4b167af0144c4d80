#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/roth.h"
#include "model/search/find_minimum.h"
#include "model/search/search_plans.h"
#include "model/tax_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

struct PlanCase {
    std::string name;
    std::string status;
    int age = 65; // today and at retirement, for both spouses
    float ira = 500000;
    float nonIRA = 200000;
    float budget = 5000;  // per month
    float pension = 0;    // per month
    int growth = 5;       // percent
    bool planned = false; // starts from a plan of the user's instead of none
};

// Test names show the case's name, not its bytes.
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

// A plan as the Results Table leaves it: the defaults of 2000 changed as the case says, FirstAge
// set, and the totals of earlier runs in place.
void MakePlan(Plan& plan, const PlanCase& c) {
    LoadDefaults(plan, 2000);
    plan.BirthYr = static_cast<std::int16_t>(2000 - c.age);
    plan.BirthYrSp = plan.BirthYr;
    DeriveAges(plan);
    plan.FilingStatus = c.status;
    ActivateTaxTable(plan);
    plan.RetAge = static_cast<std::int16_t>(c.age);
    plan.FirstAge = static_cast<std::int16_t>(std::max(c.age, 60));
    plan.IRA = c.ira;
    plan.NonIRA = c.nonIRA;
    plan.MonthlyBudget = c.budget;
    plan.Pension = c.pension;
    plan.GrowthRate = Real48(c.growth / 100.0);
    plan.PlannedIRAWithdraw = AgeSchedule<float>{};
    if (c.planned) {
        plan.PlannedIRAWithdraw[70] = 15000;
        if (plan.FirstAge < 70) {
            plan.PlannedIRAWithdraw[plan.FirstAge] = 3000;
        }
    }
    plan.TotalFedTax = 4321;
    plan.PrevTotalFedTax = 8765;
}

// The total of a complete run of the plan as it stands, or nullopt when the run stops.
std::optional<float> Total(Plan& plan) {
    if (RunProjection(plan) != RunEnd::Completed) {
        return std::nullopt;
    }
    return plan.TotalFedTax;
}

std::string Entries(const Plan& plan) {
    std::string text;
    for (int a = plan.FirstAge; a <= LastAdjustableAge(plan); ++a) {
        text += std::to_string(a) + ":" + std::to_string(plan.PlannedIRAWithdraw[a]) + " ";
    }
    return text;
}

// What a caller may rely on after a search that found something: the plan found is whole
// dollars, at least 0 and no more than the IRA gave in its run, its run completes with the
// total reported, the totals of before are back, and the runs kept to the bound.
void ExpectLeftAsFound(Plan& plan, const PlanSearch& result, int maxRuns) {
    ASSERT_TRUE(result.FoundTotal.has_value());
    EXPECT_EQ(plan.TotalFedTax, 4321);
    EXPECT_EQ(plan.PrevTotalFedTax, 8765);
    for (int a = plan.FirstAge; a <= LastAdjustableAge(plan); ++a) {
        const float x = plan.PlannedIRAWithdraw[a];
        EXPECT_GE(x, 0) << a;
        EXPECT_EQ(x, std::round(x)) << a;
        EXPECT_LE(x, plan.IRAWithdraw[a]) << "age " << a << ": beyond what the IRA gave";
    }
    EXPECT_EQ(Total(plan), result.FoundTotal) << Entries(plan);
    EXPECT_LE(result.Runs, maxRuns);
}

// The table of plans: both statuses, every few first ages up to 70, small and large IRAs,
// budgets below other income (a pension above it) and above it, no growth and growth near the
// balance limit. Half of them start from a plan of the user's.
std::vector<PlanCase> TableCases() {
    std::vector<PlanCase> cases;
    for (const std::string status : {"Single", "MFJ"}) {
        for (const int age : {60, 63, 65, 68, 70}) {
            for (const float ira : {40000.0f, 1500000.0f}) {
                for (const bool below : {true, false}) {
                    PlanCase c;
                    c.status = status;
                    c.age = age;
                    c.ira = ira;
                    c.budget = below ? 1500 : 5000;
                    c.pension = below ? 2000 : 0;
                    c.planned = below == (age % 2 == 0);
                    c.name = status + std::to_string(age) +
                             (ira < 100000 ? "SmallIra" : "LargeIra") +
                             (below ? "BudgetBelowIncome" : "BudgetAboveIncome") +
                             (c.planned ? "Planned" : "");
                    cases.push_back(c);
                }
            }
        }
    }
    cases.push_back({"Single62NoGrowth", "Single", 62, 500000, 200000, 5000, 0, 0, false});
    cases.push_back({"MFJ60NoGrowth", "MFJ", 60, 2000000, 200000, 5000, 0, 0, true});
    // The Non-IRA savings come within a fifth of the balance limit.
    cases.push_back({"Single60NearLimit", "Single", 60, 500000, 1200000, 5000, 0, 15, false});
    cases.push_back({"MFJ65NearLimit", "MFJ", 65, 500000, 140000, 5000, 0, 20, true});
    return cases;
}

class SearchTable : public testing::TestWithParam<PlanCase> {};

TEST_P(SearchTable, NeverAboveItsStartTheHintsMethodOrNoPlan) {
    Plan plan;
    MakePlan(plan, GetParam());
    const PlanSearch result = FindMinimumPlan(plan);
    ASSERT_TRUE(result.StartTotal.has_value());
    ASSERT_TRUE(result.ZeroTotal.has_value());
    ExpectLeftAsFound(plan, result, FindMinimumMaxRuns);
    EXPECT_EQ(result.AdjustableYears, 71 - plan.FirstAge);
    EXPECT_EQ(result.StoppedRuns, 0);
    EXPECT_LE(*result.FoundTotal, *result.StartTotal);
    EXPECT_LE(*result.FoundTotal, *result.ZeroTotal);

    Plan hintsPlan;
    MakePlan(hintsPlan, GetParam());
    const PlanSearch hints = HintsProcedurePlan(hintsPlan);
    ExpectLeftAsFound(hintsPlan, hints, HintsProcedureMaxRuns);
    EXPECT_EQ(hints.StartTotal, result.StartTotal);
    EXPECT_LE(*result.FoundTotal, *hints.FoundTotal) << Entries(plan) << "\n" << Entries(hintsPlan);

    Plan zeroPlan;
    MakePlan(zeroPlan, GetParam());
    ClearEarlyWithdrawals(zeroPlan);
    EXPECT_EQ(Total(zeroPlan), result.ZeroTotal);
}

INSTANTIATE_TEST_SUITE_P(Plans, SearchTable, testing::ValuesIn(TableCases()),
                         [](const auto& info) { return info.param.name; });

// With one adjustable year the search must find what trying every whole dollar from 0 to all
// of the IRA finds; the IRAs are small enough for that to be quick.
class SingleYear : public testing::TestWithParam<PlanCase> {};

TEST_P(SingleYear, AgreesWithTryingEveryDollar) {
    Plan plan;
    MakePlan(plan, GetParam());
    ASSERT_EQ(plan.FirstAge, 70);
    plan.PlannedIRAWithdraw[70] = 1e9f;
    ASSERT_TRUE(Total(plan));
    const float all = plan.IRAWithdraw[70];
    std::optional<float> lowest;
    float at = 0;
    for (float w = 0; w <= all; ++w) {
        plan.PlannedIRAWithdraw[70] = w;
        const auto total = Total(plan);
        if (total && (!lowest || *total < *lowest)) {
            lowest = total;
            at = w;
        }
    }
    ASSERT_TRUE(lowest);

    MakePlan(plan, GetParam());
    const PlanSearch result = FindMinimumPlan(plan);
    ExpectLeftAsFound(plan, result, FindMinimumMaxRuns);
    EXPECT_EQ(result.FoundTotal, lowest)
        << "found at " << plan.PlannedIRAWithdraw[70] << ", every dollar finds it at " << at;
}

INSTANTIATE_TEST_SUITE_P(
    Plans, SingleYear,
    testing::Values(PlanCase{"Single", "Single", 70, 40000, 200000, 5000, 0, 5, false},
                    PlanCase{"SinglePension", "Single", 70, 40000, 200000, 1500, 2000, 5, true},
                    PlanCase{"SingleNoGrowth", "Single", 70, 30000, 20000, 3000, 0, 0, false},
                    PlanCase{"MFJ", "MFJ", 70, 40000, 200000, 5000, 0, 5, true},
                    PlanCase{"MFJPension", "MFJ", 70, 40000, 200000, 1500, 2000, 8, false},
                    // The Non-IRA savings run out in the year: the IRA must give the rest.
                    PlanCase{"MFJNoSavings", "MFJ", 70, 35000, 0, 4000, 0, 0, false}),
    [](const auto& info) { return info.param.name; });

// After the HINTS method no single press of any of the four buttons on any adjustable year
// lowers the total: that is where it stops.
TEST(HintsProcedure, NoPressLowersTheTotalItEndsWith) {
    for (const PlanCase& c : {PlanCase{"", "Single", 60, 500000, 200000, 5000, 0, 5, false},
                              PlanCase{"", "MFJ", 65, 500000, 200000, 5000, 0, 5, false},
                              PlanCase{"", "MFJ", 63, 1500000, 200000, 1500, 2000, 5, true}}) {
        SCOPED_TRACE(c.status + " " + std::to_string(c.age));
        Plan plan;
        MakePlan(plan, c);
        const PlanSearch result = HintsProcedurePlan(plan);
        ASSERT_TRUE(result.FoundTotal);
        ASSERT_LT(result.Runs, HintsProcedureMaxRuns) << "stopped by the bound, not by itself";
        ASSERT_EQ(Total(plan), result.FoundTotal);
        for (int a = plan.FirstAge; a <= 70; ++a) {
            for (const float step : {1000.0f, 100.0f}) {
                for (const bool up : {true, false}) {
                    const float kept = plan.PlannedIRAWithdraw[a];
                    float& planned = plan.PlannedIRAWithdraw[a];
                    if (up) {
                        planned = (plan.IRAWithdraw[a] > 0 ? plan.IRAWithdraw[a] : planned) + step;
                    } else {
                        planned = std::max(planned - step, 0.0f);
                    }
                    EXPECT_GE(Total(plan), result.FoundTotal)
                        << "age " << a << (up ? " Up " : " Down ") << step;
                    planned = kept;
                    ASSERT_TRUE(Total(plan));
                }
            }
        }
    }
}

// The single retiree from 60 of the issue: the HINTS method ends some $900 above what a wider
// search finds; the couple of the default plan at 65 is the other common start.
TEST(FindMinimum, BeatsTheHintsMethodOnTheSingleRetireeFrom60) {
    const PlanCase single{"", "Single", 60, 500000, 200000, 5000, 0, 5, false};
    Plan plan;
    MakePlan(plan, single);
    const PlanSearch hints = HintsProcedurePlan(plan);
    MakePlan(plan, single);
    const PlanSearch found = FindMinimumPlan(plan);
    ASSERT_TRUE(hints.FoundTotal && found.FoundTotal);
    EXPECT_LE(*found.FoundTotal, *hints.FoundTotal - 900);
}

TEST(FindMinimum, IsTheSameForTheSamePlan) {
    const PlanCase c{"", "MFJ", 62, 500000, 200000, 5000, 0, 5, true};
    Plan first;
    Plan second;
    MakePlan(first, c);
    MakePlan(second, c);
    const PlanSearch a = FindMinimumPlan(first);
    const PlanSearch b = FindMinimumPlan(second);
    EXPECT_EQ(a.FoundTotal, b.FoundTotal);
    EXPECT_EQ(a.Runs, b.Runs);
    EXPECT_EQ(first.PlannedIRAWithdraw, second.PlannedIRAWithdraw);
}

// Plans of ages before FirstAge and after 70 stay as they are, whatever the search does.
TEST(FindMinimum, LeavesThePlansOfOtherAges) {
    const PlanCase c{"", "MFJ", 63, 500000, 200000, 5000, 0, 5, false};
    const auto run = [&](auto operation) {
        Plan plan;
        MakePlan(plan, c);
        for (const int a : {60, 61, 62, 71, 85, 110}) {
            plan.PlannedIRAWithdraw[a] = static_cast<float>(1000 * a);
        }
        plan.PlannedIRAWithdraw[63] = 5000;
        plan.PlannedIRAWithdraw[70] = 7000;
        operation(plan);
        for (const int a : {60, 61, 62, 71, 85, 110}) {
            EXPECT_EQ(plan.PlannedIRAWithdraw[a], 1000 * a) << a;
        }
        return plan.PlannedIRAWithdraw;
    };
    run([](Plan& p) { FindMinimumPlan(p); });
    run([](Plan& p) { HintsProcedurePlan(p); });
    const AgeSchedule<float> cleared = run([](Plan& p) { ClearEarlyWithdrawals(p); });
    for (int a = 63; a <= 70; ++a) {
        EXPECT_EQ(cleared[a], 0) << a;
    }
}

// Under 2026 law the search runs to the year before required withdrawals start: from 60 to 74
// for a taxpayer born in 1966, the most adjustable years there can be.
TEST(FindMinimum, Under2026LawSearchesToTheYearBeforeRequiredWithdrawals) {
    for (const char* status : {"Single", "MFJ"}) {
        SCOPED_TRACE(status);
        Plan plan;
        MakePlan(plan, PlanCase{"", status, 60, 1500000, 200000, 5000, 0, 5, false});
        plan.CurrentYear = 2026;
        plan.BirthYr = plan.BirthYrSp = 1966;
        DeriveAges(plan);
        plan.Law = TaxLaw::Federal2026;
        plan.PlannedIRAWithdraw[75] = 1234; // a required year
        const PlanSearch result = FindMinimumPlan(plan);
        ExpectLeftAsFound(plan, result, FindMinimumMaxRuns);
        EXPECT_EQ(result.AdjustableYears, 15);
        EXPECT_LT(*result.FoundTotal, *result.ZeroTotal);
        EXPECT_LE(*result.FoundTotal, *result.StartTotal);
        EXPECT_EQ(plan.PlannedIRAWithdraw[75], 1234);
        float lateYears = 0;
        for (int a = 71; a <= 74; ++a) {
            lateYears += plan.PlannedIRAWithdraw[a];
        }
        EXPECT_GT(lateYears, 0) << "the years 71 to 74 are planned too: " << Entries(plan);
    }
}

// Above 70 no year is adjustable: nothing runs and nothing changes.
TEST(FindMinimum, DoesNothingWhenFirstAgeIsAbove70) {
    const PlanCase c{"", "Single", 72, 500000, 200000, 5000, 0, 5, false};
    for (const auto operation : {&FindMinimumPlan, &HintsProcedurePlan}) {
        Plan plan;
        MakePlan(plan, c);
        plan.PlannedIRAWithdraw[70] = 5000;
        plan.PlannedIRAWithdraw[72] = 6000;
        const PlanSearch result = operation(plan);
        EXPECT_EQ(result.AdjustableYears, 0);
        EXPECT_EQ(result.Runs, 0);
        EXPECT_FALSE(result.StartTotal || result.ZeroTotal || result.FoundTotal);
        EXPECT_EQ(plan.PlannedIRAWithdraw[70], 5000);
        EXPECT_EQ(plan.PlannedIRAWithdraw[72], 6000);
        EXPECT_EQ(plan.TotalFedTax, 4321);
        EXPECT_EQ(plan.PrevTotalFedTax, 8765);
    }
    Plan plan;
    MakePlan(plan, c);
    plan.PlannedIRAWithdraw[70] = 5000;
    ClearEarlyWithdrawals(plan);
    EXPECT_EQ(plan.PlannedIRAWithdraw[70], 5000);
}

TEST(FindMinimum, RefusesAFirstAgeBelow60AndChangesNothing) {
    Plan plan;
    MakePlan(plan, {"", "MFJ", 65, 500000, 200000, 5000, 0, 5, true});
    plan.FirstAge = 59;
    EXPECT_THROW(FindMinimumPlan(plan), std::invalid_argument);
    EXPECT_EQ(plan.PlannedIRAWithdraw[70], 15000);
    EXPECT_EQ(plan.TotalFedTax, 4321);
    EXPECT_EQ(plan.PrevTotalFedTax, 8765);
}

// A starting plan whose run stops at the balance limit gives nothing to compare with: the search
// stops after that run and leaves the plan and totals as they were.
TEST(FindMinimum, StopsWhenTheStartingPlanStopsAtTheLimit) {
    const PlanCase c{"", "MFJ", 65, 500000, 9999999, 5000, 0, 60, true};
    for (const auto operation : {&FindMinimumPlan, &HintsProcedurePlan}) {
        Plan plan;
        MakePlan(plan, c);
        const PlanSearch result = operation(plan);
        EXPECT_EQ(result.AdjustableYears, 6);
        EXPECT_EQ(result.Runs, 1);
        EXPECT_EQ(result.StoppedRuns, 1);
        EXPECT_FALSE(result.StartTotal || result.ZeroTotal || result.FoundTotal);
        EXPECT_EQ(plan.PlannedIRAWithdraw[65], 3000);
        EXPECT_EQ(plan.PlannedIRAWithdraw[70], 15000);
        EXPECT_EQ(plan.TotalFedTax, 4321);
        EXPECT_EQ(plan.PrevTotalFedTax, 8765);
    }
}

// Right at the limit some plans' runs stop and others complete: the Non-IRA savings are the
// largest whole amount with which the starting plan still completes. The plan found completes.
TEST(FindMinimum, NeverChoosesAPlanThatStopsAtTheLimit) {
    PlanCase c{"", "MFJ", 65, 500000, 0, 5000, 0, 20, false};
    float completes = 0;
    float stops = 9999999;
    Plan plan;
    MakePlan(plan, {"", "MFJ", 65, 500000, stops, 5000, 0, 20, false});
    ASSERT_FALSE(Total(plan));
    while (stops - completes > 1) {
        const float middle = std::floor((completes + stops) / 2);
        c.nonIRA = middle;
        MakePlan(plan, c);
        (Total(plan) ? completes : stops) = middle;
    }
    c.nonIRA = completes;
    MakePlan(plan, c);
    const PlanSearch result = FindMinimumPlan(plan);
    ASSERT_GT(result.StoppedRuns, 0) << "no plan tried stopped: the case tests nothing";
    ExpectLeftAsFound(plan, result, FindMinimumMaxRuns);
    EXPECT_LE(*result.FoundTotal, *result.StartTotal);
}

// Plans on which the search once ended hundreds of dollars above a better plan that a wider
// search had found: now at or below that plan.
TEST(FindMinimum, IsAtOrBelowTheBetterPlansOfTheIssue) {
    for (std::size_t k = 0; k < std::size(IssuePlans); ++k) {
        const SearchPlanCase& c = IssuePlans[k];
        Plan plan;
        MakeSearchPlan(plan, c);
        const PlanSearch result = FindMinimumPlan(plan);
        ASSERT_TRUE(result.FoundTotal) << k;
        EXPECT_LE(*result.FoundTotal, c.reference) << "plan " << k;
    }
}

// Sanitizer builds run every eighth plan of the 1998 random set, every 16th of the 2026 ones,
// every fourth of the later misses and every third of the hard plans: a search there takes
// seconds. The searches from three starts run every third plan of the 2026 random sets (every
// 48th).
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t RandomSetStride = 8;
constexpr std::size_t RandomSet2026Stride = 16;
constexpr std::size_t MissedStride = 4;
constexpr std::size_t HardStride = 3;
#else
constexpr std::size_t RandomSetStride = 1;
constexpr std::size_t RandomSet2026Stride = 1;
constexpr std::size_t MissedStride = 1;
constexpr std::size_t HardStride = 1;
#endif

double Allowed(const SearchPlanCase& c) {
    return std::max(2.0, 0.00005 * c.reference);
}

// Plans on which the search once ended above a lower plan: two of the 1998 tables ($495 and $20
// above), the couple of 2032 under 2026 law ($414 above), and 2026 plans of ten to fifteen years
// drawn at random ($4 to $482 above).
TEST(FindMinimum, IsWithinAFewDollarsOfTheLowerPlansOfTheLaterIssues) {
    for (std::size_t k = 0; k < std::size(MissedPlans); k += MissedStride) {
        const SearchPlanCase& c = MissedPlans[k];
        Plan plan;
        MakeSearchPlan(plan, c);
        const PlanSearch result = FindMinimumPlan(plan);
        ASSERT_TRUE(result.FoundTotal) << k;
        EXPECT_LE(*result.FoundTotal, c.reference + Allowed(c)) << "plan " << k;
    }
}

// Plans whose best plans take shapes the other moves miss: two years where the best plan puts
// the last year at the withdrawal from which it pays tax, eleven years where thousands move from
// two years into a third, or one year moves with every later one held at its bracket top, and
// fifteen years whose best plan lies in the basin of the HINTS method's plan, not of the coarse
// grids'. Each once ended $3 to $22 above the long search's best, one of them at the run cap.
TEST(FindMinimum, IsWithinAFewDollarsOfTheHardPlans) {
    for (std::size_t k = 0; k < std::size(HardPlans); k += HardStride) {
        const SearchPlanCase& c = HardPlans[k];
        Plan plan;
        MakeSearchPlan(plan, c);
        const PlanSearch result = FindMinimumPlan(plan);
        ASSERT_TRUE(result.FoundTotal) << k;
        EXPECT_LE(*result.FoundTotal, c.reference + Allowed(c)) << "plan " << k;
        EXPECT_LT(result.Runs, FindMinimumMaxRuns - 1) << "plan " << k << " ended at the run cap";
    }
}

// The plans of the random sets that the tests run, with their names.
struct NamedPlan {
    std::string name;
    const SearchPlanCase* plan;
};

// Every plan of the 1998 random set at stride, of the 2026 ones at stride2026.
std::vector<NamedPlan> RandomSetPlans(std::size_t stride, std::size_t stride2026) {
    std::vector<NamedPlan> plans;
    const auto add = [&](const char* set, std::span<const SearchPlanCase> cases, std::size_t by) {
        for (std::size_t k = 0; k < cases.size(); k += by) {
            plans.push_back({std::string(set) + "[" + std::to_string(k) + "]", &cases[k]});
        }
    };
    add("RandomPlans", RandomPlans, stride);
    add("RandomPlans2026", RandomPlans2026, stride2026);
    add("RandomPlansWithOptions2026", RandomPlansWithOptions2026, stride2026);
    add("RandomPlansWithSurvivors2026", RandomPlansWithSurvivors2026, stride2026);
    return plans;
}

// Within the larger of $2 and 0.005 % of the best that a long search found, on every plan of
// the random sets: the 1998 tables, and 2026 law without and with inflation and survivor's years.
// The promise on each plan of cases, and no run of the search stopped at the limit.
void ExpectWithinThePromise(const std::vector<NamedPlan>& cases) {
    for (const NamedPlan& named : cases) {
        const SearchPlanCase& c = *named.plan;
        Plan plan;
        MakeSearchPlan(plan, c);
        const PlanSearch result = FindMinimumPlan(plan);
        ASSERT_TRUE(result.FoundTotal) << named.name;
        EXPECT_EQ(result.StoppedRuns, 0) << named.name;
        EXPECT_LE(*result.FoundTotal, c.reference + Allowed(c)) << named.name;
    }
}

TEST(FindMinimum, IsWithinAFewDollarsOfTheLongSearchOnTheRandomSets) {
    ExpectWithinThePromise(RandomSetPlans(RandomSetStride, RandomSet2026Stride));
}

// The global part does not depend on the plan the search starts from: the current plan, no
// plan and a random plan end within $2 of each other.
void ExpectEndsAlikeFromAnyStartingPlan(const std::vector<NamedPlan>& cases) {
    std::minstd_rand random(7);
    for (const NamedPlan& named : cases) {
        std::vector<float> totals;
        for (int start = 0; start < 3; ++start) {
            Plan plan;
            MakeSearchPlan(plan, *named.plan);
            for (int a = plan.FirstAge; a <= LastAdjustableAge(plan); ++a) {
                const float draw = static_cast<float>(random() % 40000);
                plan.PlannedIRAWithdraw[a] = start == 0 ? 0.0f : start == 1 ? 20000.0f : draw;
            }
            plan.TotalFedTax = 4321;
            plan.PrevTotalFedTax = 8765;
            const PlanSearch result = FindMinimumPlan(plan);
            ASSERT_TRUE(result.FoundTotal) << named.name;
            ExpectLeftAsFound(plan, result, FindMinimumMaxRuns);
            totals.push_back(*result.FoundTotal);
        }
        const auto [low, high] = std::minmax_element(totals.begin(), totals.end());
        EXPECT_LE(*high - *low, 2)
            << named.name << ": " << totals[0] << " " << totals[1] << " " << totals[2];
    }
}

TEST(FindMinimum, EndsAlikeFromAnyStartingPlanOnTheIssuesPlans) {
    std::vector<NamedPlan> cases;
    for (std::size_t k = 0; k < std::size(IssuePlans); ++k) {
        cases.push_back({"IssuePlans[" + std::to_string(k) + "]", &IssuePlans[k]});
    }
    for (std::size_t k = 0; k < std::size(MissedPlans); k += MissedStride) {
        cases.push_back({"MissedPlans[" + std::to_string(k) + "]", &MissedPlans[k]});
    }
    ExpectEndsAlikeFromAnyStartingPlan(cases);
}

TEST(FindMinimum, EndsAlikeFromAnyStartingPlanOnTheRandomSets) {
    ExpectEndsAlikeFromAnyStartingPlan(RandomSetPlans(RandomSetStride, 3 * RandomSet2026Stride));
}

TEST(FindMinimum, EndsAlikeFromAnyStartingPlanUnderConversionsAndSurcharges) {
    std::vector<NamedPlan> cases;
    for (std::size_t k = 0; k < std::size(RandomPlansWithRoth2026); k += 3 * RandomSet2026Stride) {
        cases.push_back(
            {"RandomPlansWithRoth2026[" + std::to_string(k) + "]", &RandomPlansWithRoth2026[k]});
    }
    ExpectEndsAlikeFromAnyStartingPlan(cases);
}

// Under conversions into the Roth IRA and with Medicare's surcharges counted, the search still
// leaves a plan it ran, of whole dollars within what the IRA gave, never above the starting plan,
// no plan or the HINTS method.
TEST(FindMinimum, LeavesASoundPlanUnderConversionsAndSurcharges) {
    for (std::size_t k = 0; k < std::size(RandomPlansWithRoth2026); k += 3 * RandomSet2026Stride) {
        const SearchPlanCase& c = RandomPlansWithRoth2026[k];
        SCOPED_TRACE("RandomPlansWithRoth2026[" + std::to_string(k) + "]");
        Plan plan;
        MakeSearchPlan(plan, c);
        plan.TotalFedTax = 4321;
        plan.PrevTotalFedTax = 8765;
        const PlanSearch result = FindMinimumPlan(plan);
        ExpectLeftAsFound(plan, result, FindMinimumMaxRuns);
        ASSERT_TRUE(result.StartTotal && result.ZeroTotal);
        EXPECT_LE(*result.FoundTotal, *result.StartTotal);
        EXPECT_LE(*result.FoundTotal, *result.ZeroTotal);
        Plan hintsPlan;
        MakeSearchPlan(hintsPlan, c);
        const PlanSearch hints = HintsProcedurePlan(hintsPlan);
        ASSERT_TRUE(hints.FoundTotal);
        EXPECT_LE(*result.FoundTotal, *hints.FoundTotal);
    }
}

// The promise on the plans with conversions and surcharges: the global part models the
// conversions' savings and weighs each year's income by the surcharges it sets.
TEST(FindMinimum, IsWithinAFewDollarsOfTheLongSearchUnderConversionsAndSurcharges) {
    for (std::size_t k = 0; k < std::size(RandomPlansWithRoth2026); k += RandomSet2026Stride) {
        const SearchPlanCase& c = RandomPlansWithRoth2026[k];
        Plan plan;
        MakeSearchPlan(plan, c);
        const PlanSearch result = FindMinimumPlan(plan);
        ASSERT_TRUE(result.FoundTotal) << k;
        EXPECT_LE(*result.FoundTotal, c.reference + Allowed(c)) << "plan " << k;
    }
}

// Where the planned amounts are conversions the search moves the conversion, not the IRA's whole
// outflow, which holds the need's part too: with one adjustable year it finds what trying every
// whole-dollar conversion finds. The savings are empty, so the IRA gives the need as well.
TEST(FindMinimum, UnderConversionsAgreesWithTryingEveryDollarInOneYear) {
    for (const bool medicare : {false, true}) {
        SCOPED_TRACE(medicare ? "surcharges counted" : "no surcharges");
        SearchPlanCase c{"Single", 2034, 1960, 1960, 74, 60000, 0, 3500,
                         1800,     0,    67,   67,   0,  5,     0, TaxLaw::Federal2026};
        c.earlyTo = EarlyDestination::Roth;
        c.roth = 20000;
        c.medicare = medicare;
        Plan plan;
        MakeSearchPlan(plan, c);
        ASSERT_TRUE(ConvertsToRoth(plan));
        ASSERT_EQ(plan.FirstAge, 74);
        ASSERT_EQ(LastAdjustableAge(plan), 74);
        std::optional<float> lowest;
        for (float w = 0; w <= 63000; ++w) {
            plan.PlannedIRAWithdraw[74] = w;
            const auto total = Total(plan);
            if (total && (!lowest || *total < *lowest)) {
                lowest = total;
            }
        }
        ASSERT_TRUE(lowest);
        MakeSearchPlan(plan, c);
        plan.TotalFedTax = 4321;
        plan.PrevTotalFedTax = 8765;
        const PlanSearch result = FindMinimumPlan(plan);
        ExpectLeftAsFound(plan, result, FindMinimumMaxRuns);
        EXPECT_GT(plan.IRAWithdraw[74], plan.RothConversion[74]) << "the IRA gives no need";
        EXPECT_EQ(result.FoundTotal, lowest) << "found at " << plan.PlannedIRAWithdraw[74];
    }
}

// The plans on the edges of Medicare's tiers at stride, with their names.
std::vector<NamedPlan> CliffPlans(std::size_t stride) {
    std::vector<NamedPlan> plans;
    for (std::size_t k = 0; k < std::size(CliffPlans2026); k += stride) {
        plans.push_back({"CliffPlans2026[" + std::to_string(k) + "]", &CliffPlans2026[k]});
    }
    return plans;
}

// The promise where the best plan sits just under a Medicare threshold or just over one, where a
// search that follows the slope of the total stops short of the cliff: the best plans put years'
// incomes just under thresholds, in arrangements of which years sit below which threshold that
// the descents do not reach.
TEST(FindMinimum, IsWithinAFewDollarsOfTheLongSearchOnTheCliffPlans) {
    ExpectWithinThePromise(CliffPlans(RandomSet2026Stride));
}

TEST(FindMinimum, EndsAlikeFromAnyStartingPlanOnTheCliffPlans) {
    ExpectEndsAlikeFromAnyStartingPlan(CliffPlans(3 * RandomSet2026Stride));
}

} // namespace
