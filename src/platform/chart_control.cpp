// The chart control: a widget of the form whose drawing the chart module makes, loaded the first
// time a chart is made (and then kept). The module is looked for only beside the program (the
// build) and in the program's own library folder (an install), never on a search path.
#include "platform/chart.h"

#include <filesystem>
#include <system_error>

#include <QLibrary>
#include <QStackedWidget>

#include "platform/chart_drawing.h"
#include "platform/form.h"
#include "platform/platform_error.h"
#include "platform/program_files.h"

namespace {

// Tries the two places in order, and the first regular file found decides the outcome. If that
// file does not load or lacks the symbol, a PlatformError ends the search and the second place is
// not tried. Only a missing file moves the loop on, and its path is kept in tried for the final
// message.
MakeChartDrawing* LoadChartModule() {
    std::string tried;
    for (const std::filesystem::path& file :
         {ExecutableFolder() / PLATFORM_CHART_MODULE_NAME,
          (ExecutableFolder() / PLATFORM_BIN_TO_CHART_MODULE).lexically_normal()}) {
        std::error_code ec;
        // With an error_code, a path that cannot be examined counts as absent instead of throwing
        // filesystem_error, so callers get the PlatformError below.
        if (!std::filesystem::is_regular_file(file, ec)) {
            tried += (tried.empty() ? "" : ", ") + file.string();
            continue;
        }
        // Never unloaded: drawings made by it live until the program ends.
        QLibrary module(QString::fromStdString(file.string()));
        // The QLibrary object going out of scope does not unload the module; only an explicit
        // unload() would. The function pointer returned below therefore stays valid.
        if (!module.load()) {
            throw PlatformError("The chart cannot be shown: " + module.errorString().toStdString());
        }
        // The cast checks nothing: resolve() finds the symbol by name only, so the module's
        // function must have exactly the signature of MakeChartDrawing.
        if (auto* make =
                reinterpret_cast<MakeChartDrawing*>(module.resolve(MakeChartDrawingSymbol))) {
            return make;
        }
        throw PlatformError("The chart cannot be shown: " + file.string() +
                            " is not the chart module");
    }
    throw PlatformError("The chart cannot be shown: no chart module at " + tried);
}

} // namespace

// The base constructor runs first and takes the new stack as the control's widget, already a child
// of the client area. Only then can the drawing be made inside it.
TChart::TChart(TForm& form, const std::string& name, int left, int top, int width, int height)
    : TControl(form, new QStackedWidget(form.ClientArea()), name, left, top, width, height,
               std::nullopt) {
    // Initialised once for all charts. If loading throws, the static stays uninitialised and the
    // next chart tries again, while the base destructor deletes the widget of the failed one.
    static MakeChartDrawing* const make = LoadChartModule();
    impl_.reset(make(static_cast<QStackedWidget*>(Widget())));
}

// Defined here because unique_ptr needs the complete Impl to delete it, and chart.h only declares
// it. The drawing is destroyed before ~TControl deletes the widget it draws in.
TChart::~TChart() = default;

void TChart::SetData(const ChartData& data) {
    impl_->SetData(data);
}

// This and the other const readers may call non-const functions of Impl, since a unique_ptr does
// not pass its constness on to the object it points to.
const ChartData& TChart::Data() const {
    return impl_->Data();
}

int TChart::SeriesCount() const {
    return impl_->SeriesCount();
}

std::string TChart::SeriesName(int series) const {
    return impl_->SeriesName(series);
}

ChartSeriesKind TChart::SeriesKind(int series) const {
    return impl_->SeriesKind(series);
}

std::vector<double> TChart::SeriesValues(int series) const {
    return impl_->SeriesValues(series);
}

int TChart::SeriesStackedOn(int series) const {
    return impl_->SeriesStackedOn(series);
}

std::vector<std::string> TChart::LegendTexts() const {
    return impl_->LegendTexts();
}

std::vector<ChartLevel> TChart::DrawnLevels() const {
    return impl_->DrawnLevels();
}

std::vector<ChartRect> TChart::LevelLabelRects() const {
    return impl_->LevelLabelRects();
}

std::vector<ChartRect> TChart::BarRects() const {
    return impl_->BarRects();
}

ChartRect TChart::PlotRect() const {
    return impl_->PlotRect();
}

std::vector<ChartSpan> TChart::DrawnSpans() const {
    return impl_->DrawnSpans();
}

std::string TChart::Title() const {
    return impl_->Title();
}

std::string TChart::ShownNotice() const {
    return impl_->ShownNotice();
}

std::string TChart::Description() const {
    return impl_->Description();
}

double TChart::YAxisMax() const {
    return impl_->YAxisMax();
}

std::vector<std::string> TChart::XAxisLabels() const {
    return impl_->XAxisLabels();
}

std::vector<std::string> TChart::YAxisLabels() const {
    return impl_->YAxisLabels();
}

std::string TChart::HoverText(int series, int slot) const {
    return impl_->HoverText(series, slot);
}

std::string TChart::LastHoverText() const {
    return impl_->LastHoverText();
}

QChartView* TChart::View() const {
    return impl_->View();
}
