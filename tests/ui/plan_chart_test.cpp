// The Plan Chart beside the Results Table: it follows every run, its bars and points are the
// grid's cells and those of the plan without early withdrawals, it goes with its screen, and
// the table copies as tab-separated text.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "display_support.h"
#include "model/plan_copy.h"
#include "model/plan_options.h"
#include "model/plan_rules.h"
#include "model/roth.h"
#include "model/search/find_minimum.h"
#include "platform/chart.h"
#include "ui/data_input.h"
#include "ui/plan_chart.h"
#include "ui/results_grid.h"
#include "ui/results_spoken.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace display_test {
namespace {

// These are positions in the grid, which also counts its divider columns. They are therefore
// higher than the field numbers of a copied line: taxable income is grid column 14 but field 10 of
// the copied text, and the tax is column 15 but field 11.
constexpr int TaxableIncomeColumn = 14;
constexpr int PWFedTaxColumn = 15;
constexpr int NonIRABalanceColumn = 8;
constexpr int IRABalanceColumn = 12;

// A cell's text read as a spreadsheet reads it; throws unless the whole text is one number.
double Number(const std::string& text) {
    // stod stops at the first character it cannot use and reports how many it read. "1,234" gives
    // 1 with used at 1 of 5 characters, so the comparison below throws; an empty text already
    // throws inside stod.
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size()) {
        throw std::invalid_argument("not a plain number: " + text);
    }
    return value;
}

class PlanChartTest : public ScreenTest {
protected:
    // Triggers the item's action directly, so no menu has to be opened on the screen. If the item
    // is missing, the ASSERT leaves this helper only and the calling test goes on.
    void Choose(const char* item) {
        QAction* action = screen.MainMenu1.Find(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Throws instead of using ASSERT, which cannot be used in a function that returns a value.
    // GoogleTest reports the exception as a failure and ends the test.
    TPlanChart& Chart() {
        if (screen.PlanChart() == nullptr) {
            throw std::logic_error("the chart was never opened");
        }
        return *screen.PlanChart();
    }

    // A column of the grid's data rows as the chart must draw it.
    std::vector<std::string> GridColumn(int col) const {
        std::vector<std::string> texts;
        // Rows 0 and 1 are the two header lines, so the first age stands in row 2.
        for (int row = 2; row < grid.RowCount(); ++row) {
            texts.push_back(grid.Cell(col, row));
        }
        return texts;
    }

    // The chart holds doubles and the grid holds text. Formatting the doubles lets the two be
    // compared as text, so a difference too small for FormatAmount to show does not count.
    static std::vector<std::string> Texts(const std::vector<double>& values) {
        std::vector<std::string> texts;
        for (double v : values) {
            texts.push_back(FormatAmount(v));
        }
        return texts;
    }

    // Every bar and point against the grid and a fresh run of the plan without early
    // withdrawals, the bracket lines against the active table, the totals in the legend.
    void ExpectChartShowsTheTable(const std::string& where) {
        SCOPED_TRACE(where);
        TPlanChart& chart = Chart();
        ASSERT_TRUE(chart.IsShown());
        // A notice takes the place of the drawing when a run stops at the limits, so an empty one
        // is required before any series is read.
        EXPECT_EQ(chart.chartIncome.ShownNotice(), "");

        // The comparison plan is a separate copy, which leaves the screen's plan and its previous
        // total alone. Clearing has to follow copying, or the copy could bring the planned
        // withdrawals back.
        Plan without;
        CopyPlanInputs(plan, without);
        ClearEarlyWithdrawals(without);
        const ExpectedTable zero = RunExpected(without);
        ASSERT_EQ(zero.End, RunEnd::Completed);
        // The rows of the expected table are indexed by the same column numbers as the grid, so
        // one constant serves both sides of a comparison.
        const auto zeroColumn = [&](int col) {
            std::vector<std::string> texts;
            for (const RowTexts& row : zero.Rows) {
                texts.push_back(row[static_cast<std::size_t>(col)]);
            }
            return texts;
        };

        EXPECT_EQ(Texts(chart.chartIncome.SeriesValues(0)), GridColumn(TaxableIncomeColumn));
        EXPECT_EQ(Texts(chart.chartTax.SeriesValues(0)), GridColumn(PWFedTaxColumn));
        EXPECT_EQ(Texts(chart.chartTax.SeriesValues(1)), zeroColumn(PWFedTaxColumn));
        // Series 0 and 1 are the Non-IRA and IRA balances of this plan; 2 and 3 are the same pair
        // without early withdrawals. Swapping the order in the chart would break these checks and
        // the line kinds tested below.
        EXPECT_EQ(Texts(chart.chartBalances.SeriesValues(0)), GridColumn(NonIRABalanceColumn));
        EXPECT_EQ(Texts(chart.chartBalances.SeriesValues(1)), GridColumn(IRABalanceColumn));
        EXPECT_EQ(Texts(chart.chartBalances.SeriesValues(2)), zeroColumn(NonIRABalanceColumn));
        EXPECT_EQ(Texts(chart.chartBalances.SeriesValues(3)), zeroColumn(IRABalanceColumn));
        EXPECT_EQ(chart.chartBalances.SeriesKind(0), ChartSeriesKind::Line);
        EXPECT_EQ(chart.chartBalances.SeriesKind(2), ChartSeriesKind::DashedLine);
        // The horizontal axis starts at the plan's first age, so value k of a series belongs to
        // age FirstAge + k.
        EXPECT_EQ(chart.chartIncome.Data().FirstX, plan.FirstAge);

        const TaxTable& table = plan.ActiveTable;
        const std::vector<ChartLevel>& levels = chart.chartIncome.Data().Levels;
        // The loop below reads four levels by index, so a wrong count has to end the check here.
        ASSERT_EQ(levels.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(levels[k].Value, table.BracketTop[k]);
            EXPECT_EQ(levels[k].Label,
                      "top of " + FormatAmount(double(table.BracketRate[k])) + " %");
        }
        const std::vector<ChartLevel> drawn = chart.chartIncome.DrawnLevels();
        ASSERT_FALSE(drawn.empty());
        // The chart may draw fewer lines than it was given, but only from the start of the list
        // and without a gap: if two are drawn, they must be levels 0 and 1.
        EXPECT_EQ(drawn, std::vector<ChartLevel>(levels.begin(), levels.begin() + drawn.size()));

        // The bracket labels lie where no bar of the plan reaches.
        QApplication::processEvents();
        // The rectangles are read only after the pending events, such as a posted repaint, have
        // been handled.
        const std::vector<ChartRect> labels = chart.chartIncome.LevelLabelRects();
        // Without this count a chart that had lost its labels would pass, because the loop below
        // would have nothing to compare.
        EXPECT_EQ(labels.size(), drawn.size());
        for (const ChartRect& label : labels) {
            for (const ChartRect& bar : chart.chartIncome.BarRects()) {
                EXPECT_FALSE(label.Intersects(bar)) << "a bracket label over a bar";
            }
        }

        const std::vector<ChartSpan> spans = chart.chartIncome.DrawnSpans();
        // A plan with years left to adjust gets exactly one marked span, from its first age to the
        // last adjustable one. A plan with none must draw no span.
        if (HasAdjustableYear(plan)) {
            EXPECT_EQ(spans, (std::vector<ChartSpan>{
                                 {plan.FirstAge, LastAdjustableAge(plan), "Years you can plan"}}));
        } else {
            EXPECT_TRUE(spans.empty());
        }

        const std::string total = ThousandsText(Number(screen.editTotalFedTax.Text()));
        // The saving is the total without early withdrawals minus the total of this plan. With
        // 12000 against 9500 it is 2500 and reads "saves"; the other way round it is -2500 and
        // reads "costs", with fabs dropping the sign. Zero counts as "saves". An empty total of
        // the comparison run is taken as 0 here.
        const double saving = double(*zero.Total == "" ? 0 : Number(*zero.Total)) -
                              Number(screen.editTotalFedTax.Text());
        const std::string word = saving >= 0 ? ", saves $" : ", costs $";
        EXPECT_EQ(chart.chartTax.SeriesName(0),
                  "This plan: $" + total + word + ThousandsText(std::fabs(saving)));
        EXPECT_EQ(chart.chartTax.SeriesName(1),
                  "Without early withdrawals: $" + ThousandsText(Number(*zero.Total)));
        const std::string words =
            "Total Federal Tax of this plan: " + total +
            " dollars. Without early IRA withdrawals: " + ThousandsText(Number(*zero.Total)) +
            " dollars. This plan " + (saving >= 0 ? "saves " : "costs ") +
            ThousandsText(std::fabs(saving)) + " dollars.";
        // Each of the three views must carry the whole sentence, so a person who hears the
        // description of just one still learns both totals.
        for (const TChart* view : {&chart.chartIncome, &chart.chartTax, &chart.chartBalances}) {
            EXPECT_NE(view->Description().find(words), std::string::npos) << view->Description();
        }
    }
};

// One action on the table, with the text that names it in a failure. A step without oneRun makes
// no claim about how often the table runs, so the previous total is not checked after it.
struct Step {
    const char* what;
    std::function<void()> act;
    bool oneRun = false; // one run of the table, whatever the plan
};

struct ChartCase {
    const char* name;
    Inputs in;
};

// Fields that a row leaves out keep the defaults of Inputs, so the first case is the default plan
// as it stands.
const ChartCase ChartCases[] = {
    {"DefaultCoupleAt65", {}},
    {"SingleRetiringAt62WithPension",
     {.Status = "Single", .BirthYr = 1938, .RetAge = 62, .NonIRA = 80000, .Pension = 900}},
    {"CoupleAt70", {.BirthYr = 1930, .BirthYrSp = 1932, .RetAge = 70}},
    {"NoYearToPlan", {.BirthYr = 1928, .RetAge = 65}},
};

// The parameter is added in a class of its own, so the plain TEST_F tests can go on using
// PlanChartTest without one.
class PlanChartCases : public PlanChartTest, public testing::WithParamInterface<ChartCase> {};

TEST_P(PlanChartCases, FollowsEveryRunAndLeavesTheTotalsAndArrow) {
    Open(GetParam().in);
    // Total, arrow and previous total are read before the chart opens. The chart needs a second
    // run for its comparison, and that run must not show up in any of the three.
    const std::string totalBefore = screen.editTotalFedTax.Text();
    const std::string arrowBefore = Arrow();
    const float prevBefore = plan.PrevTotalFedTax;
    Choose("mnuShowChart");
    EXPECT_EQ(Chart().Caption(), "Plan Chart");
    EXPECT_TRUE(screen.IsActive()) << "the chart takes no activation from the table";
    EXPECT_EQ(screen.editTotalFedTax.Text(), totalBefore);
    EXPECT_EQ(Arrow(), arrowBefore);
    EXPECT_EQ(plan.PrevTotalFedTax, prevBefore);
    ExpectChartShowsTheTable("opened");

    // The steps work on one plan in turn, each starting from what the last one left. Their order
    // matters: undo takes back the clearing just before it, and redo has something to repeat only
    // because undo came first.
    const Step steps[] = {
        {"$1000 Up at 70", [this] { Press("btn1000Up"); }},
        {"$100 Up at the first age",
         [this] {
             ClickCell(IRAColumn, 2);
             Press("btnUp100");
             Press("btnUp100");
         }},
        {"$1000 Down", [this] { Press("btn1000Down"); }},
        {"budget box", [this] { AnswerBudget("4200"); }, true},
        {"Find Minimum", [this] { Choose("mnuFindMinimum"); }},
        {"Clear Early Withdrawals", [this] { Choose("mnuClearEarly"); }},
        {"undo", [this] { Choose("mnuUndo"); }},
        {"redo", [this] { Choose("mnuRedo"); }},
        {"a new activation", [this] { Reactivate(); }, true},
    };
    for (const Step& step : steps) {
        // Has to be read before the step, because a run of the table moves the current total into
        // PrevTotalFedTax.
        const float previous = plan.TotalFedTax;
        step.act();
        ExpectChartShowsTheTable(step.what);
        // The comparison runs on a plan of its own: the arrow compares the table's own runs.
        if (step.oneRun) {
            EXPECT_EQ(plan.PrevTotalFedTax, previous) << step.what;
        }
        // ArrowCaption may give no caption for a pair of totals. The arrow is then compared with
        // itself, so the step says nothing about it.
        EXPECT_EQ(Arrow(), ArrowCaption(plan.PrevTotalFedTax, plan.TotalFedTax).value_or(Arrow()))
            << step.what;
        EXPECT_EQ(screen.editTotalFedTax.Text(), FormatAmount(plan.TotalFedTax)) << step.what;
    }
}

// The case name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Plans, PlanChartCases, testing::ValuesIn(ChartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanChartTest, AfterAStopAtTheLimitSaysSoInsteadOfStaleYears) {
    Open();
    Choose("mnuShowChart");
    ExpectChartShowsTheTable("before");

    // So large a balance growing by 60 % a year makes the run stop at the limits. The fields are
    // set behind the screen's back, so nothing changes until Reactivate runs the table.
    plan.GrowthRate = Real48(0.6);
    plan.NonIRA = 9999999;
    // Emptying the record first makes the count of one below refer to this activation alone.
    dialogs.ClearShown();
    Reactivate();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Text, LimitMessage);
    for (const TChart* view : {&Chart().chartIncome, &Chart().chartTax, &Chart().chartBalances}) {
        EXPECT_NE(view->ShownNotice().find("stopped"), std::string::npos) << view->Name();
        // The years drawn before the stop must be gone, not left standing beside the notice, and
        // the spoken description must be that same notice.
        EXPECT_EQ(view->SeriesCount(), 0) << view->Name();
        EXPECT_EQ(view->Description(), view->ShownNotice());
    }

    plan.GrowthRate = Real48(0.05);
    plan.NonIRA = 200000;
    // The next good run has to remove the notice again: ExpectChartShowsTheTable starts by
    // requiring an empty one.
    Reactivate();
    ExpectChartShowsTheTable("after the growth rate is put right");
}

TEST_F(PlanChartTest, ClosesWithItsScreenAndReopensWithCurrentData) {
    Open();
    Choose("mnuShowChart");
    TPlanChart& chart = Chart();
    // The values are kept in a vector of their own, so they can be compared after the table has
    // run with the chart closed.
    const std::vector<double> opened = chart.chartTax.SeriesValues(0);

    // Closing the table through its frame takes the chart with it.
    screen.close();
    EXPECT_FALSE(chart.IsShown());
    screen.Show();
    EXPECT_FALSE(chart.IsShown()) << "the person opens it again";
    Press("btn1000Up");
    EXPECT_EQ(chart.chartTax.SeriesValues(0), opened) << "a closed chart draws nothing";

    Choose("mnuShowChart");
    // Closing only hides the window, which is why the reference taken at the start of the test can
    // still be used here.
    EXPECT_EQ(&Chart(), &chart) << "the same window again";
    ExpectChartShowsTheTable("reopened");

    // Closed by its own frame, it follows no run until it is opened again.
    chart.close();
    EXPECT_TRUE(screen.IsActive());
    // Another year is changed while the chart is closed, so the reopened chart can match only if
    // it reads the plan afresh.
    ClickCell(IRAColumn, 3);
    Press("btn1000Up");
    Choose("mnuShowChart");
    ExpectChartShowsTheTable("reopened after its own close");

    // Another screen in front leaves the table open behind, and the chart beside it.
    other.Show();
    EXPECT_TRUE(chart.IsShown());
}

// getline drops the line ends and adds no empty line after the last one: "a\nb\n" gives two lines.
// A blank line in the middle stays as an empty string, which is how the tests find the end of the
// block.
std::vector<std::string> Lines(const QString& text) {
    std::vector<std::string> lines;
    std::istringstream in(text.toStdString());
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Splits at every tab and keeps empty fields, so the position of a field stays tied to its column:
// "a\t\tb" gives three fields, the middle one empty. An empty line gives one empty field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // For the last field tab is npos, and npos - start is still more than what remains, so
        // substr simply takes the rest of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// The lines of a copied table after the block that describes the plan (up to its blank line).
std::vector<std::string> RowsAfterTheBlock(const QString& text) {
    std::vector<std::string> lines = Lines(text);
    const auto blank = std::find(lines.begin(), lines.end(), std::string());
    EXPECT_NE(blank, lines.end()) << "a blank line ends the block";
    // If there is no blank line, the failure is already recorded and all lines are returned, since
    // stepping past end() would be undefined.
    return {blank == lines.end() ? lines.begin() : blank + 1, lines.end()};
}

TEST_F(PlanChartTest, CopyTableGivesBothHeaderLinesAndEveryYearAsNumbers) {
    Open();
    // Clears the clipboard so that text from an earlier copy cannot pass for the result of this
    // one.
    QGuiApplication::clipboard()->clear();
    Choose("mnuCopyTable");
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.endsWith('\n'));
    const std::vector<std::string> lines = RowsAfterTheBlock(text);
    // Two header lines and one line for each age from 65 to 110, which makes 110 - 65 + 1 = 46.
    ASSERT_EQ(lines.size(), 2u + 46u);
    EXPECT_EQ(lines[0], "Age\tTaxable\tSocial\tSecurity\t\tSavings\t\t\tIRA\t\tTaxable\tPW of");
    EXPECT_EQ(lines[1],
              "\tPension\tBenefits\tTaxable\tInterest\tWithdraw\tBalance\tInterest\tWithdraw\t"
              "Balance\tIncome\tFedTax");
    // The worked example's first year, then the year whose Non-IRA withdrawal is a deposit.
    EXPECT_EQ(lines[2], "65\t0\t18000\t0\t10000\t42000\t168000\t25000\t0\t525000\t0\t0");
    EXPECT_EQ(Fields(lines[2 + 81 - 65])[5], "-834");
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Fields(lines[i]);
        ASSERT_EQ(fields.size(), FilledColumns.size()) << lines[i];
        for (std::size_t k = 0; k < fields.size(); ++k) {
            // The copied text has two header lines just as the grid has two header rows, so line i
            // and grid row i are the same year. FilledColumns turns a field number into a grid
            // column past the dividers.
            EXPECT_EQ(fields[k], grid.Cell(FilledColumns[k], static_cast<int>(i)));
            EXPECT_NO_THROW(Number(fields[k])) << "a plain number: " << fields[k];
            // Number alone would accept a leading space, because stod skips it. This search also
            // rules out spaces, thousands commas and dollar signs anywhere in the field.
            EXPECT_EQ(fields[k].find_first_of(", $"), std::string::npos) << fields[k];
        }
    }
}

// The block above the rows, read back as a spreadsheet would: caption in the first cell, the
// value in the second; every value a plain number but the law and the status.
struct CopyBlockCase {
    const char* name;
    TaxLaw law;
    Inputs in;
    int socSec = 0, socSecSp = 0, startSocSec = 0, startSocSecSp = 0;
    // Inflation is in tenths of a percent, so 25 has to read 2.5 in the block. A firstDeath of 0
    // means that none is planned, and then no survivor lines are expected.
    int inflationTenths = 0, firstDeath = 0;
    Survivor survives = Survivor::Self;
    int survivorBudget = 100;
    float roth = 0;
    EarlyDestination earlyTo = EarlyDestination::Savings;
    bool countMedicare = false;
};

// The values after the braces of in are matched by position, in the order of the struct's members.
// A new member put in the middle would shift the numbers of every row that reaches that far.
const CopyBlockCase CopyBlockCases[] = {
    {"CoupleUnderThe1998Tables", TaxLaw::Tables1998, {.Pension = 250}, 0, 0, 62, 62},
    {"SingleUnder2026Law",
     TaxLaw::Federal2026,
     {.CurrentYear = 2026,
      .Status = "Single",
      .BirthYr = 1961,
      .BirthYrSp = 1963,
      .NonIRA = 250000,
      .IRA = 900000,
      .MonthlyBudget = 7500},
     2900,
     1700,
     67,
     67},
    {"CoupleWithInflationAndASurvivor",
     TaxLaw::Federal2026,
     {.CurrentYear = 2026,
      .BirthYr = 1961,
      .BirthYrSp = 1963,
      .NonIRA = 250000,
      .IRA = 900000,
      .MonthlyBudget = 7500},
     2900,
     1700,
     67,
     67,
     25,
     85,
     Survivor::Spouse,
     70},
    // The audit's plan: a Roth IRA, conversions and the surcharges counted in the total.
    {"CoupleWithConversionsAndSurcharges",
     TaxLaw::Federal2026,
     {.CurrentYear = 2026,
      .BirthYr = 1961,
      .BirthYrSp = 1963,
      .NonIRA = 250000,
      .IRA = 900000,
      .MonthlyBudget = 7500},
     2900,
     1700,
     67,
     67,
     0,
     0,
     Survivor::Self,
     100,
     100000,
     EarlyDestination::Roth,
     true},
};

class CopyBlock : public PlanChartTest, public testing::WithParamInterface<CopyBlockCase> {};

// Works in three stages: the block must equal a map of expected lines, a second plan typed in from
// the block alone must reach the same total, and the rows below must line up with their header.
TEST_P(CopyBlock, TellsTheLawInputsTotalSavingAndPlansAboveTheRows) {
    const CopyBlockCase& c = GetParam();
    SetUpPlan(plan, c.in);
    plan.Law = c.law;
    plan.SocSec = static_cast<std::int16_t>(c.socSec);
    plan.SocSecSp = static_cast<std::int16_t>(c.socSecSp);
    plan.StartSocSec = static_cast<std::int16_t>(c.startSocSec);
    plan.StartSocSecSp = static_cast<std::int16_t>(c.startSocSecSp);
    plan.Inflation = static_cast<std::int16_t>(c.inflationTenths);
    plan.FirstDeath = static_cast<std::int16_t>(c.firstDeath);
    plan.Survives = c.survives;
    plan.SurvivorBudget = static_cast<std::int16_t>(c.survivorBudget);
    plan.Roth = c.roth;
    plan.EarlyTo = c.earlyTo;
    plan.CountMedicare = c.countMedicare;
    // The fields are all set before the screen is shown, since showing it activates the table and
    // runs the plan.
    screen.Show();
    // Two planned years, one of them with a plan lowered back to nothing.
    ClickCell(IRAColumn, RowOfAge(66));
    // The two presses make up the 2000 that is expected for age 66 below.
    Press("btn1000Up");
    Press("btn1000Up");
    ClickCell(IRAColumn, RowOfAge(68));
    Press("btnUp100");
    // Age 67 goes up and back down to 0. The expected map has no line for it, so a year planned
    // back to nothing must not be listed.
    ClickCell(IRAColumn, RowOfAge(67));
    Press("btnUp100");
    Press("btnDown100");

    QGuiApplication::clipboard()->clear();
    Choose("mnuCopyTable");
    const std::vector<std::string> lines = Lines(QGuiApplication::clipboard()->text());
    std::map<std::string, std::string> block;
    // The map ignores the order of the lines, so their sequence is kept apart to check which one
    // comes first.
    std::vector<std::string> order;
    std::size_t i = 0;
    // Leaves i at the blank line. The header lines are then i + 1 and i + 2, and the first year is
    // i + 3.
    for (; i < lines.size() && !lines[i].empty(); ++i) {
        const std::vector<std::string> fields = Fields(lines[i]);
        ASSERT_EQ(fields.size(), 2u) << lines[i];
        block[fields[0]] = fields[1];
        order.push_back(fields[0]);
    }
    ASSERT_LT(i, lines.size()) << "a blank line before the rows";
    EXPECT_EQ(order.front(), "Tax law");

    // The saving in the block is checked against a separate run made here, not against a figure
    // taken from the screen.
    Plan without;
    CopyPlanInputs(plan, without);
    ClearEarlyWithdrawals(without);
    ASSERT_EQ(RunProjection(without), RunEnd::Completed);
    const bool couple = c.in.Status == "MFJ";
    // The maps are compared whole, so a line too many fails as surely as one that is absent. The
    // screen's caption of the total is cut after its last character that is not a blank, because
    // the block carries it without the padding.
    std::map<std::string, std::string> want = {
        // The law as the caption names it, with the options in force.
        {"Tax law", c.law == TaxLaw::Tables1998 ? "1998 tables" : OptionsInForce(plan)},
        {"Filing status", couple ? "Married Filing Joint" : "Single"},
        {"Current year", std::to_string(c.in.CurrentYear)},
        {"Birth Year", std::to_string(c.in.BirthYr)},
        {"Retirement Age", std::to_string(c.in.RetAge)},
        {"Monthly Budget, $/mo", FormatAmount(c.in.MonthlyBudget)},
        {"IRA", FormatAmount(c.in.IRA)},
        {"Savings (Non-IRA)", FormatAmount(c.in.NonIRA)},
        {"Average Growth Rate, %/yr", "5"},
        {"Social Security, $/month", std::to_string(c.socSec)},
        {"Social Security starting age", std::to_string(c.startSocSec)},
        {"Taxable Pension, $/mo", FormatAmount(c.in.Pension)},
        {"Non-Taxable, $/mo", "0"},
        // The total under the caption the screen shows beside it.
        {screen.lblTaxTotal.Caption().substr(0, screen.lblTaxTotal.Caption().find_last_not_of(' ') +
                                                    1),
         screen.editTotalFedTax.Text()},
        {"Saving against no early withdrawals",
         FormatAmount(double(without.TotalFedTax) - double(plan.TotalFedTax))},
        {"Planned IRA withdrawal at age 66", "2000"},
        {"Planned IRA withdrawal at age 68", FormatAmount(plan.PlannedIRAWithdraw[68])},
    };
    if (c.law == TaxLaw::Federal2026) {
        // Handles just the two inflation values that the cases use, 25 and 0 tenths. A case with
        // another rate needs its text added here.
        want["Inflation, %/yr"] = c.inflationTenths == 25 ? "2.5" : "0";
        // The inputs that only this law takes, as the Data Input screen names them.
        want["Roth IRA"] = FormatAmount(c.roth);
        want["Early IRA withdrawals go"] =
            c.earlyTo == EarlyDestination::Roth ? "to a Roth IRA (conversion)" : "to savings";
        want["Count Medicare Surcharges"] = c.countMedicare ? "Yes" : "No";
    }
    // The expected map takes the total's caption from the screen's label, so label and block could
    // change together unnoticed. This check pins the wording for each law.
    EXPECT_EQ(block.count(c.countMedicare ? "Total Federal Tax and Medicare, 2026 law"
                          : c.law == TaxLaw::Federal2026 ? "Total Federal Tax, 2026 law"
                                                         : "Total Federal Tax"),
              1u);
    if (c.firstDeath != 0) {
        want["First death at age"] = std::to_string(c.firstDeath);
        // Fixed text, because the only case with a first death lets the spouse survive.
        want["Survivor"] = "Spouse";
        want["Survivor's budget, % of the couple's"] = std::to_string(c.survivorBudget);
        EXPECT_NE(block["Tax law"].find("inflation 2.5 %"), std::string::npos) << block["Tax law"];
    }
    // The single case also sets a spouse's birth year and benefit. As the maps must be equal, any
    // spouse line in its block would fail the test.
    if (couple) {
        want["Spouse Birth Year"] = std::to_string(c.in.BirthYrSp);
        want["Spouse Social Security, $/month"] = std::to_string(c.socSecSp);
        want["Spouse Social Security starting age"] = std::to_string(c.startSocSecSp);
    }
    EXPECT_EQ(block, want);
    for (const auto& [caption, value] : block) {
        if (caption != "Tax law" && caption != "Filing status" && caption != "Survivor" &&
            caption != "Early IRA withdrawals go" && caption != "Count Medicare Surcharges") {
            EXPECT_NO_THROW(Number(value)) << caption << ": " << value;
        }
    }
    // Then the header lines and every row, as the grid shows them.
    EXPECT_EQ(lines.size(), i + 1 + 2 + static_cast<std::size_t>(grid.RowCount() - 2));
    EXPECT_EQ(Fields(lines[i + 1]).front(), "Age");
    EXPECT_EQ(Fields(lines[i + 3])[8], grid.Cell(IRAColumn, 2));
    // Entered again from the block alone, the plan gives the same total.
    Plan again;
    // Looking up an absent caption with [] would insert an empty entry, so the count is checked
    // first to name the caption. Number then throws on the empty text.
    const auto number = [&block](const std::string& caption) {
        EXPECT_EQ(block.count(caption), 1u) << caption;
        return Number(block[caption]);
    };
    const auto whole = [&number](const std::string& caption) {
        return static_cast<std::int16_t>(number(caption));
    };
    const bool joint = block["Filing status"] == "Married Filing Joint";
    // The block gives growth in percent, so 5 becomes 0.05. A single plan has no spouse line to
    // read, and 1935 is passed for that year.
    SetUpPlan(again, {.CurrentYear = static_cast<int>(number("Current year")),
                      .Status = joint ? "MFJ" : "Single",
                      .BirthYr = static_cast<int>(number("Birth Year")),
                      .BirthYrSp = joint ? static_cast<int>(number("Spouse Birth Year")) : 1935,
                      .RetAge = static_cast<int>(number("Retirement Age")),
                      .NonIRA = static_cast<float>(number("Savings (Non-IRA)")),
                      .IRA = static_cast<float>(number("IRA")),
                      .Growth = number("Average Growth Rate, %/yr") / 100,
                      .MonthlyBudget = static_cast<float>(number("Monthly Budget, $/mo")),
                      .Pension = static_cast<float>(number("Taxable Pension, $/mo"))});
    again.Law = block["Tax law"] == "1998 tables" ? TaxLaw::Tables1998 : TaxLaw::Federal2026;
    again.NonTaxable = static_cast<float>(number("Non-Taxable, $/mo"));
    again.SocSec = whole("Social Security, $/month");
    again.StartSocSec = whole("Social Security starting age");
    if (joint) {
        again.SocSecSp = whole("Spouse Social Security, $/month");
        again.StartSocSecSp = whole("Spouse Social Security starting age");
    }
    if (again.Law == TaxLaw::Federal2026) {
        // Back from percent to tenths: 2.5 gives 25. Rounding matters because a plain cast would
        // cut off a product that falls just below a whole number.
        again.Inflation = static_cast<std::int16_t>(std::lround(number("Inflation, %/yr") * 10));
        again.Roth = static_cast<float>(number("Roth IRA"));
        again.EarlyTo = block["Early IRA withdrawals go"] == "to a Roth IRA (conversion)"
                            ? EarlyDestination::Roth
                            : EarlyDestination::Savings;
        again.CountMedicare = block["Count Medicare Surcharges"] == "Yes";
    }
    if (block.count("First death at age") != 0) {
        again.FirstDeath = whole("First death at age");
        again.Survives = block["Survivor"] == "Spouse" ? Survivor::Spouse : Survivor::Self;
        again.SurvivorBudget = whole("Survivor's budget, % of the couple's");
    }
    const std::string plannedAt = "Planned IRA withdrawal at age ";
    for (const auto& [caption, value] : block) {
        // The age is the number after the common start of the caption and is used directly as the
        // index: "Planned IRA withdrawal at age 66" fills PlannedIRAWithdraw[66]. Years without a
        // line keep what SetUpPlan left.
        if (caption.starts_with(plannedAt)) {
            again.PlannedIRAWithdraw[std::stoi(caption.substr(plannedAt.size()))] =
                static_cast<float>(Number(value));
        }
    }
    ActivateResults(again);
    ASSERT_EQ(RunProjection(again), RunEnd::Completed);
    const std::string totalCaption = TotalCaption(again);
    // An input that affects the tax but has no line in the block would show up here as a different
    // total. The comparison is made on text, because that is the precision the block carries.
    EXPECT_EQ(FormatAmount(again.TotalFedTax), block[totalCaption]) << totalCaption;
    // Ages go as plain numbers; the survivor's mark of the grid has a column of its own at the
    // end while the plan has survivor's years.
    const int firstSurvivor = FirstSurvivorAge(plan);
    const std::vector<std::string> top = Fields(lines[i + 1]);
    // Checks both directions: the extra column is there when the plan has survivor's years, and it
    // is absent when FirstSurvivorAge gives 0.
    EXPECT_EQ(top.back() == "Survivor", firstSurvivor != 0) << lines[i + 1];
    for (std::size_t k = i + 3; k < lines.size(); ++k) {
        const std::vector<std::string> fields = Fields(lines[k]);
        ASSERT_EQ(fields.size(), top.size()) << lines[k];
        const int age = static_cast<int>(Number(fields.front()));
        // Catches marks and decimals in the age column: "85*" already throws in Number, while
        // "85.0" would differ from the text made of the whole number.
        EXPECT_EQ(fields.front(), std::to_string(age));
        if (firstSurvivor != 0) {
            // Years before the first survivor's year have an empty last field. Fields keeps it, so
            // these lines still have as many fields as the header.
            EXPECT_EQ(fields.back(), age >= firstSurvivor ? "*" : "") << lines[k];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, CopyBlock, testing::ValuesIn(CopyBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanChartTest, CopyTableOfARunStoppedAtTheLimitGivesNoTotal) {
    // The total's line keeps the screen's caption of each law and says why no figure follows.
    const struct {
        TaxLaw law;
        bool countMedicare;
        const char* caption;
    } cases[] = {
        {TaxLaw::Tables1998, false, "Total Federal Tax"},
        {TaxLaw::Federal2026, false, "Total Federal Tax, 2026 law"},
        {TaxLaw::Federal2026, true, "Total Federal Tax and Medicare, 2026 law"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The Non-IRA savings pass the limit long before 110.
        SetUpPlan(plan, {.CurrentYear = 2026, .BirthYr = 1961, .BirthYrSp = 1963, .Growth = 0.5});
        plan.Law = c.law;
        plan.CountMedicare = c.countMedicare;
        screen.Show();
        dialogs.ClearShown();
        QGuiApplication::clipboard()->clear();
        Choose("mnuCopyTable");
        const std::vector<std::string> lines = Lines(QGuiApplication::clipboard()->text());
        // The tab is part of the search text. Without it "Total Federal Tax" would also match the
        // longer captions of the 2026 law.
        const auto total = std::find_if(lines.begin(), lines.end(), [&c](const std::string& l) {
            return l.starts_with(std::string(c.caption) + "\t");
        });
        ASSERT_NE(total, lines.end());
        EXPECT_EQ(*total, std::string(c.caption) + "\tnone, the run stops at the program limits");
        EXPECT_TRUE((total + 1)->empty()) << "the block ends there";
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("Saving against"); }),
            0);
        // Hides the screen so that Show in the next round brings it up anew with the next law.
        screen.Hide();
    }
}

TEST_F(PlanChartTest, CtrlCCopiesTheSelectedCellsWithoutDividers) {
    Open();
    // From the Non-IRA withdrawal of 66 to the IRA withdrawal of 68: the range stays selected.
    Drag(7, RowOfAge(66), IRAColumn, RowOfAge(68));
    ASSERT_EQ(grid.Selection().size(), 1u);
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier);
    std::string want;
    for (int age = 66; age <= 68; ++age) {
        const int row = RowOfAge(age);
        // Column 9 lies inside the dragged range but is a divider, so each copied line has four
        // figures, not five.
        want += Cell(7, row) + "\t" + Cell(8, row) + "\t" + Cell(10, row) + "\t" +
                Cell(IRAColumn, row) + "\n";
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), want);
    EXPECT_EQ(Lines(QGuiApplication::clipboard()->text()).size(), 3u);

    // A single current cell copies that one figure.
    ClickCell(IRAColumn, RowOfAge(70));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              Cell(IRAColumn, RowOfAge(70)) + "\n");
}

// The whole program: Ctrl+G on the Results Table opens the chart, and a new entry from the Data
// Input screen reaches it through the table's run.
class ChartInProgram : public testing::Test, public ProgramFixture {
protected:
    TForm& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;

    void Enter(const char* edit, const QString& text) {
        auto& widget = Control<QLineEdit>(input, edit);
        Click(widget);
        Type(widget, text);
    }
    void ShowResults() { Click(Control<QPushButton>(input, "btnShowData")); }
    void ExpectChartIsTheGrid(const std::string& where) {
        SCOPED_TRACE(where);
        ASSERT_NE(results.PlanChart(), nullptr);
        std::vector<std::string> grid;
        // Skips the two header rows and reads taxable income, grid column 14, the figure that the
        // bars of the income view show.
        for (int row = 2; row < results.grdDisplay.RowCount(); ++row) {
            grid.push_back(results.grdDisplay.Cell(14, row));
        }
        std::vector<std::string> bars;
        for (double v : results.PlanChart()->chartIncome.SeriesValues(0)) {
            bars.push_back(FormatAmount(v));
        }
        EXPECT_EQ(bars, grid);
    }
};

TEST_F(ChartInProgram, CtrlGOpensItAndANewEntryReachesIt) {
    EXPECT_EQ(results.MainMenu1.Shortcuts("mnuShowChart"), "Ctrl+G");
    screens.TitlePage->Show();
    Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
    // Both people are 65 in whatever year the test runs; with a current year of 2026 this types
    // 1961.
    Enter("editBirthYr", QString::number(plan.CurrentYear - 65));
    Enter("editBirthYrSp", QString::number(plan.CurrentYear - 65));
    ShowResults();
    ASSERT_TRUE(results.IsActive());
    // The chart is not created along with the table. The pointer stays null until the chart is
    // first opened.
    ASSERT_EQ(results.PlanChart(), nullptr);

    // The key below is sent to the focus widget, and there is none as long as no window of the
    // program is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(results.PlanChart(), nullptr);
    EXPECT_TRUE(results.PlanChart()->IsShown());
    EXPECT_TRUE(results.IsActive());
    ExpectChartIsTheGrid("opened");
    // Kept for the end of the test, where the bars must differ. Matching the grid alone would not
    // show that the new balance changed anything.
    const std::vector<double> before = results.PlanChart()->chartIncome.SeriesValues(0);

    // Input New Data leaves the table open behind, but hides the chart that would lie over the
    // Data Input screen with the last run; it comes back with the table and the new run.
    Click(Control<QPushButton>(results, "btnInputData"));
    EXPECT_FALSE(results.PlanChart()->IsShown());
    Enter("editIRA", "800000");
    ShowResults();
    EXPECT_TRUE(results.PlanChart()->IsShown());
    ExpectChartIsTheGrid("after a new IRA balance");
    EXPECT_NE(results.PlanChart()->chartIncome.SeriesValues(0), before);
}

// By keyboard alone: Ctrl+G into the chart, its keys, and back to the table with the current cell,
// the arrow and the total as they were (the table's activation does not run again).
TEST_F(ChartInProgram, TheKeyboardGoesInAndComesBackWithTheTableAsItWas) {
    screens.TitlePage->Show();
    Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
    Enter("editBirthYr", QString::number(plan.CurrentYear - 65));
    Enter("editBirthYrSp", QString::number(plan.CurrentYear - 65));
    ShowResults();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    // A year other than the one activation chooses, with a plan in it.
    TStringGrid& grid = results.grdDisplay;
    grid.SetRow(grid.Row() - 3);
    Click(Control<QPushButton>(results, "btn1000Up"));
    // Cell, arrow and total are read after the press, so they describe the table just as it is
    // when the chart opens.
    const int col = grid.Col();
    const int row = grid.Row();
    const std::string arrow = results.lbltotalUpDown.Caption();
    const std::string total = results.editTotalFedTax.Text();
    // Asks for the active form and for Qt's active window separately, because the two can differ:
    // while the keyboard is in the chart, the table is still the active form.
    const auto expectTableAsItWas = [&](const char* where) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(results.IsActive());
        EXPECT_EQ(QApplication::activeWindow(), &results);
        EXPECT_EQ(grid.Col(), col);
        EXPECT_EQ(grid.Row(), row);
        EXPECT_EQ(results.lbltotalUpDown.Caption(), arrow);
        EXPECT_EQ(results.editTotalFedTax.Text(), total);
    };
    // Looks up the focus widget at each call, so the same keystroke goes to the table or to the
    // chart, whichever has the keyboard. A failing ASSERT leaves only the lambda.
    const auto key = [](int k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(k), modifiers);
    };

    key(Qt::Key_G, Qt::ControlModifier);
    TPlanChart* chart = results.PlanChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    EXPECT_EQ(QApplication::focusWidget(), chart->tabViews.Widget()) << "on the view tabs";
    EXPECT_TRUE(results.IsActive()) << "the table stays the active form";
    // The arrow keys choose the view.
    key(Qt::Key_Right);
    // Tab 1 is the tax view, which the check of the focused view below relies on.
    EXPECT_EQ(chart->tabViews.TabIndex(), 1);

    // What a screen reader says: the list of views by its own name, the focused view by what it
    // shows; and the window has a menu bar only for its commands.
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(chart->tabViews.Widget());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->text(QAccessible::Name).toStdString(), "Chart views");
    key(Qt::Key_Tab);
    QWidget* view = QApplication::focusWidget();
    ASSERT_NE(view, nullptr);
    // The focus lies on a widget inside the chart control: isAncestorOf is false for the control
    // itself.
    EXPECT_TRUE(chart->chartTax.Widget()->isAncestorOf(view)) << "the view of the tab shown";
    EXPECT_EQ(view->accessibleName().toStdString(), "Present worth of federal tax");
    EXPECT_FALSE(chart->MainMenu1.Bar()->actions().isEmpty());
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), chart->tabViews.Widget());

    key(Qt::Key_Escape);
    EXPECT_FALSE(chart->IsShown());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    expectTableAsItWas("after Esc");

    key(Qt::Key_G, Qt::ControlModifier);
    // The pointer taken at the first opening still serves, since Esc only hid the window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    EXPECT_TRUE(chart->IsShown()) << "Ctrl+G goes back and leaves the chart open";
    expectTableAsItWas("after Ctrl+G from the chart");

    // Undo and Redo from the chart change the table's plan, and the chart follows.
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    EXPECT_TRUE(chart->MainMenu1.IsEnabled("mnuChartUndo"));
    EXPECT_FALSE(chart->MainMenu1.IsEnabled("mnuChartRedo")) << "as on the table";
    key(Qt::Key_Z, Qt::ControlModifier);
    // Undo takes back the btn1000Up press made before total was read, so the total must change
    // here. Redo then has to bring back exactly the same text.
    EXPECT_NE(results.editTotalFedTax.Text(), total) << "the press undone";
    EXPECT_TRUE(chart->MainMenu1.IsEnabled("mnuChartRedo"));
    ExpectChartIsTheGrid("after Ctrl+Z in the chart");
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(results.editTotalFedTax.Text(), total) << "and done again";
    ExpectChartIsTheGrid("after Ctrl+Y in the chart");

    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(chart->IsShown());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    // Only the current cell is compared this time. Undo and redo have changed the total since the
    // arrow was read, and the arrow depends on the totals of the last runs.
    EXPECT_EQ(grid.Col(), col);
    EXPECT_EQ(grid.Row(), row);
}

} // namespace
} // namespace display_test
