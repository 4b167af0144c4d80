#include "platform/string_grid.h"

#include <algorithm>
#include <optional>

#include <QBrush>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include "platform/form.h"
#include "platform/platform_error.h"

namespace {

// A data cell whose accessible name the grid's CellAccessibleName gives, asked only when a
// screen reader reads the cell, so writing cells costs nothing more.
class GridItem : public QTableWidgetItem {
public:
    GridItem(const QString& text, const TStringGrid& grid) : QTableWidgetItem(text), grid_(grid) {}

    QVariant data(int role) const override {
        if (role == Qt::AccessibleTextRole && grid_.CellAccessibleName && row() >= 0) {
            return QString::fromStdString(
                grid_.CellAccessibleName(column(), row() + TStringGrid::FixedRows));
        }
        if (role == Qt::ToolTipRole && grid_.CellToolTip && row() >= 0) {
            const std::string tip = grid_.CellToolTip(column(), row() + TStringGrid::FixedRows);
            return tip.empty() ? QVariant() : QVariant(QString::fromStdString(tip));
        }
        if (marked && role == Qt::FontRole) {
            QFont font = tableWidget()->font();
            font.setItalic(true);
            return font;
        }
        if (marked && role == Qt::ForegroundRole) {
            return QBrush(MarkedColor);
        }
        return QTableWidgetItem::data(role);
    }

    bool marked = false;

private:
    // Dark blue: apart from the black of the other cells, in print and for most colour vision.
    static constexpr QRgb MarkedColor = 0x0b3d91;
    const TStringGrid& grid_;
};

} // namespace

// Qt has no signal that matches the grid's click event, so the table reports the person's
// clicks and key moves to the grid itself.
class TStringGrid::GridTable : public QTableWidget {
public:
    explicit GridTable(QWidget* parent) : QTableWidget(parent) {}

    TStringGrid* grid = nullptr;
    // Where a Shift move extends the selection from: the cell of the last plain key move,
    // mouse press or program move.
    QPersistentModelIndex anchor;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressedOnCell_ =
            event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
        QTableWidget::mousePressEvent(event);
        if (pressedOnCell_ && !(event->modifiers() & Qt::ShiftModifier)) {
            anchor = currentIndex();
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QTableWidget::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton || !pressedOnCell_) {
            return;
        }
        pressedOnCell_ = false;
        // A drag ends on the cell under the pointer; make sure it is the current one.
        const QModelIndex under = indexAt(event->position().toPoint());
        if (under.isValid() && under != currentIndex()) {
            const QSignalBlocker block(this);
            selectionModel()->setCurrentIndex(under, QItemSelectionModel::NoUpdate);
        }
        grid->Clicked();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            // What is copied is the screen's choice, not Qt's current cell.
            event->accept();
            if (grid->OnCopy) {
                grid->Guarded(grid->OnCopy);
            }
            return;
        }
        const QModelIndex before = currentIndex();
        const std::optional<CursorAction> shiftMove = ShiftMove(*event);
        if (shiftMove && before.isValid()) {
            // Qt extends from its own anchor, which the program's moves cannot reset.
            const QModelIndex target = moveCursor(*shiftMove, event->modifiers());
            if (target.isValid() && target != before) {
                SelectFromAnchor(anchor.isValid() ? QModelIndex(anchor) : before, target);
            }
            event->accept();
        } else {
            QTableWidget::keyPressEvent(event);
            if (currentIndex() != before) {
                anchor = currentIndex();
            }
        }
        if (currentIndex() != before) {
            grid->Clicked();
        }
    }

private:
    static std::optional<CursorAction> ShiftMove(const QKeyEvent& event) {
        if (!(event.modifiers() & Qt::ShiftModifier)) {
            return std::nullopt;
        }
        switch (event.key()) {
        case Qt::Key_Up:
            return MoveUp;
        case Qt::Key_Down:
            return MoveDown;
        case Qt::Key_Left:
            return MoveLeft;
        case Qt::Key_Right:
            return MoveRight;
        case Qt::Key_PageUp:
            return MovePageUp;
        case Qt::Key_PageDown:
            return MovePageDown;
        case Qt::Key_Home:
            return MoveHome;
        case Qt::Key_End:
            return MoveEnd;
        default:
            return std::nullopt;
        }
    }

    void SelectFromAnchor(const QModelIndex& from, const QModelIndex& to) {
        const QModelIndex topLeft =
            model()->index(std::min(from.row(), to.row()), std::min(from.column(), to.column()));
        const QModelIndex bottomRight =
            model()->index(std::max(from.row(), to.row()), std::max(from.column(), to.column()));
        selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
        selectionModel()->select(QItemSelection(topLeft, bottomRight),
                                 QItemSelectionModel::ClearAndSelect);
        scrollTo(to);
    }

private:
    bool pressedOnCell_ = false;
};

TStringGrid::TStringGrid(TForm& form, const std::string& name, int colCount, int rowCount, int left,
                         int top, int width, int height, const std::optional<FontSpec>& font)
    : TControl(form, new GridTable(form.ClientArea()), name, left, top, width, height, font),
      table_(static_cast<GridTable*>(Widget())) {
    table_->grid = this;
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setShowGrid(true);
    table_->setWordWrap(false);
    // The one-pixel divider columns and the narrow figures must not turn into "...".
    table_->setTextElideMode(Qt::ElideNone);
    // Tab leaves the grid for the next control.
    table_->setTabKeyNavigation(false);
    table_->setCornerButtonEnabled(false);

    QHeaderView* rows = table_->verticalHeader();
    rows->setVisible(false);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(DefaultRowHeight + GridLineWidth);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    // The two fixed rows are the horizontal header: two lines per section, frozen in place.
    QHeaderView* header = table_->horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(DefaultColWidth + GridLineWidth);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setTextElideMode(Qt::ElideNone);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(FixedRows * (DefaultRowHeight + GridLineWidth));

    SetColCount(colCount);
    SetRowCount(rowCount);
    const QSignalBlocker block(table_);
    table_->setCurrentCell(0, 0, QItemSelectionModel::ClearAndSelect);
    table_->anchor = table_->currentIndex();
}

QTableWidget* TStringGrid::Table() const {
    return table_;
}

void TStringGrid::SetHorizontalScrolling(bool scrolling) {
    table_->setHorizontalScrollBarPolicy(scrolling ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
}

int TStringGrid::ColCount() const {
    return table_->columnCount();
}

void TStringGrid::SetColCount(int count) {
    if (count < 1) {
        throw PlatformError("Grid column count out of range");
    }
    const int old = table_->columnCount();
    table_->setColumnCount(count);
    header0_.resize(static_cast<std::size_t>(count));
    header1_.resize(static_cast<std::size_t>(count));
    for (int col = old; col < count; ++col) {
        auto* item = new QTableWidgetItem(QStringLiteral("\n"));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table_->setHorizontalHeaderItem(col, item);
    }
    if (col_ >= count) {
        col_ = count - 1;
    }
}

int TStringGrid::RowCount() const {
    return table_->rowCount() + FixedRows;
}

void TStringGrid::SetRowCount(int count) {
    if (count <= FixedRows) {
        throw PlatformError("Grid row count out of range");
    }
    if (count == RowCount()) {
        return;
    }
    const bool currentRemoved = Row() >= count;
    {
        const QSignalBlocker block(table_);
        table_->setRowCount(count - FixedRows);
    }
    if (currentRemoved || !table_->currentIndex().isValid()) {
        row_ = std::min(row_, count - 1);
        const QSignalBlocker block(table_);
        table_->setCurrentCell(row_ - FixedRows, col_, QItemSelectionModel::ClearAndSelect);
        table_->anchor = table_->currentIndex();
    }
}

void TStringGrid::CheckCol(int col) const {
    if (col < 0 || col >= ColCount()) {
        throw PlatformError("Grid index out of range");
    }
}

void TStringGrid::CheckCell(int col, int row) const {
    CheckCol(col);
    if (row < 0 || row >= RowCount()) {
        throw PlatformError("Grid index out of range");
    }
}

void TStringGrid::CheckDataRow(int row) const {
    if (row < FixedRows || row >= RowCount()) {
        throw PlatformError("Grid index out of range");
    }
}

int TStringGrid::ColWidth(int col) const {
    CheckCol(col);
    return table_->columnWidth(col) - GridLineWidth;
}

void TStringGrid::SetColWidth(int col, int width) {
    CheckCol(col);
    if (ColWidth(col) != width) {
        table_->setColumnWidth(col, width + GridLineWidth);
    }
}

std::string TStringGrid::Cell(int col, int row) const {
    CheckCell(col, row);
    if (row < FixedRows) {
        return (row == 0 ? header0_ : header1_)[static_cast<std::size_t>(col)];
    }
    const QTableWidgetItem* item = table_->item(row - FixedRows, col);
    return item ? item->text().toStdString() : std::string();
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
    CheckCell(col, row);
    if (row < FixedRows) {
        auto& stored = (row == 0 ? header0_ : header1_)[static_cast<std::size_t>(col)];
        if (stored != text) {
            stored = text;
            HeaderChanged(col);
        }
        return;
    }
    const QString value = QString::fromStdString(text);
    // Items are made once per cell; a rewrite of an unchanged text costs no repaint either.
    QTableWidgetItem* item = table_->item(row - FixedRows, col);
    if (item == nullptr) {
        item = new GridItem(value, *this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(row - FixedRows, col, item);
    } else if (item->text() != value) {
        item->setText(value);
    }
}

void TStringGrid::SetCellMarked(int col, int row, bool marked) {
    CheckCol(col);
    CheckDataRow(row);
    auto* item = static_cast<GridItem*>(table_->item(row - FixedRows, col));
    if (item == nullptr) {
        SetCell(col, row, std::string());
        item = static_cast<GridItem*>(table_->item(row - FixedRows, col));
    }
    if (item->marked != marked) {
        item->marked = marked;
        // Tells the view to draw the cell again with its new face.
        item->setData(Qt::UserRole, marked);
    }
}

bool TStringGrid::CellMarked(int col, int row) const {
    CheckCol(col);
    CheckDataRow(row);
    const auto* item = static_cast<const GridItem*>(table_->item(row - FixedRows, col));
    return item != nullptr && item->marked;
}

void TStringGrid::HeaderChanged(int col) {
    const auto index = static_cast<std::size_t>(col);
    table_->horizontalHeaderItem(col)->setText(
        QString::fromStdString(header0_[index] + "\n" + header1_[index]));
}

int TStringGrid::Col() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.column() : col_;
}

int TStringGrid::Row() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() + FixedRows : row_;
}

void TStringGrid::SetCol(int col) {
    CheckCol(col);
    if (col != Col()) {
        MoveTo(col, Row());
    }
}

void TStringGrid::SetRow(int row) {
    CheckDataRow(row);
    if (row != Row()) {
        MoveTo(Col(), row);
    }
}

void TStringGrid::MoveTo(int col, int row) {
    {
        const QSignalBlocker block(table_);
        table_->setCurrentCell(row - FixedRows, col, QItemSelectionModel::ClearAndSelect);
    }
    col_ = col;
    row_ = row;
    table_->anchor = table_->currentIndex();
    table_->scrollTo(table_->model()->index(row - FixedRows, col));
    if (OnClick) {
        OnClick();
    }
}

void TStringGrid::ScrollCurrentCellIntoView() {
    table_->scrollTo(table_->currentIndex());
}

void TStringGrid::Clicked() {
    if (OnClick) {
        Guarded(OnClick);
    }
}

std::vector<GridRange> TStringGrid::Selection() const {
    std::vector<GridRange> ranges;
    for (const QItemSelectionRange& range : table_->selectionModel()->selection()) {
        ranges.push_back(GridRange{range.left(), range.top() + FixedRows, range.right(),
                                   range.bottom() + FixedRows});
    }
    return ranges;
}

QRect TStringGrid::CellRect(int col, int row) const {
    CheckCol(col);
    CheckDataRow(row);
    return table_->visualRect(table_->model()->index(row - FixedRows, col));
}

void TStringGrid::CopyToClipboard(const std::vector<int>& cols, int firstRow, int lastRow,
                                  const std::string& before) const {
    for (int col : cols) {
        CheckCol(col);
    }
    CheckCell(0, firstRow);
    CheckCell(0, lastRow);
    std::vector<std::vector<std::string>> lines;
    for (int row = firstRow; row <= lastRow; ++row) {
        std::vector<std::string>& line = lines.emplace_back();
        for (int col : cols) {
            line.push_back(Cell(col, row));
        }
    }
    CopyCellsToClipboard(lines, before);
}

void TStringGrid::CopyCellsToClipboard(const std::vector<std::vector<std::string>>& lines,
                                       const std::string& before) {
    QString text = QString::fromStdString(before);
    for (const std::vector<std::string>& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) {
                text += QLatin1Char('\t');
            }
            QString cell = QString::fromStdString(line[i]);
            cell.replace(QLatin1Char('\t'), QLatin1Char(' '))
                .replace(QLatin1Char('\r'), QLatin1Char(' '))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
            text += cell.trimmed();
        }
        text += QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(text);
}
