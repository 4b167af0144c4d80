#pragma once

#include <functional>
#include <optional>

#include "model/comparison.h"
#include "model/plan_history.h"
#include "model/year_explanation.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/string_grid.h"

struct Plan;
struct Screens;
class TPlanChart;

// The Results Table screen: the year-by-year grid, the four buttons that raise or lower the IRA
// withdrawal of one year up to the last before required withdrawals (70 under the 1998 tables),
// the budget box and the Total Federal Tax with its arrow.
// Every change reruns the whole projection and rewrites every cell.
class TDisplayScreen : public TForm {
public:
    TDisplayScreen(TApplication& app, Plan& plan, const Screens& screens);

    void FormActivate() override;
    // Shows the table for the inputs of the Data Input screen: a new start, with nothing to undo.
    void ShowFromDataInput();

    void grdDisplayClick();
    void btn1000UpClick();
    void btn1000DownClick();
    void btnUp100Click();
    void btnDown100Click();
    void editMonthlyBudgetDblClick();
    void btnInputDataClick();
    void btnExitClick();
    // The Plan menu: the program's own search for the lowest total and clearing the early plans.
    void mnuFindMinimumClick();
    void mnuClearEarlyClick();
    // The budget box from the keyboard, as a double-click on the Monthly Budget box opens it.
    void mnuChangeBudgetClick();
    // The chart of the plan beside the table, and copying the table for a spreadsheet.
    void mnuShowChartClick();
    void mnuCopyTableClick();
    void grdDisplayCopy();
    // Closes the chart with the screen.
    void FormHide() override;
    // The chart window once it has been opened (it then follows every run while shown).
    TPlanChart* PlanChart() const { return chart_; }
    // Back to the plan and budget before the last change made here, and forward again.
    void mnuUndoClick();
    void mnuRedoClick();

    // Reruns the projection from the Plan and writes the grid, the three boxes and the arrow; on
    // a stop at the balance limit shows the limit message and leaves the boxes as they were.
    void UpdateDisplayScreen();

    TStringGrid grdDisplay;
    TLabel lblChangeBy1000;
    TLabel lblTaxTotal;
    TLabel lblDeductExempt;
    TLabel Label4;
    TEdit editDeductExempt;
    TLabel Label2;
    TButton btn1000Up;
    TButton btn1000Down;
    TLabel Label5;
    TLabel lbltotalUpDown;
    TEdit editTotalFedTax;
    TLabel Label1;
    TEdit editMonthlyBudget;
    TLabel Label3;
    TButton btnUp100;
    TButton btnDown100;
    TButton btnInputData;
    TButton btnExit;
    // The first age whose budget the savings cannot meet, empty while every year's is met.
    TLabel lblBudgetNotMet;
    // What the plan saves against no early withdrawals, below the buttons.
    TLabel lblSaving;
    TMemo memoDisplay;

private:
    // The row of the last adjustable age (70 under the 1998 tables), or the first data row when
    // no year is adjustable.
    int LastAdjustableRow() const;
    // The age of the current row when a person may plan its IRA withdrawal, else -1.
    int AdjustableAge() const;
    // With no year to plan, says why the first time a button is pressed for this first age.
    void ExplainNoAdjustableYear();
    void RaisePlan(float step);
    void AskBudget();
    void FindMinimum();
    void LowerPlan(float step);
    // The total's caption and spoken name: as designed under the 1998 tables, naming the law
    // under 2026 law.
    void ShowTaxLaw();
    // With FirstAge after the last year before required withdrawals no year can be planned:
    // says so and returns false.
    bool CanPlanEarlyYears();
    // UpdateDisplayScreen, telling whether the run completed.
    bool ShowRun();
    // Runs a change of the plan made on this screen and keeps it as one undo step when it
    // changed the planned withdrawals or the budget.
    void ChangePlan(const std::function<void()>& change);
    // Puts back a state of the undo history and runs the table again.
    void ShowState(const PlanState& state);
    void UpdateUndoItems();
    // Leaving for another screen hides the chart, which comes back with the table.
    void HideChartWhileAway();

    Plan& plan_;
    const Screens& screens_;
    bool activatedBefore_ = false;
    // The first age for which the buttons last said that no year can be planned.
    std::optional<int> toldNoAdjustableYear_;
    TPlanChart* chart_ = nullptr;
    // The plan of the last run and the same plan without early withdrawals, for the saving line
    // and the chart.
    ComparisonRun comparison_;
    // Runs of its own for what the next $1,000 of a year would cost, asked by the age cells.
    YearExplainer explainer_;
    bool chartAway_ = false;
    PlanHistory history_;
    bool changing_ = false;
};
