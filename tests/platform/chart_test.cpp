/*
 * Checks the chart control through what it reports back after SetData: series, axis labels, drawn
 * levels, shaded spans, hover texts and pixel rectangles. The fixture shows a form with one chart
 * on it, and the tests mostly start from the same ten-slot sample, change a field or two and set
 * it again. Several tests call SetData more than once, because the control must either move values
 * in place or rebuild, and nothing of the earlier data may linger. Where its own accessors do not
 * tell enough, a test looks at the Qt series and legend behind it. Geometry is read only after
 * pending events have run.
 */
#include "platform/chart.h"

#include <string>
#include <vector>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>
#include <gtest/gtest.h>

#include "test_form.h"

namespace {

// The sign stays outside the grouping: -834 gets no comma and -1000 becomes -1,000. Cents are
// dropped from the text, and -0.2 must read 0, not -0.
TEST(ThousandsText, GroupsWholeNumbersByThree) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {7834, "7,834"},
        {-834, "-834"},
        {-1000, "-1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-2000000000, "-2,000,000,000"},
        {12.4, "12"},
        {-0.2, "0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ThousandsText(value), text) << value;
    }
}

class ChartFixture : public testing::Test, public AppFixture {
protected:
    // Members are initialised before this body runs, so the chart already lies on the form when
    // the form is shown.
    ChartFixture() { form.Show(); }

    // Ages 65 to 74: bars, a line and its dashed twin.
    static ChartData Sample() {
        // Ten values from FirstX 65 give slots 0 to 9, ages 65 to 74. Expected texts in the tests
        // below are worked out from these numbers, so a change here moves many of them.
        ChartData d;
        d.Title = "Sample";
        d.XTitle = "Age";
        d.FirstX = 65;
        d.ValuePrefix = "$";
        d.Series = {
            {"Taxable income", ChartSeriesKind::Bars, {12345, 20000, 30000, 0, 5, 6, 7, 8, 9, 10}},
            {"Balance", ChartSeriesKind::Line, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
            {"Balance before", ChartSeriesKind::DashedLine, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0},
        };
        // The levels stand out of order here, while the tests expect DrawnLevels to give them from
        // lowest to highest.
        d.Levels = {{42350, "15 %"}, {155950, "31 %"}, {102300, "28 %"}, {278450, "36 %"}};
        d.Shaded = {{65, 70, "Adjustable years"}};
        d.Description = "Three series.";
        return d;
    }

    // This function shares its name with Qt's namespace. Qt::SolidLine still works inside the
    // tests, because the lookup of a name before :: passes over functions.
    QChart* Qt() const { return chart.View()->chart(); }

    // The form must be declared before the chart, which takes it as its parent in its own
    // initialiser.
    TestForm& form = app.CreateForm<TestForm>("frmChart", 0, 0, 800, 600);
    TChart chart{form, "chartIncome", 0, 0, 780, 560};
};

TEST_F(ChartFixture, DrawsEverySeriesWithItsValuesNameAndKind) {
    const ChartData d = Sample();
    chart.SetData(d);
    ASSERT_EQ(chart.SeriesCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chart.SeriesName(i), d.Series[std::size_t(i)].Name);
        EXPECT_EQ(chart.SeriesKind(i), d.Series[std::size_t(i)].Kind);
        EXPECT_EQ(chart.SeriesValues(i), d.Series[std::size_t(i)].Values);
    }
    EXPECT_EQ(chart.Title(), "Sample");
    EXPECT_EQ(chart.Description(), "Three series.");
    EXPECT_EQ(chart.ShownNotice(), "");
    EXPECT_EQ(chart.Widget()->objectName(), "chartIncome");
    // A solid line and its dashed twin share their colour.
    auto lines = Qt()->series();
    std::vector<QLineSeries*> drawn;
    // Qt's list also holds series that the chart draws for itself, so the two lines are picked out
    // by type and name rather than by position.
    for (QAbstractSeries* s : lines) {
        auto* line = qobject_cast<QLineSeries*>(s);
        if (line != nullptr && (line->name() == "Balance" || line->name() == "Balance before")) {
            drawn.push_back(line);
        }
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->pen().color(), drawn[1]->pen().color());
}

TEST_F(ChartFixture, LevelsReachJustAboveTheDataAndAxesReadInWholeDollars) {
    chart.SetData(Sample());
    // The largest value is 30000: the 15 % top lies above it, the higher tops are left out.
    EXPECT_EQ(chart.DrawnLevels(), (std::vector<ChartLevel>{{42350, "15 %"}}));
    // The axis has to hold the drawn level as well as the data: 42350 lies above the largest
    // value, 30000, and the next 10,000 step is 50000.
    EXPECT_EQ(chart.YAxisMax(), 50000);
    EXPECT_EQ(chart.YAxisLabels(), (std::vector<std::string>{"$0", "$10,000", "$20,000", "$30,000",
                                                             "$40,000", "$50,000"}));
    EXPECT_EQ(chart.XAxisLabels(), (std::vector<std::string>{"65", "70"}));

    ChartData high = Sample();
    // With 110000 as the largest value, the tops at 42350 and 102300 lie below it and 155950 is
    // the first above, so three are drawn and 278450 is left out.
    high.Series[0].Values[2] = 110000;
    chart.SetData(high);
    EXPECT_EQ(chart.DrawnLevels(),
              (std::vector<ChartLevel>{{42350, "15 %"}, {102300, "28 %"}, {155950, "31 %"}}));
    EXPECT_GE(chart.YAxisMax(), 155950);

    // A value on a top needs no higher one.
    high.Series[0].Values[2] = 102300;
    chart.SetData(high);
    EXPECT_EQ(chart.DrawnLevels().back(), (ChartLevel{102300, "28 %"}));
}

TEST_F(ChartFixture, ShadesTheSpanWithinTheAxis) {
    ChartData d = Sample();
    // The axis runs from 65 to 74, so the span from 60 starts at 65 instead, and the one from 80
    // has no part on it.
    d.Shaded = {{65, 70, "Adjustable years"}, {60, 66, ""}, {80, 90, "Beyond"}};
    chart.SetData(d);
    // The second is cut to the axis; the third lies beyond it and shows nothing.
    EXPECT_EQ(chart.DrawnSpans(),
              (std::vector<ChartSpan>{{65, 70, "Adjustable years"}, {65, 66, ""}}));
}

TEST_F(ChartFixture, SameShapeMovesValuesOtherShapeRebuilds) {
    chart.SetData(Sample());
    // Keeping the pointers lets the comparison below tell moved values from a rebuild, which would
    // put new series objects in the list. A changed name alone does not count as another shape.
    const QList<QAbstractSeries*> before = Qt()->series();
    ChartData next = Sample();
    next.Series[0].Values[1] = 25000;
    next.Series[1].Values[9] = 99;
    next.Series[1].Name = "Balance now";
    chart.SetData(next);
    EXPECT_EQ(Qt()->series(), before) << "the same series objects, with new values";
    EXPECT_EQ(chart.SeriesValues(0)[1], 25000);
    EXPECT_EQ(chart.SeriesValues(1)[9], 99);
    EXPECT_EQ(chart.SeriesName(1), "Balance now");

    // All three series are cut to four values, so the axis ends at 68: the label 70 goes, and the
    // span up to 70 is cut to 68.
    next.Series[0].Values.resize(4);
    next.Series[1].Values.resize(4);
    next.Series[2].Values.resize(4);
    chart.SetData(next);
    EXPECT_EQ(chart.SeriesValues(0), (std::vector<double>{12345, 25000, 30000, 0}));
    EXPECT_EQ(chart.XAxisLabels(), (std::vector<std::string>{"65"}));
    EXPECT_EQ(chart.DrawnSpans(), (std::vector<ChartSpan>{{65, 68, "Adjustable years"}}));

    next.Series.pop_back();
    chart.SetData(next);
    EXPECT_EQ(chart.SeriesCount(), 2);
}

TEST_F(ChartFixture, NoticeTakesThePlotsPlace) {
    chart.SetData(Sample());
    ChartData stopped;
    stopped.Notice = "Stopped.";
    stopped.Description = "Stopped.";
    // The data with the notice has no series, so the count must fall from 3 to 0; setting the
    // sample again must clear the notice and bring the three back.
    chart.SetData(stopped);
    EXPECT_EQ(chart.ShownNotice(), "Stopped.");
    EXPECT_EQ(chart.SeriesCount(), 0);
    EXPECT_EQ(chart.Description(), "Stopped.");
    chart.SetData(Sample());
    EXPECT_EQ(chart.ShownNotice(), "");
    EXPECT_EQ(chart.SeriesCount(), 3);
}

TEST_F(ChartFixture, HoverShowsTheXAndTheExactValue) {
    chart.SetData(Sample());
    EXPECT_EQ(chart.HoverText(0, 0), "Age 65, Taxable income: $12,345");
    EXPECT_EQ(chart.HoverText(2, 3), "Age 68, Balance before: $7");
    // Asking for a hover text only composes it. LastHoverText changes when a series reports the
    // pointer.
    EXPECT_EQ(chart.LastHoverText(), "");

    // The bars are series 0 to the chart but stand at index 1 in Qt's list. If that order changes,
    // the cast gives null and the assertion stops the test.
    auto* bars = qobject_cast<QBarSeries*>(Qt()->series().at(1));
    ASSERT_NE(bars, nullptr);
    // Emitting Qt's own signal stands in for a pointer move: index 2 is age 65 + 2 = 67, with the
    // value 30000.
    emit bars->hovered(true, 2, bars->barSets().at(0));
    EXPECT_EQ(chart.LastHoverText(), "Age 67, Taxable income: $30,000");

    // A line reports the place under the pointer; the nearest point is meant.
    for (QAbstractSeries* s : Qt()->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        if (line != nullptr && line->name() == "Balance before") {
            // Lines are plotted over slot numbers, not ages. 4.3 is nearest to slot 4, age 69, and
            // the text gives that slot's stored value, 10 - 4 = 6, not the 5.7 under the pointer.
            emit line->hovered(QPointF(4.3, 5.7), true);
        }
    }
    EXPECT_EQ(chart.LastHoverText(), "Age 69, Balance before: $6");
}

TEST_F(ChartFixture, TheXAxisCanShowASecondLineUnderEachLabel) {
    ChartData d = Sample();
    for (int k = 0; k < 10; ++k) {
        // Slot k gets the year 2026 + k, so age 70 in slot 5 reads 2031 and age 68 in slot 3 reads
        // 2029.
        d.XSubLabels.push_back(std::to_string(2026 + k));
    }
    chart.SetData(d);
    // Only the labelled slots (65, 70) show their second line; the hover tells every slot's.
    EXPECT_EQ(chart.XAxisLabels(), (std::vector<std::string>{"65<br>2026", "70<br>2031"}));
    EXPECT_EQ(chart.HoverText(0, 3), "Age 68 (2029), Taxable income: $0");
    // A second line that would read as markup is shown as its text.
    d.XSubLabels[0] = "<b>";
    chart.SetData(d);
    EXPECT_EQ(chart.XAxisLabels().front(), "65<br>&lt;b&gt;");
}

// The labels of the levels never lie on a bar, whatever the bars reach: tall bars everywhere,
// bars right at a level, at the left and right ends, few slots and many, and bars with others
// stacked on them up to the top level.
TEST_F(ChartFixture, LevelLabelsStayClearOfEveryBar) {
    struct Case {
        const char* name;
        std::vector<double> bars;
        std::vector<double> stacked = {};
    };
    std::vector<double> highEverywhere(46, 150000);
    std::vector<double> rising;
    for (int k = 0; k < 46; ++k) {
        rising.push_back(5000.0 * k);
    }
    // The single stacked slot reaches 150000 + 128450 = 278450, exactly the top level. The rising
    // bars end at 5000 * 45 = 225000, and 60000 on top takes them to 285000, past it.
    const Case cases[] = {
        {"tall everywhere", highEverywhere},
        {"rising to the right", rising},
        {"at the levels", {42350, 102300, 155950, 42350, 102300}},
        {"one slot", {278450}},
        {"stacked to the top level", rising, std::vector<double>(46, 60000)},
        {"stacked in one slot", {150000}, {128450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData d = Sample();
        d.Series = {{"Taxable income", ChartSeriesKind::Bars, c.bars}};
        if (!c.stacked.empty()) {
            // The last number is the index of the series to stand on, here the first; -1 in
            // SeriesStackedOn means none.
            d.Series.push_back({"On top", ChartSeriesKind::Bars, c.stacked, -1, 0});
        }
        d.Levels = {{42350, "top of 15 %"},
                    {102300, "top of 28 %"},
                    {155950, "top of 31 %"},
                    {278450, "top of 36 %"}};
        chart.SetData(d);
        // The layout must have settled before rectangles are read, or they could belong to the
        // previous case.
        QApplication::processEvents();
        const std::vector<ChartRect> labels = chart.LevelLabelRects();
        const std::vector<ChartRect> bars = chart.BarRects();
        EXPECT_EQ(labels.size(), chart.DrawnLevels().size()) << "every drawn level is labelled";
        EXPECT_FALSE(bars.empty());
        const ChartRect plot = chart.PlotRect();
        const QRect view = chart.View()->rect();
        for (const ChartRect& label : labels) {
            for (const ChartRect& bar : bars) {
                EXPECT_FALSE(label.Intersects(bar))
                    << "label at " << label.Left << "," << label.Top << " over a bar at "
                    << bar.Left << "," << bar.Top << " " << bar.Width << "x" << bar.Height;
            }
            // Bars are drawn within the plot, so a label that starts at its right edge cannot meet
            // one, however tall.
            EXPECT_GE(label.Left, plot.Left + plot.Width) << "in the margin right of the plot";
            EXPECT_LE(label.Left + label.Width, view.width()) << "inside the view";
        }
        for (std::size_t k = 1; k < labels.size(); ++k) {
            EXPECT_FALSE(labels[k].Intersects(labels[k - 1])) << "labels apart";
        }
    }
}

TEST_F(ChartFixture, ADashedLineHasADashedLegendMarker) {
    chart.SetData(Sample());
    QApplication::processEvents();
    QChart* qt = chart.View()->chart();
    for (QAbstractSeries* s : qt->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        if (line == nullptr || (line->name() != "Balance" && line->name() != "Balance before")) {
            continue;
        }
        const QList<QLegendMarker*> markers = qt->legend()->markers(line);
        ASSERT_EQ(markers.size(), 1);
        EXPECT_EQ(markers[0]->shape(), QLegend::MarkerShapeFromSeries);
        const bool dashed = line->name() == "Balance before";
        // Both sides are truth values: the marker's pen must be solid for the plain line and
        // anything but solid for the dashed one.
        EXPECT_EQ(markers[0]->pen().style() == Qt::SolidLine, !dashed)
            << line->name().toStdString();
        EXPECT_EQ(markers[0]->pen().color(), line->pen().color());
    }
}

} // namespace

// A stacked series stands on its base's bars: the axis and the bars' rectangles reach the sum,
// and only a Bars series on an earlier Bars series that stands by itself is stacked.
TEST_F(ChartFixture, StackedBarsStandOnTheirBaseAndReachTheSum) {
    ChartData d = Sample();
    // Without this, the level at 42350 would be the first above the data and stretch the axis, and
    // the check below that it falls under 10000 could not hold.
    d.Levels.clear();
    d.Series = {{"Tax", ChartSeriesKind::Bars, {1000, 2000, 3000}},
                {"Other", ChartSeriesKind::Bars, {500, 500, 500}},
                {"Extra", ChartSeriesKind::Bars, {0, 0, 7000}, -1, 0},
                {"Line", ChartSeriesKind::Line, {1, 2, 3}, -1, 0},
                {"On a stack", ChartSeriesKind::Bars, {9, 9, 9}, -1, 2}};
    d.Series[2].Notes = {"", "", "7,000 then"};
    chart.SetData(d);
    QApplication::processEvents();
    ASSERT_EQ(chart.SeriesCount(), 5);
    EXPECT_EQ(chart.SeriesStackedOn(0), -1);
    EXPECT_EQ(chart.SeriesStackedOn(2), 0);
    EXPECT_EQ(chart.SeriesStackedOn(3), -1) << "a line stands by itself";
    EXPECT_EQ(chart.SeriesStackedOn(4), -1) << "nothing stacks on a stack";
    EXPECT_EQ(chart.SeriesKind(2), ChartSeriesKind::Bars);
    EXPECT_EQ(chart.SeriesValues(2), (std::vector<double>{0, 0, 7000}));
    EXPECT_GE(chart.YAxisMax(), 10000);
    const ChartRect plot = chart.PlotRect();
    const std::vector<ChartRect> bars = chart.BarRects();
    // Three slots give three rectangles although four series are bars: each rectangle stands for a
    // whole slot, as high as its tallest column.
    ASSERT_EQ(bars.size(), 3u);
    // In the last slot 3000 of Tax carries 7000 of Extra, so the column is 10000 high on the axis
    // scale; 1.5 pixels are allowed for rounding.
    EXPECT_NEAR(bars[2].Height, 10000 * plot.Height / chart.YAxisMax(), 1.5);
    EXPECT_EQ(chart.HoverText(2, 2), "Age 67, Extra: $7,000 (7,000 then)");

    // The values move without a rebuild; taking the stack away draws the bars as before.
    d.Series[2].Values = {0, 0, 1000};
    chart.SetData(d);
    EXPECT_EQ(chart.SeriesValues(2), (std::vector<double>{0, 0, 1000}));
    EXPECT_LT(chart.YAxisMax(), 10000);
    // Erasing from index 2 on leaves Tax and Other, neither of which names a base.
    d.Series.erase(d.Series.begin() + 2, d.Series.end());
    chart.SetData(d);
    EXPECT_EQ(chart.SeriesCount(), 2);
    EXPECT_EQ(chart.SeriesStackedOn(1), -1);
}
