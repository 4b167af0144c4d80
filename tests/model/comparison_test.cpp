/*
 * Checks the comparison of a plan with the same plan run without its early withdrawals, together
 * with the pieces around it: the input copy, the tax difference and the bracket lines. Each
 * parameterized case builds a plan, records its own run, passes it to a ComparisonRun that has
 * already served another plan, and holds both sets of figures against separately made runs. The
 * plan's totals, arrays and arrow are saved beforehand and must be unchanged afterwards. The
 * remaining tests tie the comparison to the minimum search and pin the sign, equality and stop
 * rules of the difference with small numbers.
 */
#include "model/arrow.h"
#include "model/comparison.h"
#include "model/plan_copy.h"
#include "model/projection.h"
#include "model/search/find_minimum.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// A new member of Plan is either an input that CopyPlanInputs must copy (and this test must
// check) or a result of runs; either way look at both before changing the size here.
static_assert(sizeof(Plan) == 11328, "Plan changed: check CopyPlanInputs and CopiesEveryInput");

// Builds a table that can be told apart by its base: OddTable(100) has tops 101 to 104 and Social
// Security limits 105 and 106. The rates, deduction, addition and exemption count are the same for
// every base, so a mix-up between two tables shows in the tops and limits.
TaxTable OddTable(float base) {
    TaxTable t;
    t.BracketTop = {base + 1, base + 2, base + 3, base + 4};
    t.BracketRate = {Real48(1.5), Real48(2.5), Real48(3.5), Real48(4.5), Real48(5.5)};
    t.SocSecLimit1 = base + 5;
    t.SocSecLimit2 = base + 6;
    t.StdDeduction = 7;
    t.Age65Addition = 8;
    t.ExemptionCount = 9;
    return t;
}

TEST(CopyPlanInputs, CopiesEveryInputAndLeavesTheResults) {
    // Paired fields get different values, such as 1969 and 1972 for the birth years or 1111 and
    // 777 for the benefits, so that a copy into the wrong one of a pair fails. The values need not
    // form a workable plan, since nothing here is run. The float amounts have fractions that
    // single precision holds exactly, which lets the checks below use plain equality.
    Plan from;
    from.FilingStatus = "MFJ";
    from.Law = TaxLaw::Federal2026;
    from.FirstAge = 61;
    from.CurrentYear = 2031;
    from.BirthYr = 1969;
    from.BirthYrSp = 1972;
    from.Age = 62;
    from.AgeSp = 59;
    from.RetAge = 63;
    from.Pension = 1234.5f;
    from.NonTaxable = 321.25f;
    from.SocSec = 1111;
    from.SocSecSp = 777;
    from.StartSocSec = 66;
    from.StartSocSecSp = 68;
    // One age below the adjustable years, one within them and one at the far end; the check below
    // compares the whole array, so a copy limited to part of the ages fails.
    from.PlannedIRAWithdraw[60] = 1;
    from.PlannedIRAWithdraw[69] = 6900;
    from.PlannedIRAWithdraw[110] = 11000;
    from.NonIRA = 123456.75f;
    from.IRA = 654321.5f;
    from.Roth = 98765.25f;
    from.EarlyTo = EarlyDestination::Roth;
    from.CountMedicare = true;
    from.GrowthRate = Real48(0.0375);
    from.Exemption = 2800;
    from.ExemptionTotal = 5600;
    from.MonthlyBudget = 4321;
    from.Inflation = 25;
    from.FirstDeath = 86;
    from.Survives = Survivor::Spouse;
    from.SurvivorBudget = 70;
    from.SingleTable = OddTable(100);
    from.MFJTable = OddTable(200);
    from.ActiveTable = OddTable(300);
    // Results of a run in the source are not inputs.
    from.IRAWithdraw[65] = 99;
    // The target gets 9 for the same field below, so a result copied by mistake would show as 99.
    from.TotalFedTax = 99;

    Plan to;
    // Results of an earlier run in the target, each with its own number. They must survive the
    // copy, because a run made after it may still need the previous totals.
    to.IRAWithdraw[65] = 5;
    to.TaxableIncome[70] = 6;
    to.NonIRABalance = 7;
    to.MinDivisor = 8;
    to.TotalFedTax = 9;
    to.PrevTotalFedTax = 10;

    CopyPlanInputs(from, to);

    EXPECT_EQ(to.FilingStatus, "MFJ");
    EXPECT_EQ(to.Law, TaxLaw::Federal2026);
    EXPECT_EQ(to.FirstAge, 61);
    EXPECT_EQ(to.CurrentYear, 2031);
    EXPECT_EQ(to.BirthYr, 1969);
    EXPECT_EQ(to.BirthYrSp, 1972);
    EXPECT_EQ(to.Age, 62);
    EXPECT_EQ(to.AgeSp, 59);
    EXPECT_EQ(to.RetAge, 63);
    EXPECT_EQ(to.Pension, 1234.5f);
    EXPECT_EQ(to.NonTaxable, 321.25f);
    EXPECT_EQ(to.SocSec, 1111);
    EXPECT_EQ(to.SocSecSp, 777);
    EXPECT_EQ(to.StartSocSec, 66);
    EXPECT_EQ(to.StartSocSecSp, 68);
    EXPECT_EQ(to.PlannedIRAWithdraw, from.PlannedIRAWithdraw);
    EXPECT_EQ(to.NonIRA, 123456.75f);
    EXPECT_EQ(to.IRA, 654321.5f);
    EXPECT_EQ(to.Roth, 98765.25f);
    EXPECT_EQ(to.EarlyTo, EarlyDestination::Roth);
    EXPECT_TRUE(to.CountMedicare);
    EXPECT_EQ(to.GrowthRate, Real48(0.0375));
    EXPECT_EQ(to.Exemption, 2800);
    EXPECT_EQ(to.ExemptionTotal, 5600);
    EXPECT_EQ(to.MonthlyBudget, 4321);
    EXPECT_EQ(to.Inflation, 25);
    EXPECT_EQ(to.FirstDeath, 86);
    EXPECT_EQ(to.Survives, Survivor::Spouse);
    EXPECT_EQ(to.SurvivorBudget, 70);
    EXPECT_EQ(to.SingleTable, OddTable(100));
    EXPECT_EQ(to.MFJTable, OddTable(200));
    EXPECT_EQ(to.ActiveTable, OddTable(300));

    EXPECT_EQ(to.IRAWithdraw[65], 5);
    EXPECT_EQ(to.TaxableIncome[70], 6);
    EXPECT_EQ(to.NonIRABalance, 7);
    EXPECT_EQ(to.MinDivisor, 8);
    EXPECT_EQ(to.TotalFedTax, 9);
    EXPECT_EQ(to.PrevTotalFedTax, 10);
}

// A plan of the tests' kind with some early withdrawals planned.
struct Case {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    std::string status;
    int age, ageSp;
    double growth = 0.05;
    float nonIRA = 200000;
    float pension = 0;
    std::array<float, 6> planned65to70{}; // only the ages from FirstAge count
    float planned75 = 0;                  // beyond the adjustable years: kept by the comparison
    // How both runs of the case must end, the plan as it is and the one without early withdrawals.
    RunEnd end = RunEnd::Completed;
};

// A failure names the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Fills a plan from a case. StartPlan comes first so that the case's own growth, savings and
// pension stand whatever starting values it sets. Both the tested plan and the one in Expected are
// made here, so they begin alike.
void SetUpPlan(Plan& plan, const Case& c) {
    StartPlan(plan, c.status, c.age, c.ageSp);
    plan.GrowthRate = Real48(c.growth);
    plan.NonIRA = c.nonIRA;
    plan.Pension = c.pension;
    for (int a = 65; a <= 70; ++a) {
        // The array starts at age 65: element 0 is for 65 and element 5 for 70.
        plan.PlannedIRAWithdraw[a] = c.planned65to70[static_cast<std::size_t>(a - 65)];
    }
    // Lies outside the six years above, so it shows whether clearing the early withdrawals goes
    // too far: the 4000 of SingleWithPension must count in both runs.
    plan.PlannedIRAWithdraw[75] = c.planned75;
}

// The same plan run by itself with its early years cleared, recorded year by year.
RunFigures Expected(const Case& c) {
    // A plan of its own, so that nothing ComparisonRun does can influence the expected figures.
    // Clearing has to follow SetUpPlan, which would otherwise write the case's withdrawals back.
    Plan plan;
    SetUpPlan(plan, c);
    ClearEarlyWithdrawals(plan);
    RunFigures f;
    BeginFigures(f, plan);
    const Projection p = Project(plan);
    for (const auto& [age, row] : p.rows) {
        f.Years[age] = YearFigures{float(row.taxableIncome), float(row.pwFedTax),
                                   float(row.nonIRABalance), float(row.iraBalance)};
        // Overwritten for each row, so the last one decides: a run from 65 to 110 gives 110 - 65 +
        // 1 = 46. A run that stops early leaves the count at its last recorded year.
        f.YearsDone = age - plan.FirstAge + 1;
    }
    // Comes after Project, when the plan holds the total of the finished run and the way it ended
    // is known.
    EndFigures(f, plan, p.end);
    return f;
}

// The starting age decides how much of the planned row matters. From 70 just the last amount,
// 15000, counts; from 80 none does, so both runs must agree and the saving is 0. The last case
// grows its savings by 60% a year to reach the stop in both runs.
const Case Cases[] = {
    {"DefaultCoupleWithPlans", "MFJ", 65, 65, 0.05, 200000, 0, {9000, 8000, 0, 20000, 1, 30000}},
    {"SingleWithPension", "Single", 65, 70, 0.05, 0, 1500, {0, 0, 0, 0, 0, 25000}, 4000},
    {"FirstAgeSeventy", "MFJ", 70, 66, 0.03, 50000, 0, {0, 0, 0, 0, 0, 15000}},
    {"NoAdjustableYear", "Single", 80, 80, 0.05, 200000, 0, {5000, 5000, 5000, 5000, 5000, 5000}},
    {"YoungerStart", "MFJ", 60, 58, 0.07, 100000, 200, {1000, 0, 3000, 0, 0, 0}},
    {"StopsAtTheLimit", "MFJ", 65, 65, 0.6, 9999999, 0, {10000}, 0, RunEnd::StoppedAtLimit},
};

// Adds no state of its own; each test reads its case through GetParam.
class ComparisonCase : public testing::TestWithParam<Case> {};

TEST_P(ComparisonCase, EqualsThePlanRunWithoutEarlyWithdrawalsAndLeavesThePlan) {
    const Case& c = GetParam();
    Plan plan;
    SetUpPlan(plan, c);
    // The person's plan has been run twice, so both totals and the arrow have values.
    RunProjection(plan);
    // Gives the rows for the year-by-year check as well as being the second run. The assertion
    // after it makes sure that the case really ends the way its table row says.
    const Projection before = Project(plan);
    ASSERT_EQ(before.end, c.end);
    // Copies taken before the comparison, including the whole arrays, since the checks at the end
    // need values that the comparison could not have altered.
    const float total = plan.TotalFedTax;
    const float prev = plan.PrevTotalFedTax;
    const auto planned = plan.PlannedIRAWithdraw;
    const auto taxable = plan.TaxableIncome;
    const auto pw = plan.PWFedTax;
    const auto arrow = ArrowCaption(prev, total);

    ComparisonRun comparison;
    // A run for another plan first: nothing of it may stay behind.
    Plan other;
    // Differs in status, first age and withdrawals, and starts at 61, so it has years that a plan
    // starting at 65 lacks. Leftover totals, years or planned amounts would disturb the second use
    // of the same object.
    StartPlan(other, "Single", 61, 61);
    other.PlannedIRAWithdraw[66] = 40000;
    other.PlannedIRAWithdraw[75] = 1;
    comparison.Run(other);
    comparison.Run(plan);
    const RunFigures& got = comparison.Without();

    // The plan as it is gives what its own run gave, year by year.
    EXPECT_EQ(comparison.Shown().End, before.end);
    // The number of rows is the number of years finished, also when the run stopped at the limit.
    EXPECT_EQ(comparison.Shown().YearsDone, static_cast<int>(before.rows.size()));
    EXPECT_EQ(comparison.Shown().TotalFedTax, total);
    for (const auto& [age, row] : before.rows) {
        SCOPED_TRACE(age);
        EXPECT_EQ(comparison.Shown().Years[age].TaxableIncome, row.taxableIncome);
        EXPECT_EQ(comparison.Shown().Years[age].PWFedTax, row.pwFedTax);
        EXPECT_EQ(comparison.Shown().Years[age].NonIRABalance, row.nonIRABalance);
        EXPECT_EQ(comparison.Shown().Years[age].IRABalance, row.iraBalance);
    }

    const RunFigures want = Expected(c);
    EXPECT_EQ(got.End, c.end);
    EXPECT_EQ(got.FirstAge, plan.FirstAge);
    EXPECT_EQ(got.YearsDone, want.YearsDone);
    EXPECT_EQ(got.TotalFedTax, want.TotalFedTax);
    // Goes no further than the last finished year, so a stopped run is compared over the years it
    // has. YearsDone is checked first, because a wrong count would shorten or lengthen this loop.
    for (int a = plan.FirstAge; a <= got.LastAge(); ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(got.Years[a].TaxableIncome, want.Years[a].TaxableIncome);
        EXPECT_EQ(got.Years[a].PWFedTax, want.Years[a].PWFedTax);
        EXPECT_EQ(got.Years[a].NonIRABalance, want.Years[a].NonIRABalance);
        EXPECT_EQ(got.Years[a].IRABalance, want.Years[a].IRABalance);
    }

    // The saving is the total without early withdrawals less the plan's own.
    const std::optional<TaxDifference> saving = SavingAgainstNoEarly(comparison);
    if (c.end == RunEnd::Completed) {
        ASSERT_TRUE(saving);
        // Amount is not negative and Saves carries the direction, so the two are joined into one
        // signed number: a cost of 166 becomes -166. Both totals are widened to double before
        // subtracting, so the expected difference is not rounded to single precision.
        const double signed_ = saving->Saves ? saving->Amount : -saving->Amount;
        EXPECT_EQ(signed_, double(want.TotalFedTax) - double(total));
        EXPECT_GE(saving->Amount, 0);
    } else {
        // A total that covers fewer years cannot be set against another, so a stopped run gives no
        // saving at all.
        EXPECT_FALSE(saving);
    }

    EXPECT_EQ(plan.TotalFedTax, total);
    EXPECT_EQ(plan.PrevTotalFedTax, prev);
    EXPECT_EQ(ArrowCaption(plan.PrevTotalFedTax, plan.TotalFedTax), arrow);
    EXPECT_EQ(plan.PlannedIRAWithdraw, planned);
    EXPECT_EQ(plan.TaxableIncome, taxable);
    EXPECT_EQ(plan.PWFedTax, pw);
    // The next run of the person's plan compares with its own last total, not the comparison's.
    RunProjection(plan);
    // A run moves the last total into PrevTotalFedTax before setting a new one. It would hold the
    // comparison's total here if that had been written into the plan.
    EXPECT_EQ(plan.PrevTotalFedTax, total);
    EXPECT_EQ(Project(plan).rows.size(), before.rows.size());
}

INSTANTIATE_TEST_SUITE_P(Plans, ComparisonCase, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Links two separate computations: the search's total for the plan with all zeros must be exactly
// the comparison's total without early withdrawals, and the search's best total the one shown.
TEST(ComparisonRun, TotalIsTheAllZeroPlanThatFindMinimumTries) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65);
    const PlanSearch search = FindMinimumPlan(plan);
    // Both totals are optional and are dereferenced below, so the test has to end here if either
    // is absent.
    ASSERT_TRUE(search.ZeroTotal && search.FoundTotal);
    // Runs the plan as the search left it; the comparison must then show FoundTotal, which holds
    // if the withdrawals found are in the plan.
    RunProjection(plan);

    ComparisonRun comparison;
    comparison.Run(plan);
    const RunFigures& without = comparison.Without();
    const RunFigures& shown = comparison.Shown();
    EXPECT_EQ(without.TotalFedTax, *search.ZeroTotal);
    EXPECT_EQ(shown.TotalFedTax, *search.FoundTotal);
    // Ages 65 to 110, both included.
    EXPECT_EQ(shown.YearsDone, 46);
    const auto difference = CompareTotals(shown, without);
    ASSERT_TRUE(difference);
    EXPECT_TRUE(difference->Saves);
    EXPECT_EQ(difference->Amount, double(*search.ZeroTotal) - double(*search.FoundTotal));
}

// Takes hand-made figures, so the rule is tested without any projection. The result is the total
// without early withdrawals less the shown one: 107834 - 100000 saves 7834, while 107834 - 108000
// = -166 is a cost of 166.
TEST(CompareTotals, SavesCostsOrNothingAfterAStop) {
    RunFigures shown, without;
    shown.TotalFedTax = 100000;
    without.TotalFedTax = 107834;
    auto d = CompareTotals(shown, without);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Saves);
    EXPECT_EQ(d->Amount, 7834);

    shown.TotalFedTax = 108000;
    d = CompareTotals(shown, without);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->Saves);
    EXPECT_EQ(d->Amount, 166);

    // Equal totals count as saving 0, not as a cost.
    shown.TotalFedTax = without.TotalFedTax;
    d = CompareTotals(shown, without);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Saves);
    EXPECT_EQ(d->Amount, 0);

    // The totals stay equal from here on, so the way a run ended is all that can remove the
    // result. Each side is stopped in turn, as either one is enough.
    shown.End = RunEnd::StoppedAtLimit;
    EXPECT_FALSE(CompareTotals(shown, without));
    shown.End = RunEnd::Completed;
    without.End = RunEnd::StoppedAtLimit;
    EXPECT_FALSE(CompareTotals(shown, without));
}

TEST(BracketLines, AreTheActiveTablesTopsWithTheRatesBelowThem) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65);
    const auto mfj = BracketLines(plan);
    ASSERT_EQ(mfj.size(), 4u);
    const double tops[] = {42350, 102300, 155950, 278450};
    const double rates[] = {15, 28, 31, 36};
    // Four tops separate five rates. Each line carries the rate that applies below its top, so the
    // fifth rate has no line.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(mfj[k].Top, tops[k]);
        EXPECT_EQ(mfj[k].RatePercent, rates[k]);
    }

    plan.FilingStatus = "Single";
    // The lines come from ActiveTable, which does not follow FilingStatus until the table is
    // activated again.
    ActivateTaxTable(plan);
    EXPECT_EQ(BracketLines(plan)[0].Top, 25350);

    // A rate as stored lies off its decimal; the line shows the decimal.
    plan.ActiveTable.BracketRate[3] = Real48(39.6);
    // Guards the check after it: if the stored rate were equal to 39.6 already, that check would
    // pass without any rounding being done.
    ASSERT_NE(double(plan.ActiveTable.BracketRate[3]), 39.6);
    EXPECT_EQ(BracketLines(plan)[3].RatePercent, 39.6);
}

// Under this law the status alone selects the figures, so the change to MFJ below needs no
// ActivateTaxTable. The highest bracket, 37%, has no top and therefore no line, which leaves 35%
// as the last rate.
TEST(BracketLines, Under2026LawAreTheLawsSixTops) {
    Plan plan;
    StartPlan(plan, "Single", 65, 65);
    plan.Law = TaxLaw::Federal2026;
    const auto single = BracketLines(plan);
    ASSERT_EQ(single.size(), 6u);
    EXPECT_EQ(single[0].Top, 12400);
    EXPECT_EQ(single[0].RatePercent, 10);
    EXPECT_EQ(single[5].Top, 640600);
    EXPECT_EQ(single[5].RatePercent, 35);

    plan.FilingStatus = "MFJ";
    const auto joint = BracketLines(plan);
    ASSERT_EQ(joint.size(), 6u);
    EXPECT_EQ(joint[1].Top, 100800);
    EXPECT_EQ(joint[1].RatePercent, 12);
    EXPECT_EQ(joint[5].Top, 768700);
}

TEST(DifferenceBetween, SavesWhenTheNewTotalIsLowerAndCostsWhenHigher) {
    // Hides the file's own Case within this test.
    struct Case {
        double before, after;
        bool saves;
        double amount;
    };
    const Case cases[] = {
        {203495, 193311, true, 10184},
        {193311, 203495, false, 10184},
        {5000, 5000, true, 0},
        {0, 0, true, 0},
        // Single-precision totals past 2^24 are whole even numbers; their difference is exact.
        {16777218.0f, 16777216.0f, true, 2},
    };
    for (const Case& c : cases) {
        // The earlier total comes first: going from 203495 to 193311 saves 10184, and the reverse
        // costs the same amount.
        const TaxDifference d = DifferenceBetween(c.before, c.after);
        EXPECT_EQ(d.Saves, c.saves) << c.before << " " << c.after;
        EXPECT_EQ(d.Amount, c.amount) << c.before << " " << c.after;
    }
}

} // namespace
