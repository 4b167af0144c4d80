#include "model/law.h"
#include "model/plan.h"
#include "model/projection.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(Law, EveryRowIsFoundByItsIdAndItsKey) {
    ASSERT_EQ(Laws().size(), 2u);
    for (const Law* law : Laws()) {
        EXPECT_EQ(&LawOf(law->Id), law) << law->Key;
        EXPECT_EQ(FindLaw(law->Key), law) << law->Key;
        EXPECT_TRUE(law->FirstRequiredAge && law->Run && law->RunQuietly && law->YearTax &&
                    law->DeductionShown && law->DeductionYear && law->BracketTops &&
                    law->SurvivorYear)
            << law->Key;
        EXPECT_FALSE(law->HelpTopic.empty()) << law->Key;
    }
    EXPECT_EQ(FindLaw("1999"), nullptr);
    EXPECT_EQ(FindLaw(""), nullptr);
    EXPECT_TRUE(LawOf(TaxLaw::Federal2026).TakesOptions);
    EXPECT_FALSE(LawOf(TaxLaw::Tables1998).TakesOptions);
}

// The search reckons a year's tax apart from the run: it must be the run's own, for every law.
TEST(Law, TheYearTaxAloneIsTheRunsTaxOfThatYear) {
    for (const Law* law : Laws()) {
        for (const char* status : {"Single", "MFJ"}) {
            Plan plan;
            StartPlan(plan, status, 63, 66);
            plan.Law = law->Id;
            plan.PlannedIRAWithdraw[64] = 45000;
            std::map<int, float> pw;
            RunProjection(plan, [&](int age) { pw[age] = plan.PWFedTax[age]; });
            ASSERT_EQ(pw.size(), 48u);

            const YearTaxOfAge tax = law->YearTax(plan);
            std::map<int, float> again;
            RunProjection(plan, [&](int age) {
                plan.PWFedTax[age] = -1;
                plan.TotalFedTax = 0;
                tax(plan, age);
                again[age] = plan.PWFedTax[age];
            });
            EXPECT_EQ(again, pw) << law->Key << " " << status;
        }
    }
}

} // namespace
