#pragma once

#include <functional>

#include "model/comparison.h"
#include "platform/chart.h"
#include "platform/form.h"
#include "platform/tab_bar.h"

struct Plan;

// The Plan Chart: a window beside the Results Table with three views of the plan it shows, each
// against the same plan without early IRA withdrawals. It stays open while the person works in
// the table, takes no activation from it and follows every run the table makes.
class TPlanChart : public TForm {
public:
    TPlanChart(TApplication& app, const Plan& plan);

    // The keyboard into the chart, on the view tabs, leaving the Results Table the active form.
    void TakeFocus();

    // Its Chart menu: back to the table (Ctrl+G), Undo and Redo of the table (Ctrl+Z, Ctrl+Y),
    // and Close (Esc, Ctrl+W), which hands the keyboard back to the table as well.
    void mnuBackToTableClick();
    void mnuChartUndoClick();
    void mnuChartRedoClick();
    void mnuCloseChartClick();
    // Undo and Redo are enabled as on the table.
    void SetUndoEnabled(bool undo, bool redo);
    // What the commands do on the table; set by the Results Table.
    std::function<void()> OnBack;
    std::function<void()> OnUndo;
    std::function<void()> OnRedo;

    void FormResize() override;

    // Draws the plan as the Results Table's last run left it, from runs made for that plan; a
    // run that stopped at the balance limit is said so in place of the years.
    void ShowPlan(const ComparisonRun& runs);

    void tabViewsChange();

    TTabBar tabViews;
    TChart chartIncome;
    TChart chartTax;
    TChart chartBalances;

private:
    const Plan& plan_;
};
