#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"

class QChartView;

// How a series is drawn. Bars of several series stand side by side in each slot, unless a series
// is stacked on another.
enum class ChartSeriesKind { Bars, Line, DashedLine };

// One series: a value for each slot of the x axis, from the chart's first x on.
struct ChartSeries {
    std::string Name; // the legend's text
    ChartSeriesKind Kind = ChartSeriesKind::Bars;
    std::vector<double> Values;
    // Series with the same colour index share a colour (a solid line and its dashed twin); -1
    // takes the next colour of the theme.
    int Color = -1;
    // A Bars series may stand on the bars of an earlier Bars series that stands by itself (its
    // index here): in each slot its bar starts at the top of that one's, and the axis reaches
    // their sum. -1 stands beside the others.
    int StackOn = -1;
    // Per slot, words the hover text adds after the value (" (…)"); none where empty or missing.
    std::vector<std::string> Notes{};
    // A stacked series or a line may leave the legend to a twin that names them both, or to a
    // line without values that stands in the legend for several (a key: "Dashed: ...").
    bool InLegend = true;
};

// A horizontal line across the plot with a label at its right end.
struct ChartLevel {
    double Value = 0;
    std::string Label;
    bool operator==(const ChartLevel&) const = default;
};

// The slots of the x values First..Last, shaded behind the series.
struct ChartSpan {
    int First = 0;
    int Last = 0;
    std::string Label; // in the legend; none when empty
    bool operator==(const ChartSpan&) const = default;
};

// A rectangle in the chart view's pixels.
struct ChartRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Intersects(const ChartRect& other) const {
        return Left < other.Left + other.Width && other.Left < Left + Width &&
               Top < other.Top + other.Height && other.Top < Top + Height;
    }
};

// Everything a chart shows. The x axis has one slot for each whole x from FirstX on, as many as
// the longest series has values; values are whole numbers shown with thousands separators.
struct ChartData {
    std::string Title;
    std::string XTitle; // also names the x in the hover text ("Age 67")
    int FirstX = 0;
    int XLabelStep = 5; // the x axis labels the x values divisible by this
    // A second line under the label of each slot's x ("2026" under "65"), one per slot from
    // FirstX on; none when empty.
    std::vector<std::string> XSubLabels;
    std::string ValuePrefix; // before every value shown ("$")
    std::vector<ChartSeries> Series;
    // The y axis reaches the lowest level at or above the largest value; levels above that one
    // are left out, so a far top does not flatten the series.
    std::vector<ChartLevel> Levels;
    std::vector<ChartSpan> Shaded;
    // When not empty the chart shows this text in place of the plot.
    std::string Notice;
    // For a screen reader: what the chart says, in words.
    std::string Description;
};

// A chart control on Qt Charts: bars, solid and dashed lines, labelled levels and shaded spans,
// with a legend. Hovering a bar or a point of a line shows its x and exact value as a tool tip.
// SetData redraws; when the series, levels and spans keep their kinds and sizes only the values
// move, and axes, labels and names are touched only when they change, which keeps a redraw after
// every change cheap. A hidden chart draws its last data when it shows, or when it is read back.
class TChart : public TControl {
public:
    TChart(TForm& form, const std::string& name, int left, int top, int width, int height);
    ~TChart() override;

    void SetData(const ChartData& data);
    const ChartData& Data() const;

    // What is drawn, read back from the chart itself.
    int SeriesCount() const;
    std::string SeriesName(int series) const;
    ChartSeriesKind SeriesKind(int series) const;
    std::vector<double> SeriesValues(int series) const;
    // The series a series is drawn stacked on, -1 for none.
    int SeriesStackedOn(int series) const;
    std::vector<ChartLevel> DrawnLevels() const;
    // Where the labels of the drawn levels lie (the visible ones), and the slots' bars: for each
    // slot with a bar above 0, the rectangle from the axis to its highest bar (stacked bars
    // counting to their tops) across the slot's width; both in the view's pixels as last laid out.
    std::vector<ChartRect> LevelLabelRects() const;
    std::vector<ChartRect> BarRects() const;
    // The rectangle of the plot, in the same pixels.
    ChartRect PlotRect() const;
    std::vector<ChartSpan> DrawnSpans() const;
    std::string Title() const;
    // The notice shown in place of the plot; empty while the plot is shown.
    std::string ShownNotice() const;
    std::string Description() const;
    double YAxisMax() const;
    std::vector<std::string> XAxisLabels() const;
    std::vector<std::string> YAxisLabels() const;
    // The legend's entries as drawn, in order, shortened where the legend had no room for them.
    std::vector<std::string> LegendTexts() const;

    // The tool tip of a bar or point (series, slot): "Age 67: $12,345" and the series' name.
    std::string HoverText(int series, int slot) const;
    // The last tool tip hovering showed; empty before the first.
    std::string LastHoverText() const;

    QChartView* View() const;

    // The drawing the control forwards to, made by the chart module (chart_drawing.h).
    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A whole number with a comma between each group of three digits: "1,234,567", "-834". The
// value is rounded to the nearest whole number first.
std::string ThousandsText(double value);
