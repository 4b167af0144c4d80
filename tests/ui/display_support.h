#pragma once

// What the tests of the Results Table screen share: a plan set up as the Data Input screen
// leaves it, the screen on its own application with scripted boxes, a person's clicks, drags and
// keys, and the table a fresh run of the same plan writes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "model/amounts.h"
#include "model/arrow.h"
#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/results_row.h"
#include "model/tax_table.h"
#include "platform/application.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "ui/display_screen.h"
#include "ui/screens.h"

namespace display_test {

inline constexpr int IRAColumn = 11;
inline constexpr int Columns = 17;

// The inputs a person leaves on the Data Input screen; the defaults are the worked example
// (MFJ, both 65 in 2000, 200000 Non-IRA, 500000 IRA, 5 percent, budget 5000).
struct Inputs {
    int CurrentYear = 2000;
    std::string Status = "MFJ";
    int BirthYr = 1935;
    int BirthYrSp = 1935;
    int RetAge = 65;
    float NonIRA = 200000;
    float IRA = 500000;
    double Growth = 0.05;
    float MonthlyBudget = 5000;
    float Pension = 0;
};

inline void SetUpPlan(Plan& plan, const Inputs& in) {
    LoadDefaults(plan, in.CurrentYear);
    plan.FilingStatus = in.Status;
    plan.BirthYr = static_cast<std::int16_t>(in.BirthYr);
    plan.BirthYrSp = static_cast<std::int16_t>(in.BirthYrSp);
    plan.RetAge = static_cast<std::int16_t>(in.RetAge);
    plan.NonIRA = in.NonIRA;
    plan.IRA = in.IRA;
    plan.GrowthRate = Real48(in.Growth);
    plan.MonthlyBudget = in.MonthlyBudget;
    plan.Pension = in.Pension;
    DeriveAges(plan);
    ActivateTaxTable(plan);
}

// The plan as the screen's activation leaves it: the corrected birth years and retirement age
// and the first age of the table.
inline void ExpectFirstAge(Plan& plan) {
    ActivateResults(plan);
}

using RowTexts = std::array<std::string, Columns>;

// What the screen must show after a run of plan: the rows of the years done and the three
// boxes (nullopt where the run leaves the box as it was).
struct ExpectedTable {
    RunEnd End = RunEnd::Completed;
    std::vector<RowTexts> Rows; // Rows[i] is grid row i + 2
    std::optional<std::string> Budget, DeductExempt, Total, Arrow;
};

inline ExpectedTable RunExpected(Plan& plan) {
    ExpectedTable t;
    // The columns of a row's amounts; the dividers 2, 5, 9 and 13 and column 16 stay empty.
    constexpr std::array<int, 11> amountColumns = {1, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15};
    t.End = RunProjection(plan, [&](int a) {
        const ResultsRow row = ReadResultsRow(plan, a);
        const auto amounts = RowAmounts(row);
        RowTexts r;
        r[0] = std::to_string(row.Age);
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            r[static_cast<std::size_t>(amountColumns[i])] = FormatAmount(amounts[i]);
        }
        t.Rows.push_back(r);
    });
    if (t.End == RunEnd::Completed) {
        t.Budget = FormatAmount(plan.MonthlyBudget);
        // With no year projected the deduction is that of the last year an earlier run did.
        if (!t.Rows.empty()) {
            t.DeductExempt = std::to_string(DeductionWithExemptions(plan));
        }
        t.Total = FormatAmount(plan.TotalFedTax);
        t.Arrow = ArrowCaption(plan.PrevTotalFedTax, plan.TotalFedTax);
    }
    return t;
}

// Every data cell of the grid and the boxes equal what a fresh run wrote into want.
inline void ExpectScreenShows(const TDisplayScreen& screen, const ExpectedTable& want,
                              const std::string& where = {}) {
    const TStringGrid& grid = screen.grdDisplay;
    ASSERT_EQ(grid.RowCount(), 2 + std::max<int>(1, static_cast<int>(want.Rows.size()))) << where;
    for (std::size_t i = 0; i < want.Rows.size(); ++i) {
        for (int col = 0; col < Columns; ++col) {
            ASSERT_EQ(grid.Cell(col, static_cast<int>(i) + 2), want.Rows[i][col])
                << where << " row " << i + 2 << " column " << col;
        }
    }
    if (want.Rows.empty()) {
        for (int col = 0; col < Columns; ++col) {
            ASSERT_EQ(grid.Cell(col, 2), "") << where << " column " << col;
        }
    }
    const std::pair<const TEdit*, const std::optional<std::string>*> boxes[] = {
        {&screen.editMonthlyBudget, &want.Budget},
        {&screen.editDeductExempt, &want.DeductExempt},
        {&screen.editTotalFedTax, &want.Total},
    };
    for (const auto& [edit, text] : boxes) {
        if (text->has_value()) {
            EXPECT_EQ(edit->Text(), **text) << where << " " << edit->Name();
        }
    }
}

// A plain window to switch to, so that showing the results again is a new activation.
class OtherForm : public TForm {
public:
    explicit OtherForm(TApplication& app)
        : TForm(app, "OtherForm", "Other", 300, 300, 200, 100, FontSpec{}) {}
};

// The Results Table screen alone, on an application of its own whose boxes are scripted.
class ScreenTest : public testing::Test {
protected:
    // The Plan first, so the screen goes before the Plan it refers to.
    Plan plan;
    Screens screens;
    TApplication app;
    ScriptedDialogs& dialogs = app.InstallDialogs(std::make_unique<ScriptedDialogs>());
    OtherForm& other = app.CreateForm<OtherForm>();
    TDisplayScreen& screen =
        *(screens.DisplayScreen = &app.CreateForm<TDisplayScreen>(plan, screens));
    TStringGrid& grid = screen.grdDisplay;

    // Sets up the plan and shows the screen, which activates it.
    void Open(const Inputs& in = {}) {
        SetUpPlan(plan, in);
        screen.Show();
    }
    // Leaves the screen and comes back: a new activation.
    void Reactivate() {
        other.Show();
        screen.Show();
    }

    template <class W = QWidget> W* Find(const char* name) const {
        W* widget = screen.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    std::string Cell(int col, int row) const { return grid.Cell(col, row); }
    int RowOfAge(int age) const { return age - plan.FirstAge + 2; }
    GridRange Current() const { return {grid.Col(), grid.Row(), grid.Col(), grid.Row()}; }
    std::string Text(const char* edit) const { return Find<QLineEdit>(edit)->text().toStdString(); }
    std::string Arrow() const { return screen.lbltotalUpDown.Caption(); }

    QWidget* Viewport() const { return grid.Table()->viewport(); }
    // Where a person would put the pointer on a cell, after scrolling it into view the way the
    // scroll bar does (without moving the current cell).
    QPoint PointAt(int col, int row) const {
        QTableWidget* table = grid.Table();
        table->scrollTo(table->model()->index(row - 2, col));
        const QRect cell = grid.CellRect(col, row) & Viewport()->rect();
        return cell.center();
    }
    void ClickCell(int col, int row) {
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, PointAt(col, row));
    }
    // A drag between two cells that are in view together; the pointer ends on the second.
    void Drag(int fromCol, int fromRow, int toCol, int toRow) {
        const QPoint to = PointAt(toCol, toRow);
        const QRect fromCell = grid.CellRect(fromCol, fromRow) & Viewport()->rect();
        ASSERT_FALSE(fromCell.isEmpty()) << "both ends of a drag must be in view";
        const QPoint from = fromCell.center();
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Viewport(), (from + to) / 2);
        QTest::mouseMove(Viewport(), to);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(grid.Table(), key, modifiers);
    }
    void Press(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    // Double-clicks the budget box and answers the input box (nullopt: Cancel).
    void AnswerBudget(std::optional<std::string> answer) {
        dialogs.QueueInput(std::move(answer));
        QLineEdit* edit = Find<QLineEdit>("editMonthlyBudget");
        QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->rect().center());
    }

    void ExpectShows(const ExpectedTable& want, const std::string& where = {}) const {
        ExpectScreenShows(screen, want, where);
    }
};

} // namespace display_test
