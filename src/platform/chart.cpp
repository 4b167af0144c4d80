// The drawing of the chart control on Qt Charts, in a module of its own that the control loads
// when the first chart is made (chart_control.cpp): a program that never opens a chart never
// loads Qt Charts.
#include "platform/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedWidget>
#include <QTextDocument>
#include <QToolTip>

#include "platform/chart_drawing.h"

namespace {

// Up to this many changed values of a bar series are replaced one at a time.
constexpr int FewChangedValues = 2;

// Colours that stay apart on screen and in print; a series picks by index.
constexpr std::array<QRgb, 6> Palette = {0x1f6fb4, 0x2e9e44, 0xd9731a,
                                         0x7a4fbf, 0xb8323a, 0x5a5a5a};

// The index wraps round the palette: with six colours, index 6 gives the first again and 7 the
// second. It must not be negative, which Build sees to.
QColor SeriesColor(int index) {
    return QColor(Palette[static_cast<std::size_t>(index) % Palette.size()]);
}

// 1, 2 or 5 times a power of ten, so that about five steps reach top.
double NiceStep(double top) {
    // For a top of 730, raw is 146, magnitude 100 and norm 1.46; the factor becomes 2 and the step
    // 200, so four steps reach 800.
    const double raw = top / 5;
    // Written as a negation so that NaN ends here too. It also keeps zero and negative numbers
    // away from the logarithm, and no step is ever smaller than 1.
    if (!(raw > 1)) {
        return 1;
    }
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    const double factor = norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10;
    return factor * magnitude;
}

// Each change of a series' points or name repaints and may lay out the legend again: a redraw
// after a press changes only what moved.
void ReplacePoints(QXYSeries* series, const QList<QPointF>& points) {
    if (series->points() != points) {
        series->replace(points);
    }
}

void SetName(QAbstractSeries* series, const QString& name) {
    if (series->name() != name) {
        series->setName(name);
    }
}

// The legend has markers for a series only once the chart holds it, so this must be called after
// Attach.
void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) {
        marker->setVisible(false);
    }
}

// Whether a series stands on the bars of another: a Bars series on an earlier one that stands by
// itself. A series that names anything else stands beside the others.
int StackBase(const ChartData& data, std::size_t i) {
    // The order of the tests matters: base is used as an index only after StackOn is known to be
    // non-negative and base to lie before i. Stacks are two high at most: with series 1 on series
    // 0, a series 2 that names 1 gets -1 and stands beside them.
    const ChartSeries& s = data.Series[i];
    const auto base = static_cast<std::size_t>(s.StackOn);
    if (s.Kind != ChartSeriesKind::Bars || s.StackOn < 0 || base >= i ||
        data.Series[base].Kind != ChartSeriesKind::Bars || data.Series[base].StackOn >= 0) {
        return -1;
    }
    return s.StackOn;
}

// A slot past the end of the values, or one holding NaN or infinity, counts as 0, so the range and
// the stacked bars never see such a number.
double ValueAt(const ChartSeries& s, std::size_t k) {
    return k < s.Values.size() && std::isfinite(s.Values[k]) ? s.Values[k] : 0;
}

// The highest and lowest value drawn, a stacked bar counting to its top.
std::pair<double, double> ValueRange(const ChartData& data) {
    // Both ends start at 0, so the range includes the zero line even when all values lie on one
    // side of it. Without any values the result is {0, 0}.
    double top = 0;
    double bottom = 0;
    for (std::size_t i = 0; i < data.Series.size(); ++i) {
        const ChartSeries& s = data.Series[i];
        const int base = StackBase(data, i);
        for (std::size_t k = 0; k < s.Values.size(); ++k) {
            double v = ValueAt(s, k);
            // A bar of 20 standing on one of 30 counts as 50, because that is the height its top
            // reaches.
            if (base >= 0) {
                v += ValueAt(data.Series[static_cast<std::size_t>(base)], k);
            }
            top = std::max(top, v);
            bottom = std::min(bottom, v);
        }
    }
    return {top, bottom};
}

// Whether the category axis has exactly these labels, at these values, from below.
bool HasAxisLabels(QCategoryAxis* axis, const std::vector<std::pair<double, QString>>& labels,
                   double below) {
    // The doubles are compared exactly. That works because Apply derives the positions by the same
    // arithmetic each time, so an unchanged range gives identical numbers.
    const QStringList names = axis->categoriesLabels();
    if (axis->startValue() != below || names.size() != static_cast<qsizetype>(labels.size())) {
        return false;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QString& name = names[static_cast<qsizetype>(i)];
        if (name != labels[i].second || axis->endValue(name) != labels[i].first) {
            return false;
        }
    }
    return true;
}

// Replaces the labels of a category axis: one at each given value. A change of the labels lays
// the whole chart out again, so labels that stay as they are are left alone.
void SetAxisLabels(QCategoryAxis* axis, const std::vector<std::pair<double, QString>>& labels,
                   double below) {
    if (HasAxisLabels(axis, labels, below)) {
        return;
    }
    // categoriesLabels returns a list of its own, so removing categories while going through it
    // does not disturb the loop.
    for (const QString& label : axis->categoriesLabels()) {
        axis->remove(label);
    }
    // Labels sit on their category's end value; the first category starts below the range so the
    // lowest value gets its label too.
    axis->setStartValue(below);
    // The axis takes a category only if its end lies above the previous one, so labels must come
    // in rising order of value, as Apply builds them.
    for (const auto& [value, text] : labels) {
        axis->append(text, value);
    }
}

} // namespace

// Keeps one chart and changes it in place. SetData stores the new data and Flush draws it once the
// stack is visible or a reader asks. Draw then compares shapes: Build makes all series and items
// anew only when the shape differs, and Apply moves values, names and axes in either case. Stacked
// bars and level labels are plain graphics items which Qt Charts does not lay out, so they are
// placed again after each Apply and each change of the plot area.
class ChartDrawing final : public QObject, public TChart::Impl {
public:
    // What is drawn for one series of the data. Bars side by side have only set; a line has only
    // line; a stacked series has line, segments and values but no set. Other methods tell the
    // three apart by testing stackOn and set.
    struct SeriesItem {
        ChartSeriesKind kind = ChartSeriesKind::Bars;
        QBarSet* set = nullptr;
        QLineSeries* line = nullptr;
        // A stacked series: the series it stands on, its bar of each slot drawn by the chart
        // control over the plot, and its values; line is an empty series for its legend entry.
        int stackOn = -1;
        // One item per slot, at the slot's index. They are children of the chart but not part of a
        // Qt Charts series, so Clear deletes them itself.
        std::vector<QGraphicsRectItem*> segments;
        std::vector<double> values;
        bool inLegend = true;
    };
    // The line is a series of the chart, while box and text are graphics items. The text is a
    // child of the box, so hiding, moving or deleting the box takes the text along.
    struct LevelItem {
        QLineSeries* line;
        // The label on a light box in the margin right of the plot, where no bar reaches.
        QGraphicsRectItem* box;
        QGraphicsSimpleTextItem* text;
    };
    // The two lines are the top and bottom edges of the area. Build makes them its children, so
    // deleting the area deletes them as well.
    struct SpanItem {
        QAreaSeries* area;
        QLineSeries* upper;
        QLineSeries* lower;
    };

    // Has two pages, the chart view and the notice; Draw picks which of them shows.
    QStackedWidget* stack;
    QChart* chart;
    QChartView* view; // owns chart
    QLabel* notice;
    QCategoryAxis* xAxis;
    QCategoryAxis* yAxis;
    // The single series that holds the sets of all bars standing side by side, or null when there
    // are none. Bars in separate series would not share a slot.
    QBarSeries* bars = nullptr;
    // Runs parallel to the series of the drawn data: index i here is index i there. The hover
    // handlers and stackOn rely on it.
    std::vector<SeriesItem> series;
    std::vector<LevelItem> levels;
    std::vector<SpanItem> spans;
    // The levels in use, in rising order of value, parallel to the items in levels. Draw sets it
    // before Build and Apply, which both depend on it.
    std::vector<ChartLevel> drawnLevels;
    static constexpr int LabelPadding = 2;
    static constexpr int LabelGap = 4;
    static constexpr int DefaultRightMargin = 20;
    // Above the series Qt Charts draws, below its legend.
    static constexpr qreal StackZ = 4.5;
    // The latest data given. While pending is set it is ahead of what the chart shows.
    ChartData data;
    // The number of values in the longest series drawn; slot k is centred on x = k.
    int slotCount = 0;
    std::string lastHover;
    // Data set while the chart was hidden, drawn when it shows (or is read back): a hidden view
    // of several costs nothing at each press.
    bool pending = false;

    // Members are initialised in the order they are declared, not in the order written here, so
    // chart must stay declared before view and the axes, which take it as an argument.
    explicit ChartDrawing(QStackedWidget* widget)
        // A view made without a chart makes one of its own, which setChart would leave behind.
        : stack(widget), chart(new QChart()), view(new QChartView(chart, widget)),
          notice(new QLabel(widget)), xAxis(new QCategoryAxis(chart)),
          yAxis(new QCategoryAxis(chart)) {
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->setAlignment(Qt::AlignBottom);
        // The axes are added once and outlive every rebuild; Clear removes series only, and Attach
        // ties new ones to these same axes.
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        yAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        xAxis->setGridLineVisible(false);
        view->setRenderHint(QPainter::Antialiasing);
        view->setObjectName(QStringLiteral("chartView"));
        notice->setObjectName(QStringLiteral("chartNotice"));
        notice->setAlignment(Qt::AlignCenter);
        notice->setWordWrap(true);
        notice->setMargin(24);
        stack->addWidget(view);
        stack->addWidget(notice);
        stack->installEventFilter(this);
        // A resize or a new margin moves the plot without passing through Apply. Labels and
        // stacked bars would stay at their old pixels if they were not placed again here.
        QObject::connect(chart, &QChart::plotAreaChanged, this, [this] {
            PlaceLevelLabels();
            PlaceStacks();
        });
    }

    // The Show event is only observed: passing it on to the base class lets the stack handle it as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == stack && event->type() == QEvent::Show) {
            Flush();
        }
        return QObject::eventFilter(watched, event);
    }

    // Does nothing when the drawing is up to date, so the readers can call it freely. The flag is
    // cleared before Draw, so a nested call would not draw a second time.
    void Flush() {
        if (pending) {
            pending = false;
            Draw(data);
        }
    }

    // Whether data has the series, levels and spans that are drawn now, kind by kind and size by
    // size, so that only values need to move.
    bool SameShape(const ChartData& next, const std::vector<ChartLevel>& nextLevels,
                   int nextSlots) const {
        // Only the indexes both sides have are compared here; a different number of series is
        // caught just below. The stack base is worked out anew, since a changed kind or StackOn
        // elsewhere can alter it.
        for (std::size_t i = 0; i < series.size() && i < next.Series.size(); ++i) {
            if (StackBase(next, i) != series[i].stackOn ||
                next.Series[i].InLegend != series[i].inLegend) {
                return false;
            }
        }
        if (next.Series.size() != series.size() || nextLevels.size() != levels.size() ||
            next.Shaded.size() != spans.size() || nextSlots != slotCount) {
            return false;
        }
        for (std::size_t i = 0; i < series.size(); ++i) {
            // With five slots a series may have five values or none and keep its items; one with
            // three values forces a rebuild.
            const std::size_t size = next.Series[i].Values.size();
            if (next.Series[i].Kind != series[i].kind ||
                (size != 0 && static_cast<int>(size) != nextSlots)) {
                return false;
            }
        }
        return true;
    }

    void Clear() {
        // removeSeries hands the series back to the caller, so it has to be deleted here. Deleting
        // the bar series also deletes its sets, and with each series go the hover connections made
        // on it.
        for (QAbstractSeries* s : chart->series()) {
            chart->removeSeries(s);
            delete s;
        }
        // The object was deleted in the loop above. Build tests this pointer to decide whether a
        // new bar series is needed.
        bars = nullptr;
        for (const SeriesItem& item : series) {
            for (QGraphicsRectItem* segment : item.segments) {
                delete segment;
            }
        }
        series.clear();
        for (const LevelItem& level : levels) {
            delete level.box;
        }
        levels.clear();
        spans.clear();
    }

    // Makes the items for the given shape but leaves names, values and positions to Apply, which
    // must follow. The order in which series are attached decides what lies on top: shading, then
    // bars, then lines, then levels.
    void Build(const ChartData& next, std::size_t levelCount, int nextSlots) {
        Clear();
        // Shading first, so that it lies behind everything else.
        for (std::size_t k = 0; k < next.Shaded.size(); ++k) {
            auto* upper = new QLineSeries();
            auto* lower = new QLineSeries();
            auto* area = new QAreaSeries(upper, lower);
            upper->setParent(area);
            lower->setParent(area);
            area->setColor(QColor(255, 200, 80, 70));
            area->setBorderColor(Qt::transparent);
            Attach(area);
            spans.push_back(SpanItem{area, upper, lower});
        }
        int nextColor = 0;
        for (std::size_t i = 0; i < next.Series.size(); ++i) {
            const ChartSeries& s = next.Series[i];
            // nextColor advances for every series, also for one that names its colour. With
            // colours automatic, 4 and automatic, the three series get palette entries 0, 4 and 2.
            const QColor color = SeriesColor(s.Color >= 0 ? s.Color : nextColor);
            ++nextColor;
            SeriesItem item;
            item.kind = s.Kind;
            item.stackOn = StackBase(next, i);
            item.inLegend = s.InLegend;
            if (item.stackOn >= 0) {
                // Qt Charts cannot stack within bars that stand side by side: the control draws
                // these bars itself, over the plot and under the legend and the level labels.
                for (int k = 0; k < nextSlots; ++k) {
                    // One item is made for each slot, even where the series has no value, so later
                    // changes of value need no new items. They stay hidden until PlaceStacks gives
                    // them a rectangle.
                    auto* segment = new QGraphicsRectItem(chart);
                    segment->setBrush(color);
                    segment->setPen(QPen(color, 0));
                    segment->setZValue(StackZ);
                    segment->setVisible(false);
                    item.segments.push_back(segment);
                }
                // An empty series carries its legend entry, a box in its colour like the bars'.
                item.line = new QLineSeries();
                item.line->setPen(QPen(color));
                item.line->setColor(color);
            } else if (s.Kind == ChartSeriesKind::Bars) {
                // The first series of plain bars creates the shared bar series. Its handler
                // receives the set, from which BarHovered finds the series.
                if (bars == nullptr) {
                    bars = new QBarSeries();
                    bars->setBarWidth(0.8);
                    QObject::connect(
                        bars, &QBarSeries::hovered, bars,
                        [this](bool on, int index, QBarSet* set) { BarHovered(on, index, set); });
                }
                // The label stays empty until Apply sets it. Appending the set below passes it to
                // the bar series, which deletes it.
                item.set = new QBarSet(QString());
                item.set->setColor(color);
                item.set->setBorderColor(color);
                bars->append(item.set);
            } else {
                item.line = new QLineSeries();
                QPen pen(color);
                pen.setWidthF(2);
                if (s.Kind == ChartSeriesKind::DashedLine) {
                    // Dashes short enough that the legend's piece of the line shows two of them.
                    pen.setDashPattern({3, 2});
                }
                item.line->setPen(pen);
                // Markers would hide whether a line is dashed; hovering finds the points anyway.
                item.line->setPointsVisible(false);
                QLineSeries* line = item.line;
                // The index is captured by value and stays right as long as the line lives,
                // because a change in the number or kind of series replaces every line.
                QObject::connect(line, &QLineSeries::hovered, line,
                                 [this, i](const QPointF& point, bool on) {
                                     LineHovered(static_cast<int>(i), point, on);
                                 });
            }
            series.push_back(item);
        }
        // Attached only when all sets are in it, and ahead of the lines so that these are drawn
        // over the bars.
        if (bars != nullptr) {
            Attach(bars);
        }
        // Attaching comes first because the legend makes its markers when the series joins the
        // chart; shape, pen and visibility cannot be set earlier.
        for (const SeriesItem& item : series) {
            if (item.stackOn >= 0) {
                Attach(item.line);
                for (QLegendMarker* marker : chart->legend()->markers(item.line)) {
                    marker->setShape(QLegend::MarkerShapeRectangle);
                    marker->setBrush(item.line->color());
                    marker->setPen(QPen(item.line->color()));
                    marker->setVisible(item.inLegend);
                }
            } else if (item.line != nullptr) {
                Attach(item.line);
                // A line shows in the legend as a piece of itself, dashed when it is; bars and
                // spans keep their boxes.
                for (QLegendMarker* marker : chart->legend()->markers(item.line)) {
                    marker->setShape(QLegend::MarkerShapeFromSeries);
                    marker->setPen(item.line->pen());
                    marker->setVisible(item.inLegend);
                }
            }
        }
        for (std::size_t k = 0; k < levelCount; ++k) {
            auto* line = new QLineSeries();
            QPen pen(QColor(90, 90, 90));
            pen.setWidthF(1);
            pen.setStyle(Qt::DotLine);
            line->setPen(pen);
            // A child of the chart, so its position is in chart coordinates, the same that
            // mapToPosition gives in PlaceLevelLabels.
            auto* box = new QGraphicsRectItem(chart);
            box->setBrush(QColor(255, 255, 255, 235));
            box->setPen(QPen(QColor(170, 170, 170), 1));
            // Higher than StackZ, so a label stays readable where a stacked bar comes near it.
            box->setZValue(10);
            auto* text = new QGraphicsSimpleTextItem(box);
            text->setBrush(QColor(50, 50, 50));
            text->setFont(chart->font());
            Attach(line);
            HideFromLegend(chart, line);
            // k is the index in drawnLevels, not in the levels of the data, which may be more and
            // in another order.
            QObject::connect(line, &QLineSeries::hovered, line,
                             [this, k](const QPointF&, bool on) { LevelHovered(k, on); });
            levels.push_back(LevelItem{line, box, text});
        }
    }

    // The series has to belong to the chart before it can be attached to an axis, so addSeries
    // must come first.
    void Attach(QAbstractSeries* s) {
        chart->addSeries(s);
        s->attachAxis(xAxis);
        s->attachAxis(yAxis);
    }

    // Moves the existing items to the new values. It needs items of the right shape, and slotCount
    // and drawnLevels already set by Draw. Most setters are called only on a real change, because
    // Qt Charts repaints or lays out again otherwise.
    void Apply(const ChartData& next) {
        auto [top, bottom] = ValueRange(next);
        // The levels are sorted, so the last is the highest; looking at it alone is enough to keep
        // all of them inside the range.
        if (!drawnLevels.empty()) {
            top = std::max(top, drawnLevels.back().Value);
        }
        // Without this, data that is all zero would give an axis of no height. It gets the range 0
        // to 1 before rounding instead.
        if (!(top > bottom)) {
            top = bottom + 1;
        }
        const double step = NiceStep(top - bottom);
        // Both ends are rounded outwards to whole steps. With a lowest value of -50, a highest of
        // 730 and a step of 200, the axis begins at -200. Values from 0 to 790 plus 4 percent make
        // 821.6, so that axis ends at 1000 and not at 800.
        const double yMin = std::floor(bottom / step) * step;
        // Room above the highest value for a level's label.
        const double yMax = std::ceil((top + (top - yMin) * 0.04) / step) * step;
        // Half a slot is left on either side so the outer bars fit: 12 slots run from -0.5 to
        // 11.5. With no slots the axis still has the width of one.
        const double left = -0.5;
        const double right = std::max(slotCount, 1) - 0.5;

        for (std::size_t i = 0; i < series.size(); ++i) {
            const ChartSeries& s = next.Series[i];
            SeriesItem& item = series[i];
            if (item.stackOn >= 0) {
                SetName(item.line, QString::fromStdString(s.Name));
                // The values are filled up with zeros to the number of slots, so each segment has
                // one at its own index.
                item.values.assign(static_cast<std::size_t>(slotCount), 0);
                for (std::size_t k = 0; k < item.values.size(); ++k) {
                    item.values[k] = ValueAt(s, k);
                }
            } else if (item.set != nullptr) {
                if (const QString name = QString::fromStdString(s.Name);
                    item.set->label() != name) {
                    item.set->setLabel(name);
                }
                // Each changed value lays the series out again: a few are replaced one by one,
                // more (a press changes every later year) in one exchange of the whole set.
                int changed = item.set->count() == static_cast<int>(s.Values.size()) ? 0 : -1;
                // A count of -1 means that the lengths differ, which skips the comparison and
                // leads to the full exchange. Otherwise changed counts the differing values: two
                // are replaced singly, three exchange the whole set.
                for (int k = 0; changed >= 0 && k < item.set->count(); ++k) {
                    changed += item.set->at(k) != s.Values[static_cast<std::size_t>(k)] ? 1 : 0;
                }
                if (changed < 0 || changed > FewChangedValues) {
                    item.set->remove(0, item.set->count());
                    QList<qreal> values(s.Values.begin(), s.Values.end());
                    item.set->append(values);
                } else if (changed > 0) {
                    for (int k = 0; k < item.set->count(); ++k) {
                        if (item.set->at(k) != s.Values[static_cast<std::size_t>(k)]) {
                            item.set->replace(k, s.Values[static_cast<std::size_t>(k)]);
                        }
                    }
                }
            } else {
                SetName(item.line, QString::fromStdString(s.Name));
                QList<QPointF> points;
                points.reserve(static_cast<qsizetype>(s.Values.size()));
                // The x of a point is its slot index, which lets LineHovered turn a position back
                // into a slot by rounding.
                for (std::size_t k = 0; k < s.Values.size(); ++k) {
                    points.append(QPointF(double(k), s.Values[k]));
                }
                ReplacePoints(item.line, points);
            }
        }
        // levels and drawnLevels have the same length at this point, by SameShape or by Build.
        // Each line gets two points at one height, across the full width of the axis.
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const ChartLevel& level = drawnLevels[k];
            ReplacePoints(levels[k].line,
                          {QPointF(left, level.Value), QPointF(right, level.Value)});
            SetName(levels[k].line, QString::fromStdString(level.Label));
            if (const QString label = QString::fromStdString(level.Label);
                levels[k].text->text() != label) {
                levels[k].text->setText(label);
            }
        }
        for (std::size_t k = 0; k < spans.size(); ++k) {
            const ChartSpan& span = next.Shaded[k];
            // The span is cut to the slots on the axis. With FirstX 2020 and 10 slots, a span from
            // 2018 to 2023 gives slots 0 to 3 and is shaded from -0.5 to 3.5, so the bars at both
            // ends are covered in full.
            const int from = std::max(span.First - next.FirstX, 0);
            const int to = std::min(span.Last - next.FirstX, slotCount - 1);
            double x0 = from - 0.5;
            double x1 = to + 0.5;
            if (from > to) {
                x0 = x1 = left; // nothing of the span lies on the axis
            }
            // The shading takes the full height of the axis, so it has to be moved whenever the
            // range changes. A span off the axis gets zero width, by which DrawnSpans knows to
            // leave it out.
            ReplacePoints(spans[k].upper, {QPointF(x0, yMax), QPointF(x1, yMax)});
            ReplacePoints(spans[k].lower, {QPointF(x0, yMin), QPointF(x1, yMin)});
            SetName(spans[k].area, QString::fromStdString(span.Label));
            // The legend names only what is drawn.
            for (QLegendMarker* marker : chart->legend()->markers(spans[k].area)) {
                marker->setVisible(!span.Label.empty() && from <= to);
            }
        }

        if (xAxis->min() != left || xAxis->max() != right) {
            xAxis->setRange(left, right);
        }
        std::vector<std::pair<double, QString>> xLabels;
        // At least 1, since the remainder below would otherwise divide by zero. Labels fall on
        // multiples of the step and not on every n-th slot: with FirstX 2023 and step 5 the first
        // stands at slot 2, for 2025.
        const int labelStep = std::max(next.XLabelStep, 1);
        for (int k = 0; k < slotCount; ++k) {
            const int x = next.FirstX + k;
            if (x % labelStep == 0) {
                QString text = QString::number(x);
                // Axis labels are rich text: a line break is a tag.
                if (static_cast<std::size_t>(k) < next.XSubLabels.size()) {
                    // The sublabel is escaped so that a "<" or "&" in it shows as itself and is
                    // not read as markup like the line break before it.
                    text += QStringLiteral("<br>") +
                            QString::fromStdString(next.XSubLabels[static_cast<std::size_t>(k)])
                                .toHtmlEscaped();
                }
                xLabels.emplace_back(double(k), text);
            }
        }
        SetAxisLabels(xAxis, xLabels, left - 1);
        if (const QString title = QString::fromStdString(next.XTitle);
            xAxis->titleText() != title) {
            xAxis->setTitleText(title);
        }

        if (yAxis->min() != yMin || yAxis->max() != yMax) {
            yAxis->setRange(yMin, yMax);
        }
        std::vector<std::pair<double, QString>> yLabels;
        // The extra half step absorbs rounding from the repeated addition, so the label at yMax is
        // not lost. For 0 to 800 in steps of 200 the loop runs while v is at most 900 and ends
        // after 800.
        for (double v = yMin; v <= yMax + step / 2; v += step) {
            yLabels.emplace_back(v, QString::fromStdString(next.ValuePrefix + ThousandsText(v)));
        }
        SetAxisLabels(yAxis, yLabels, yMin - step);
        // The margin depends on the label texts set above and can move the plot, so it comes
        // before the placing. The two placing calls are needed even though plotAreaChanged makes
        // them too, because values can change while the plot area stays the same.
        FitLevelMargin();
        PlaceLevelLabels();
        PlaceStacks();
    }

    // Each stacked bar on its base's bar, where Qt Charts places that one: bars side by side
    // share 0.8 of the slot equally, in the order of their series.
    void PlaceStacks() {
        // A stacked series needs a base among the plain bars, so without those there is nothing to
        // place.
        if (bars == nullptr) {
            return;
        }
        const QList<QBarSet*> sets = bars->barSets();
        // With two sets a bar is 0.4 wide. In slot 3 the second one, place 1, then runs from 3 -
        // 0.4 + 0.4 = 3.0 to 3.4.
        const double share = bars->barWidth() / std::max<qsizetype>(sets.size(), 1);
        for (std::size_t i = 0; i < series.size(); ++i) {
            SeriesItem& item = series[i];
            if (item.stackOn < 0) {
                continue;
            }
            // Not null: StackBase accepts only a Bars series that names no base itself, and Build
            // gives such a series a set.
            QBarSet* base = series[static_cast<std::size_t>(item.stackOn)].set;
            const auto place = static_cast<double>(sets.indexOf(base));
            for (std::size_t k = 0; k < item.segments.size(); ++k) {
                QGraphicsRectItem* segment = item.segments[k];
                const double value = k < item.values.size() ? item.values[k] : 0;
                // The segment begins at the top of its base: 20 on a base of 30 is drawn from 30
                // to 50. A base with no value in this slot counts as 0.
                const double from = static_cast<int>(k) < base->count() ? base->at(int(k)) : 0;
                if (!(value > 0)) {
                    segment->setVisible(false);
                    continue;
                }
                const double x0 = double(k) - bars->barWidth() / 2 + place * share;
                // The two corners are mapped through the bar series into chart coordinates. Since
                // the segments are children of the chart, the result can be used as their
                // rectangle directly.
                const QPointF a = chart->mapToPosition(QPointF(x0, from + value), bars);
                const QPointF b = chart->mapToPosition(QPointF(x0 + share, from), bars);
                const QRectF rect = QRectF(a, b).normalized();
                if (segment->rect() != rect) {
                    segment->setRect(rect);
                }
                // The hovered signal of the bar series does not cover these items, so each carries
                // its text as an ordinary tooltip. Showing it does not change lastHover.
                const QString tip = QString::fromStdString(HoverText(int(i), int(k)));
                if (segment->toolTip() != tip) {
                    segment->setToolTip(tip);
                }
                segment->setVisible(true);
            }
        }
    }

    // The right margin holds the widest level label; changed only when that width changes.
    void FitLevelMargin() {
        qreal widest = 0;
        for (const LevelItem& level : levels) {
            widest = std::max(widest, level.text->boundingRect().width());
        }
        QMargins margins = chart->margins();
        // A widest text of 61.3 gives 62 + 4 for the padding + 4 for the gap + 4 spare = 74
        // pixels.
        const int right =
            widest > 0 ? static_cast<int>(std::ceil(widest)) + 2 * LabelPadding + LabelGap + 4
                       : DefaultRightMargin;
        if (margins.right() != right) {
            margins.setRight(right);
            chart->setMargins(margins);
        }
    }

    // Each level's label at its height just right of the plot; labels that would overlap are
    // moved apart, the lower one down.
    void PlaceLevelLabels() {
        const QRectF plot = chart->plotArea();
        qreal lowestTop = -1e9;
        // From the highest level (smallest y) down.
        for (std::size_t n = levels.size(); n-- > 0;) {
            const LevelItem& level = levels[n];
            const QRectF textRect = level.text->boundingRect();
            const qreal height = textRect.height() + 2 * LabelPadding;
            const qreal width = textRect.width() + 2 * LabelPadding;
            // Only the height is used, so any x would do.
            const qreal y = chart->mapToPosition(QPointF(0, drawnLevels[n].Value), level.line).y();
            qreal top = std::max(y - height / 2, lowestTop);
            lowestTop = top + height + 1;
            level.box->setRect(0, 0, width, height);
            level.box->setPos(plot.right() + LabelGap, top);
            level.text->setPos(LabelPadding, LabelPadding);
            // The label shows only while the level itself lies within the plot, with one pixel to
            // spare for rounding. The test uses the level's height, not the place to which its
            // label was moved.
            level.box->setVisible(y >= plot.top() - 1 && y <= plot.bottom() + 1);
        }
    }

    // Several calls while the chart is hidden cost one drawing, of the last data given. The
    // accessible name is the exception and is set at once.
    void SetData(const ChartData& next) override {
        data = next;
        // The view takes the focus: a screen reader names it after what it shows.
        const QString title = QString::fromStdString(next.Title);
        if (view->accessibleName() != title) {
            view->setAccessibleName(title);
        }
        pending = true;
        if (stack->isVisible()) {
            Flush();
        }
    }

    void Draw(const ChartData& next) {
        int nextSlots = 0;
        for (const ChartSeries& s : next.Series) {
            nextSlots = std::max(nextSlots, static_cast<int>(s.Values.size()));
        }
        const std::vector<ChartLevel> nextLevels = LevelsDrawn(next);
        // The comparison is made against the old slotCount and items, so it must come before the
        // assignments below.
        const bool rebuild = !SameShape(next, nextLevels, nextSlots);
        drawnLevels = nextLevels;
        slotCount = nextSlots;
        if (rebuild) {
            Build(next, nextLevels.size(), nextSlots);
        }
        Apply(next);
        if (const QString title = QString::fromStdString(next.Title); chart->title() != title) {
            chart->setTitle(title);
        }
        const QString description = QString::fromStdString(next.Description);
        // Stack and view both get the description, as a screen reader may land on either of them.
        stack->setAccessibleDescription(description);
        view->setAccessibleDescription(description);
        notice->setText(QString::fromStdString(next.Notice));
        // Any notice text hides the chart behind the notice page. The chart is updated all the
        // same, so it is current when the notice goes.
        stack->setCurrentWidget(next.Notice.empty() ? static_cast<QWidget*>(view) : notice);
    }

    // Keeps the levels below the highest value plus the first that reaches it. With values up to
    // 730 and levels at 500, 1000 and 2000, the last is dropped, so a far level does not squash
    // the bars. Levels of equal value keep their given order.
    static std::vector<ChartLevel> LevelsDrawn(const ChartData& next) {
        const double top = ValueRange(next).first;
        std::vector<ChartLevel> sorted = next.Levels;
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const ChartLevel& a, const ChartLevel& b) { return a.Value < b.Value; });
        std::vector<ChartLevel> drawn;
        for (const ChartLevel& level : sorted) {
            drawn.push_back(level);
            if (level.Value >= top) {
                break;
            }
        }
        return drawn;
    }

    // Builds text such as "Year 2023 (sub), Name: value (note)" for XTitle "Year", FirstX 2020 and
    // slot 3; the parts in brackets appear only when there is text or an entry for them. It reads
    // data and not the drawn items, and at throws for an index outside the series or its values.
    std::string HoverText(int index, int slot) const override {
        const ChartSeries& s = data.Series.at(static_cast<std::size_t>(index));
        const double value = s.Values.at(static_cast<std::size_t>(slot));
        std::string text = data.XTitle.empty() ? std::string() : data.XTitle + " ";
        text += std::to_string(data.FirstX + slot);
        if (static_cast<std::size_t>(slot) < data.XSubLabels.size()) {
            text += " (" + data.XSubLabels[static_cast<std::size_t>(slot)] + ")";
        }
        text += ", " + s.Name + ": " + data.ValuePrefix + ThousandsText(value);
        if (static_cast<std::size_t>(slot) < s.Notes.size() &&
            !s.Notes[static_cast<std::size_t>(slot)].empty()) {
            text += " (" + s.Notes[static_cast<std::size_t>(slot)] + ")";
        }
        return text;
    }

    void ShowTip(const std::string& text) {
        lastHover = text;
        QToolTip::showText(QCursor::pos(), QString::fromStdString(text), view);
    }

    void BarHovered(bool on, int index, QBarSet* set) {
        if (!on) {
            QToolTip::hideText();
            return;
        }
        // The position of a set within bars is not its series index when lines or stacked series
        // stand between, so the set is looked up by its pointer.
        for (std::size_t i = 0; i < series.size(); ++i) {
            if (series[i].set == set) {
                ShowTip(HoverText(static_cast<int>(i), index));
            }
        }
    }

    void LineHovered(int index, const QPointF& point, bool on) {
        // The pointer may be anywhere along the line, so the nearest slot is named: x = 2.6 gives
        // slot 3. Leaving the line or falling outside the values hides the tip.
        const long slot = std::lround(point.x());
        if (!on || slot < 0 ||
            slot >= static_cast<long>(data.Series[static_cast<std::size_t>(index)].Values.size())) {
            QToolTip::hideText();
            return;
        }
        ShowTip(HoverText(index, static_cast<int>(slot)));
    }

    void LevelHovered(std::size_t k, bool on) {
        if (!on || k >= drawnLevels.size()) {
            QToolTip::hideText();
            return;
        }
        ShowTip(drawnLevels[k].Label + ": " + data.ValuePrefix +
                ThousandsText(drawnLevels[k].Value));
    }

    // What the control asks of its drawing (chart_drawing.h).
    int SeriesCount() override;
    std::string SeriesName(int series) override;
    ChartSeriesKind SeriesKind(int series) override;
    std::vector<double> SeriesValues(int series) override;
    int SeriesStackedOn(int series) override;
    std::vector<ChartLevel> DrawnLevels() override;
    std::vector<ChartRect> LevelLabelRects() override;
    std::vector<ChartRect> BarRects() override;
    ChartRect PlotRect() override;
    std::vector<ChartSpan> DrawnSpans() override;
    std::string Title() override;
    std::string ShownNotice() override;
    std::string Description() override;
    double YAxisMax() override;
    std::vector<std::string> XAxisLabels() override;
    std::vector<std::string> YAxisLabels() override;
    std::vector<std::string> LegendTexts() override;
    // Returns the data as given and draws nothing, unlike the readers that ask for drawn items.
    const ChartData& Data() override { return data; }
    std::string LastHoverText() override { return lastHover; }
    QChartView* View() override {
        Flush();
        return view;
    }
};

// This and the readers below call Flush first, so they report the latest data even while the chart
// is hidden. Their parameters and locals often share the name of a field, which is why fields are
// reached through this.
int ChartDrawing::SeriesCount() {
    Flush();
    return static_cast<int>(this->series.size());
}

std::string ChartDrawing::SeriesName(int series) {
    Flush();
    const SeriesItem& item = this->series.at(static_cast<std::size_t>(series));
    // Side-by-side bars keep their name in the set. A stacked series is named by the empty line
    // that stands for it in the legend.
    return (item.set != nullptr ? item.set->label() : item.line->name()).toStdString();
}

ChartSeriesKind ChartDrawing::SeriesKind(int series) {
    Flush();
    const SeriesItem& item = this->series.at(static_cast<std::size_t>(series));
    // Stacked series are tested for before the pen, because they too have a line, and its solid
    // pen would make them look like a Line.
    if (item.set != nullptr || item.stackOn >= 0) {
        return ChartSeriesKind::Bars;
    }
    return item.line->pen().style() == Qt::SolidLine ? ChartSeriesKind::Line
                                                     : ChartSeriesKind::DashedLine;
}

std::vector<double> ChartDrawing::SeriesValues(int series) {
    Flush();
    const SeriesItem& item = this->series.at(static_cast<std::size_t>(series));
    std::vector<double> values;
    // A stacked series returns one value per slot, with zeros where it had none. The others return
    // as many values as were given.
    if (item.stackOn >= 0) {
        values = item.values;
    } else if (item.set != nullptr) {
        for (int k = 0; k < item.set->count(); ++k) {
            values.push_back(item.set->at(k));
        }
    } else {
        for (const QPointF& p : item.line->points()) {
            values.push_back(p.y());
        }
    }
    return values;
}

int ChartDrawing::SeriesStackedOn(int series) {
    Flush();
    return this->series.at(static_cast<std::size_t>(series)).stackOn;
}

std::vector<ChartLevel> ChartDrawing::DrawnLevels() {
    Flush();
    std::vector<ChartLevel> levels;
    for (const LevelItem& item : this->levels) {
        // Height and label are taken from the drawn items, not from drawnLevels. Apply has given
        // each line its two points by now, so the first exists.
        levels.push_back(ChartLevel{item.line->at(0).y(), item.text->text().toStdString()});
    }
    return levels;
}

namespace {

ChartRect ToChartRect(const QRectF& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

} // namespace

std::vector<ChartRect> ChartDrawing::LevelLabelRects() {
    Flush();
    std::vector<ChartRect> rects;
    for (const LevelItem& item : this->levels) {
        // Hidden labels are left out, so an index here need not match one in DrawnLevels.
        if (item.box->isVisible()) {
            rects.push_back(ToChartRect(
                this->view->mapFromScene(item.box->sceneBoundingRect()).boundingRect()));
        }
    }
    return rects;
}

std::vector<ChartRect> ChartDrawing::BarRects() {
    Flush();
    std::vector<ChartRect> rects;
    if (this->bars == nullptr) {
        return rects;
    }
    QChart* chart = this->chart;
    // Gives one rectangle for each slot with a positive bar, not one for each bar. It spans the
    // whole width the bars share and reaches from zero to the highest top. With bars of 30 and 50,
    // and 25 stacked on the 30, that top is 55.
    for (int k = 0; k < this->slotCount; ++k) {
        double top = 0;
        for (const SeriesItem& item : this->series) {
            if (item.set != nullptr && k < item.set->count()) {
                top = std::max(top, item.set->at(k));
            } else if (item.stackOn >= 0 && static_cast<std::size_t>(k) < item.values.size()) {
                const QBarSet* base = this->series[static_cast<std::size_t>(item.stackOn)].set;
                top = std::max(top, base->at(k) + item.values[static_cast<std::size_t>(k)]);
            }
        }
        if (top <= 0) {
            continue;
        }
        const double half = this->bars->barWidth() / 2;
        // The point goes through three systems: from values to the chart, from the chart to the
        // scene, and from the scene to the pixels of the view.
        const QPointF a =
            chart->mapToScene(chart->mapToPosition(QPointF(k - half, top), this->bars));
        const QPointF b = chart->mapToScene(chart->mapToPosition(QPointF(k + half, 0), this->bars));
        rects.push_back(
            ToChartRect(this->view->mapFromScene(QRectF(a, b).normalized()).boundingRect()));
    }
    return rects;
}

ChartRect ChartDrawing::PlotRect() {
    Flush();
    QChart* chart = this->chart;
    return ToChartRect(this->view->mapFromScene(chart->mapToScene(chart->plotArea()).boundingRect())
                           .boundingRect());
}

std::vector<ChartSpan> ChartDrawing::DrawnSpans() {
    Flush();
    std::vector<ChartSpan> spans;
    for (const SpanItem& item : this->spans) {
        // Reverses the half-slot widening made in Apply: edges at -0.5 and 3.5 with FirstX 2020
        // give back 2020 and 2023. The span comes back as cut to the axis, not as it was given.
        const double x0 = item.upper->at(0).x();
        const double x1 = item.upper->at(1).x();
        if (x1 > x0) {
            spans.push_back(ChartSpan{static_cast<int>(std::lround(x0 + 0.5)) + this->data.FirstX,
                                      static_cast<int>(std::lround(x1 - 0.5)) + this->data.FirstX,
                                      item.area->name().toStdString()});
        }
    }
    return spans;
}

std::string ChartDrawing::Title() {
    Flush();
    return this->chart->title().toStdString();
}

std::string ChartDrawing::ShownNotice() {
    Flush();
    // The label keeps its text while its page is hidden, so the current page decides whether a
    // notice counts as shown.
    return this->stack->currentWidget() == this->notice ? this->notice->text().toStdString()
                                                        : std::string();
}

std::string ChartDrawing::Description() {
    Flush();
    return this->stack->accessibleDescription().toStdString();
}

double ChartDrawing::YAxisMax() {
    Flush();
    return this->yAxis->max();
}

std::vector<std::string> ChartDrawing::XAxisLabels() {
    Flush();
    std::vector<std::string> labels;
    for (const QString& label : this->xAxis->categoriesLabels()) {
        // The text is returned as the axis holds it, with the break tag and escaped characters of
        // a sublabel still in it.
        labels.push_back(label.toStdString());
    }
    return labels;
}

std::vector<std::string> ChartDrawing::YAxisLabels() {
    Flush();
    std::vector<std::string> labels;
    for (const QString& label : this->yAxis->categoriesLabels()) {
        labels.push_back(label.toStdString());
    }
    return labels;
}

// C linkage keeps the exported name unmangled, so it can be looked up by that name in the loaded
// module. The object is made without a parent, so deleting the stack does not delete it.
extern "C" TChart::Impl* PelladonMakeChartDrawing(QStackedWidget* stack) {
    return new ChartDrawing(stack);
}

std::vector<std::string> ChartDrawing::LegendTexts() {
    Flush();
    // The legend draws each entry's text in a text item of its own, shortened to the room the
    // legend has; read back in the legend's order, visible entries only.
    std::vector<std::pair<QPointF, std::string>> found;
    const QList<QGraphicsItem*> children = this->chart->legend()->childItems();
    std::vector<QGraphicsItem*> todo(children.begin(), children.end());
    while (!todo.empty()) {
        QGraphicsItem* item = todo.back();
        todo.pop_back();
        // Passing over a hidden item also passes over its children, which drops the whole entry of
        // a series kept out of the legend.
        if (!item->isVisible()) {
            continue;
        }
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            found.emplace_back(text->scenePos(), text->document()->toPlainText().toStdString());
        }
        for (QGraphicsItem* child : item->childItems()) {
            todo.push_back(child);
        }
    }
    // The walk does not follow the order on screen, so entries are sorted by row and then from
    // left to right, using scene positions that can be compared across different parents.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    std::vector<std::string> texts;
    for (auto& [pos, text] : found) {
        texts.push_back(std::move(text));
    }
    return texts;
}
