#pragma once

#include <string>
#include <vector>

#include "platform/chart.h"

class QStackedWidget;

// What the chart control asks of its drawing. The drawing lives in the chart module
// (pelladon-chart.so, built from chart.cpp), which the control loads when the first chart is made;
// the module's PelladonMakeChartDrawing makes a drawing in the control's widget.
class TChart::Impl {
public:
    virtual ~Impl() = default;

    virtual void SetData(const ChartData& data) = 0;
    virtual const ChartData& Data() = 0;
    virtual int SeriesCount() = 0;
    virtual std::string SeriesName(int series) = 0;
    virtual ChartSeriesKind SeriesKind(int series) = 0;
    virtual std::vector<double> SeriesValues(int series) = 0;
    virtual int SeriesStackedOn(int series) = 0;
    virtual std::vector<ChartLevel> DrawnLevels() = 0;
    virtual std::vector<ChartRect> LevelLabelRects() = 0;
    virtual std::vector<ChartRect> BarRects() = 0;
    virtual ChartRect PlotRect() = 0;
    virtual std::vector<ChartSpan> DrawnSpans() = 0;
    virtual std::string Title() = 0;
    virtual std::string ShownNotice() = 0;
    virtual std::string Description() = 0;
    virtual double YAxisMax() = 0;
    virtual std::vector<std::string> XAxisLabels() = 0;
    virtual std::vector<std::string> YAxisLabels() = 0;
    virtual std::vector<std::string> LegendTexts() = 0;
    virtual std::string HoverText(int series, int slot) const = 0;
    virtual std::string LastHoverText() = 0;
    virtual QChartView* View() = 0;
};

// The one function the chart module exports.
extern "C" using MakeChartDrawing = TChart::Impl * (QStackedWidget * stack);
constexpr const char* MakeChartDrawingSymbol = "PelladonMakeChartDrawing";
