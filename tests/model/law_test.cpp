#include "model/law.h"
#include "model/plan.h"
#include "model/projection.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

TEST(Law, EveryRowIsFoundByItsIdAndItsKey) {
    ASSERT_EQ(Laws().size(), 2u);
    for (const Law* law : Laws()) {
        EXPECT_EQ(&LawOf(law->Id), law) << law->Key;
        EXPECT_EQ(FindLaw(law->Key), law) << law->Key;
        EXPECT_TRUE(law->FirstRequiredAge && law->Run && law->RunQuietly && law->YearCost &&
                    law->WorthSetBefore && law->DeductionShown && law->DeductionYear &&
                    law->BracketTops && law->SurvivorYear && law->IncomeEdges)
            << law->Key;
        EXPECT_FALSE(law->HelpTopic.empty()) << law->Key;
    }
    EXPECT_EQ(FindLaw("1999"), nullptr);
    EXPECT_EQ(FindLaw(""), nullptr);
    EXPECT_TRUE(LawOf(TaxLaw::Federal2026).TakesOptions);
    EXPECT_FALSE(LawOf(TaxLaw::Tables1998).TakesOptions);
}

// The search reckons a year's cost apart from the run: it must be the run's own tax of that
// year, for every law, and under 2026 law with Medicare's surcharges counted also the surcharge
// that the year's income sets two years on.
TEST(Law, TheYearCostAloneIsTheRunsTaxOfThatYearAndTheSurchargeItSets) {
    for (const Law* law : Laws()) {
        for (const char* status : {"Single", "MFJ"}) {
            for (const bool medicare : {false, true}) {
                Plan plan;
                StartPlan(plan, status, 63, 66);
                plan.Law = law->Id;
                plan.CountMedicare = medicare;
                plan.PlannedIRAWithdraw[64] = 45000;
                plan.PlannedIRAWithdraw[66] = 300000;
                std::map<int, float> tax;
                std::map<int, float> surcharge;
                RunProjection(plan, [&](int age) {
                    tax[age] = plan.PWFedTax[age] - plan.PWMedicare[age];
                    surcharge[age] = plan.PWMedicare[age];
                });
                ASSERT_EQ(tax.size(), 48u);
                const bool counted = medicare && law->TakesOptions;
                // The plan reaches a tier: the test sees a surcharge.
                EXPECT_EQ(surcharge[68] > 0, counted) << law->Key << " " << status;

                const YearCostOfAge cost = law->YearCost(plan);
                std::map<int, double> again;
                std::map<int, double> expected;
                RunProjection(plan, [&](int age) {
                    plan.PWFedTax[age] = -1;
                    plan.TotalFedTax = 0;
                    again[age] = cost(plan, age);
                    expected[age] = tax[age] + (age + 2 <= LastAge ? surcharge[age + 2] : 0.0f);
                });
                EXPECT_EQ(again, expected) << law->Key << " " << status << " " << medicare;
                for (int age = 63 + 1; age <= LastAge; ++age) {
                    EXPECT_EQ(law->WorthSetBefore(plan, age, 66), age <= 68 ? surcharge[age] : 0)
                        << law->Key << " " << status << " " << age;
                }
            }
        }
    }
}

// The search lands a year's income just under each threshold that measures it: a threshold
// itself stays in the tier below, the top tier starts at its figure. Only where the total counts
// the surcharges and someone is 65 or over two years on.
// The search keeps a year's cost by the sum of the Non-IRA interest and the IRA withdrawal: for
// every law, with and without the surcharges, the same sum split otherwise costs the same, across
// Social Security's thresholds, the brackets and the tiers.
TEST(Law, TheYearCostReadsTheInterestAndTheWithdrawalOnlyThroughTheirSum) {
    for (const Law* law : Laws()) {
        for (const char* status : {"Single", "MFJ"}) {
            for (const bool medicare : {false, true}) {
                Plan plan;
                StartPlan(plan, status, 66, 67);
                plan.Law = law->Id;
                plan.CountMedicare = medicare;
                RunProjection(plan);
                const YearCostOfAge cost = law->YearCost(plan);
                const auto at = [&](int age, double interest, double withdraw) {
                    plan.NonIRAInterest = static_cast<float>(interest);
                    plan.IRAWithdraw[age] = static_cast<float>(withdraw);
                    return cost(plan, age);
                };
                for (const int age : {66, 70}) {
                    for (const double sum : {0.0, 9'999.0, 30'001.0, 117'000.0, 260'123.0}) {
                        const double whole = at(age, 0, sum);
                        for (const double interest : {1.0, 2'500.0, 9'999.0}) {
                            if (interest <= sum) {
                                EXPECT_EQ(at(age, interest, sum - interest), whole)
                                    << law->Key << " " << status << " " << medicare << " " << age
                                    << " " << sum << " " << interest;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(Law, TheIncomeEdgesAreTheThresholdsThatMeasureTheYearsIncome) {
    using Edges = std::vector<double>;
    const Edges single = {109'000, 137'000, 171'000, 205'000, 499'999};
    const Edges joint = {218'000, 274'000, 342'000, 410'000, 749'999};
    for (const Law* law : Laws()) {
        for (const char* status : {"Single", "MFJ"}) {
            for (const bool medicare : {false, true}) {
                SCOPED_TRACE(std::string(law->Key) + " " + status + (medicare ? " counted" : ""));
                Plan plan;
                StartPlan(plan, status, 62, 62);
                plan.Law = law->Id;
                plan.CountMedicare = medicare;
                ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
                const bool counted = medicare && law->TakesOptions;
                const Edges& expected = std::string(status) == "MFJ" ? joint : single;
                EXPECT_EQ(law->IncomeEdges(plan, 63), counted ? expected : Edges{});
                EXPECT_EQ(law->IncomeEdges(plan, 80), counted ? expected : Edges{});
                // The income of 62 sets the surcharge of 64, when nobody is 65 yet; that of
                // LastAge - 1 none within the plan.
                EXPECT_EQ(law->IncomeEdges(plan, 62), Edges{});
                EXPECT_EQ(law->IncomeEdges(plan, LastAge - 1), Edges{});
            }
        }
    }
}

} // namespace
