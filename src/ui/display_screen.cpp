#include "ui/display_screen.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "model/amounts.h"
#include "model/arrow.h"
#include "model/law.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/plan_options.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/results_row.h"
#include "model/search/find_minimum.h"
#include "platform/application.h"
#include "platform/busy_cursor.h"
#include "platform/conversions.h"
#include "ui/control_table.h"
#include "ui/data_input.h"
#include "ui/menu_table.h"
#include "ui/plan_chart.h"
#include "ui/results_grid.h"
#include "ui/results_spoken.h"
#include "ui/screens.h"
#include "ui/title_page.h"

namespace {

// The grid's face has a special name of its own, and underlines every cell.
constexpr ControlFont GridFont{"Times New Roman Special G1", 11, true, true};

// clang-format off
constexpr ControlRow kControls[] = {
    // name               caption or first text          left top  width height font      spoken
    {"grdDisplay",        "",                               0,   0, 625, 237, GridFont, "Results Table"},
    {"lblChangeBy1000",   " Change IRA Withdraw by:",     176, 240, 181,  19, Bold(16)},
    {"lblTaxTotal",       "Total Federal Tax ",           488, 240, 124,  19, Bold(16)},
    {"lblDeductExempt",   "Standard Deduction",             0, 256, 103,  13, Bold(11)},
    {"Label4",            "and Exemption(s)",               0, 272,  90,  13, Bold(11)},
    {"editDeductExempt",  "editDeductExempt",             112, 264,  41,  20, Bold(11), "Standard Deduction and Exemption(s)"},
    {"Label2",            "$1000",                        192, 272,  35,  15, Bold(13)},
    {"btn1000Up",         "Up",                           232, 264,  57,  25, Bold(16), "Raise the IRA withdrawal by $1000"},
    {"btn1000Down",       "Down",                         296, 264,  57,  25, Bold(16), "Lower the IRA withdrawal by $1000"},
    {"Label5",            "Your total went:",             360, 264,  85,  13, Bold(11)},
    {"lbltotalUpDown",    "/\\",                          392, 276,  12,  24, Bold(21)},
    {"editTotalFedTax",   "editTotalFedTax",              520, 264,  73,  30, Bold(19), "Total Federal Tax"},
    {"Label1",            "Monthly Budget",                 0, 296,  87,  15, Bold(13)},
    {"editMonthlyBudget", "editMonthlyBudget",            112, 296,  41,  20, Bold(11), "Monthly Budget"},
    {"Label3",            "$100",                         200, 304,  28,  15, Bold(13)},
    {"btnUp100",          "Up",                           232, 296,  57,  25, Bold(16), "Raise the IRA withdrawal by $100"},
    {"btnDown100",        "Down",                         296, 296,  57,  25, Bold(16), "Lower the IRA withdrawal by $100"},
    {"btnInputData",      "Input New Data",               440, 296, 121,  33, Bold(16)},
    {"btnExit",           "&Exit",                        568, 296,  49,  33, Bold(16)},
    {"lblBudgetNotMet",   "",                               0, 321, 435,  13, Bold(11)},
    {"lblSaving",         "",                               0, 334, 625,  18, Bold(13)},
    {"memoDisplay",       "",                               1,  36, 625, 295, Bold(16), "Help"},
};

constexpr MenuRow<TDisplayScreen> kMenu[] = {
    // action                 name                   caption                                 in drop-down      topic
    {MenuAction::DropDown,  "mnuDescription",      "&Data Description"},
    {MenuAction::Topic,     "mnuAgeData",          "&Age Data",                            "mnuDescription", "AGE"},
    {MenuAction::Topic,     "mnuInterest",         "&Interest",                            "mnuDescription", "INTEREST"},
    {MenuAction::Topic,     "mnuWithdrawals",      "&Withdrawals",                         "mnuDescription", "WITHDRAWALS"},
    {MenuAction::Topic,     "mnuBalances",         "&Balances",                            "mnuDescription", "BALANCES"},
    {MenuAction::Topic,     "mnuTaxableSocSec",    "&Taxable Social Security",             "mnuDescription", "TAXABLE SOCIAL SECURITY"},
    {MenuAction::Topic,     "mnuStdDeductions",    "&Standard Deductions and Exemptions",  "mnuDescription", "STANDARD DEDUCTIONS AND EXEMPTIONS"},
    {MenuAction::Topic,     "mnuTaxableIncome",    "&Taxable Income",                      "mnuDescription", "TAXABLE INCOME"},
    {MenuAction::Topic,     "mnuPWFedTax",         "&Present Worth of Federal Tax",        "mnuDescription", "PRESENT WORTH OF FEDERAL TAX PAYMENTS"},
    {MenuAction::Topic,     "mnuTotalFedTax",      "&Total Federal Tax",                   "mnuDescription", "TOTAL FEDERAL TAX"},
    {MenuAction::Topic,     "mnuChangeIRA",        "&Change IRA Withdrawal",               "",               "CHANGE IRA WITHDRAWAL PROCEDURE"},
    {MenuAction::Topic,     "mnuHints",            "&Hints",                               "",               "HINTS"},
    {MenuAction::DropDown,  "mnuPlan",             "&Plan"},
    {MenuAction::Command,   "mnuFindMinimum",      "&Find Minimum",                        "mnuPlan",        "", &TDisplayScreen::mnuFindMinimumClick},
    {MenuAction::Command,   "mnuClearEarly",       "&Clear Early Withdrawals",             "mnuPlan",        "", &TDisplayScreen::mnuClearEarlyClick},
    {MenuAction::Command,   "mnuChangeBudget",     "Change Monthly &Budget...",            "mnuPlan",        "", &TDisplayScreen::mnuChangeBudgetClick},
    {MenuAction::Separator, "",                    "",                                     "mnuPlan"},
    {MenuAction::Command,   "mnuUndo",             "&Undo",                                "mnuPlan",        "", &TDisplayScreen::mnuUndoClick, "Ctrl+Z"},
    {MenuAction::Command,   "mnuRedo",             "&Redo",                                "mnuPlan",        "", &TDisplayScreen::mnuRedoClick, "Ctrl+Y; Ctrl+Shift+Z"},
    {MenuAction::Separator, "",                    "",                                     "mnuPlan"},
    {MenuAction::Command,   "mnuShowChart",        "Show C&hart",                          "mnuPlan",        "", &TDisplayScreen::mnuShowChartClick, "Ctrl+G"},
    {MenuAction::Command,   "mnuCopyTable",        "Copy &Table",                          "mnuPlan",        "", &TDisplayScreen::mnuCopyTableClick},
    {MenuAction::Separator, "",                    "",                                     "mnuPlan"},
    {MenuAction::Topic,     "mnuAboutFindMinimum", "&About Find Minimum",                  "mnuPlan",        "ABOUT FIND MINIMUM"},
    {MenuAction::CloseHelp, "mnuCloseHelp",        "&Close Help"},
};
// clang-format on

consteval const ControlRow& Row(std::string_view name) {
    return RowOf(kControls, name);
}

constexpr std::string_view ResultsTableCaption = "Results Table";
// The smallest face a long caption of the total may take.
constexpr int SmallestCaptionPixels = 11;
// The smallest chart worth putting beside or below the table; with less room it takes the larger
// free strip.
constexpr int ChartMinWidth = 480;
constexpr int ChartMinHeight = 300;
// Said after Find Minimum where the plan's income passes Medicare's first tier uncounted.
constexpr const char* MedicareNotCountedNote =
    "\nThis plan's income passes Medicare's first income tier: Count Medicare Surcharges in the "
    "Tax Law menu of the Data Input screen adds the surcharges to the total.";
constexpr const char* NothingFoundMessage =
    "Find Minimum changed nothing: the plan's run stops at the program limits.";

} // namespace

TDisplayScreen::TDisplayScreen(TApplication& app, Plan& plan, const Screens& screens)
    : TForm(app, "DisplayScreen", std::string(ResultsTableCaption), 1, 54, 634, 380,
            FontSpec{"Times New Roman", 13, true, false}),
      grdDisplay(MakeControl<TStringGrid>(*this, Row("grdDisplay"), ResultsColumnCount,
                                          TStringGrid::FixedRows + 1)),
      lblChangeBy1000(MakeControl<TLabel>(*this, Row("lblChangeBy1000"))),
      lblTaxTotal(MakeControl<TLabel>(*this, Row("lblTaxTotal"))),
      lblDeductExempt(MakeControl<TLabel>(*this, Row("lblDeductExempt"))),
      Label4(MakeControl<TLabel>(*this, Row("Label4"))),
      editDeductExempt(MakeControl<TEdit>(*this, Row("editDeductExempt"))),
      Label2(MakeControl<TLabel>(*this, Row("Label2"))),
      btn1000Up(MakeControl<TButton>(*this, Row("btn1000Up"))),
      btn1000Down(MakeControl<TButton>(*this, Row("btn1000Down"))),
      Label5(MakeControl<TLabel>(*this, Row("Label5"))),
      lbltotalUpDown(MakeControl<TLabel>(*this, Row("lbltotalUpDown"))),
      editTotalFedTax(MakeControl<TEdit>(*this, Row("editTotalFedTax"))),
      Label1(MakeControl<TLabel>(*this, Row("Label1"))),
      editMonthlyBudget(MakeControl<TEdit>(*this, Row("editMonthlyBudget"))),
      Label3(MakeControl<TLabel>(*this, Row("Label3"))),
      btnUp100(MakeControl<TButton>(*this, Row("btnUp100"))),
      btnDown100(MakeControl<TButton>(*this, Row("btnDown100"))),
      btnInputData(MakeControl<TButton>(*this, Row("btnInputData"))),
      btnExit(MakeControl<TButton>(*this, Row("btnExit"))),
      lblBudgetNotMet(MakeControl<TLabel>(*this, Row("lblBudgetNotMet"))),
      lblSaving(MakeControl<TLabel>(*this, Row("lblSaving"))),
      memoDisplay(MakeControl<TMemo>(*this, Row("memoDisplay"))), plan_(plan), screens_(screens) {
    // Two buttons are captioned "Up" and two "Down": their rows say what each one does.
    ApplyRows(
        kControls,
        {&grdDisplay,       &lblChangeBy1000, &lblTaxTotal,  &lblDeductExempt,   &Label4,
         &editDeductExempt, &Label2,          &btn1000Up,    &btn1000Down,       &Label5,
         &lbltotalUpDown,   &editTotalFedTax, &Label1,       &editMonthlyBudget, &Label3,
         &btnUp100,         &btnDown100,      &btnInputData, &btnExit,           &lblBudgetNotMet,
         &lblSaving,        &memoDisplay});
    grdDisplay.OnClick = [this] { grdDisplayClick(); };
    grdDisplay.OnCopy = [this] { grdDisplayCopy(); };
    btn1000Up.OnClick = [this] { btn1000UpClick(); };
    btn1000Down.OnClick = [this] { btn1000DownClick(); };
    btnUp100.OnClick = [this] { btnUp100Click(); };
    btnDown100.OnClick = [this] { btnDown100Click(); };
    btnInputData.OnClick = [this] { btnInputDataClick(); };
    btnExit.OnClick = [this] { btnExitClick(); };

    // The three boxes only show; their rows make them read-only.
    for (TEdit* edit : {&editDeductExempt, &editTotalFedTax, &editMonthlyBudget}) {
        edit->SetTabStop(false);
    }
    editMonthlyBudget.OnDblClick = [this] { editMonthlyBudgetDblClick(); };
    // The keyboard's way into the budget box, beside the Plan menu's item.
    editMonthlyBudget.OnOpenKey = [this] { editMonthlyBudgetDblClick(); };

    // A cell is read with its age and column, not as a bare number.
    grdDisplay.CellAccessibleName = [this](int col, int row) {
        return ResultsCellName(grdDisplay, plan_, explainer_, col, row);
    };
    grdDisplay.CellToolTip = [this](int col, int row) {
        return ResultsCellTip(grdDisplay, plan_, explainer_, col, row);
    };
    lbltotalUpDown.SetAccessibleName(ArrowName(""));

    // The substitute face runs a little wider than the designed one; a caption that would be
    // cut gets the width it needs, from its designed left edge.
    for (TLabel* label : {&lblChangeBy1000, &lblTaxTotal, &lblDeductExempt, &Label4, &Label2,
                          &Label5, &lbltotalUpDown, &Label1, &Label3}) {
        label->FitCaptionWidth();
    }

    SetTabOrder({&btn1000Up, &btn1000Down, &btnUp100, &btnDown100, &btnInputData, &btnExit,
                 &grdDisplay, &memoDisplay});
    BuildMenu<TDisplayScreen>(MainMenu1, *this, memoDisplay, kMenu);
    UpdateUndoItems();
}

void TDisplayScreen::ShowTaxLaw() {
    const ControlRow& designed = Row("lblTaxTotal");
    lblTaxTotal.SetBounds(designed.Left, designed.Top, designed.Width, designed.Height);
    // Where a person reads the total, the table names the law it follows when the law has a name
    // for captions (the 1998 tables keep the designed caption).
    if (!LawOf(plan_).Name.empty()) {
        const std::string caption = TotalCaption(plan_);
        lblTaxTotal.SetCaption(caption);
        editTotalFedTax.SetAccessibleName(caption);
        // The longer caption keeps the designed right edge, clear of the grid's right side, and
        // takes a smaller face where it would reach the label on its left.
        const int right = designed.Left + designed.Width;
        const int clear = lblChangeBy1000.Left() + lblChangeBy1000.Width();
        for (int pixels = designed.Font.Height;; --pixels) {
            lblTaxTotal.SetFont(FontOf(Bold(pixels)));
            lblTaxTotal.SetBounds(designed.Left, designed.Top, designed.Width, designed.Height);
            lblTaxTotal.FitCaptionWidth();
            if (right - lblTaxTotal.Width() >= clear || pixels <= SmallestCaptionPixels) {
                break;
            }
        }
        lblTaxTotal.SetBounds(right - lblTaxTotal.Width(), designed.Top, lblTaxTotal.Width(),
                              designed.Height);
    } else {
        lblTaxTotal.SetFont(FontOf(designed.Font));
        lblTaxTotal.SetCaption(std::string(designed.Caption));
        editTotalFedTax.SetAccessibleName(std::string(Row("editTotalFedTax").AccessibleName));
        lblTaxTotal.FitCaptionWidth();
    }
    // The window's caption names the law and the options in force.
    const std::string options = OptionsInForce(plan_);
    SetCaption(options.empty() ? std::string(ResultsTableCaption)
                               : std::string(ResultsTableCaption) + ", " + options);
    // The deduction box says which year's deduction it shows, where the law names one.
    std::string deductionName(Row("editDeductExempt").AccessibleName);
    if (const int year = DeductionYear(plan_); year != 0) {
        deductionName = "Deduction of the first row, tax year " + std::to_string(year);
    }
    editDeductExempt.SetAccessibleName(deductionName);
}

int TDisplayScreen::LastAdjustableRow() const {
    if (!HasAdjustableYear(plan_)) {
        return TStringGrid::FixedRows;
    }
    return LastAdjustableAge(plan_) + TStringGrid::FixedRows - plan_.FirstAge;
}

int TDisplayScreen::AdjustableAge() const {
    const int age = plan_.FirstAge + grdDisplay.Row() - TStringGrid::FixedRows;
    return IsAdjustableAge(plan_, age) ? age : -1;
}

void TDisplayScreen::FormActivate() {
    SetUpResultsGrid(grdDisplay);

    ActivateResults(plan_);
    if (HasAdjustableYear(plan_)) {
        toldNoAdjustableYear_.reset();
    }

    // The moves below need the rows of the new first age.
    grdDisplay.SetRowCount(ResultsRowCount(plan_));
    grdDisplay.SetCol(IRAWithdrawColumn);
    grdDisplay.SetRow(LastAdjustableRow());
    // A move to where the cell already was scrolls nothing.
    grdDisplay.ScrollCurrentCellIntoView();

    if (!activatedBefore_) {
        activatedBefore_ = true;
        btn1000Up.SetFocus();
    }
    UpdateDisplayScreen();
    // Back from the screen the person left to: the chart again, with this run.
    if (chartAway_ && IsShown()) {
        chartAway_ = false;
        chart_->ShowPlan(comparison_);
        chart_->Show();
    }
}

void TDisplayScreen::grdDisplayClick() {
    // Each move below runs this handler again, nested; the nesting ends once nothing moves.
    const int lastRow = LastAdjustableRow();
    if (grdDisplay.Row() > lastRow) {
        grdDisplay.SetRow(lastRow);
    }
    if (grdDisplay.Col() > IRAWithdrawColumn) {
        // Back to the left edge, so the Age column is in view again.
        grdDisplay.SetCol(0);
    }
    grdDisplay.SetCol(IRAWithdrawColumn);
}

void TDisplayScreen::RaisePlan(float step) {
    const int age = AdjustableAge();
    if (age < 0) {
        ExplainNoAdjustableYear();
        return;
    }
    RaisePlannedWithdrawal(plan_, age, step);
    UpdateDisplayScreen();
}

void TDisplayScreen::LowerPlan(float step) {
    const int age = AdjustableAge();
    if (age < 0) {
        ExplainNoAdjustableYear();
        return;
    }
    LowerPlannedWithdrawal(plan_, age, step);
    UpdateDisplayScreen();
}

void TDisplayScreen::ExplainNoAdjustableYear() {
    // Once for each first age that leaves no year to plan; a press after that stays silent.
    if (HasAdjustableYear(plan_) || toldNoAdjustableYear_ == plan_.FirstAge) {
        return;
    }
    toldNoAdjustableYear_ = plan_.FirstAge;
    App().ShowMessage(NoAdjustableYearMessage(plan_));
}

void TDisplayScreen::btn1000UpClick() {
    ChangePlan([this] { RaisePlan(1000); });
}

void TDisplayScreen::btn1000DownClick() {
    ChangePlan([this] { LowerPlan(1000); });
}

void TDisplayScreen::btnUp100Click() {
    ChangePlan([this] { RaisePlan(100); });
}

void TDisplayScreen::btnDown100Click() {
    ChangePlan([this] { LowerPlan(100); });
}

void TDisplayScreen::editMonthlyBudgetDblClick() {
    ChangePlan([this] { AskBudget(); });
}

void TDisplayScreen::mnuChangeBudgetClick() {
    editMonthlyBudgetDblClick();
}

void TDisplayScreen::AskBudget() {
    const std::string answer =
        App().InputBox("Monthly Budget ", "Enter your total monthly budget need. ",
                       FormatAmount(plan_.MonthlyBudget));
    const BudgetBoxAnswer read = ApplyBudgetBox(plan_, answer);
    if (!read.Message.empty()) {
        App().ShowMessage(read.Message);
    }
    if (read.Rerun) {
        UpdateDisplayScreen();
    }
}

void TDisplayScreen::btnInputDataClick() {
    HideChartWhileAway();
    screens_.DataInput->Show();
}

void TDisplayScreen::btnExitClick() {
    HideChartWhileAway();
    screens_.TitlePage->Show();
}

void TDisplayScreen::HideChartWhileAway() {
    // The table stays open behind the other screen; its chart would show the last run over it.
    if (chart_ != nullptr && chart_->IsShown()) {
        chartAway_ = true;
        chart_->Hide();
    }
}

bool TDisplayScreen::CanPlanEarlyYears() {
    if (!HasAdjustableYear(plan_)) {
        App().ShowMessage(NoAdjustableYearMessage(plan_));
        return false;
    }
    return true;
}

void TDisplayScreen::mnuFindMinimumClick() {
    ChangePlan([this] { FindMinimum(); });
}

void TDisplayScreen::FindMinimum() {
    if (!CanPlanEarlyYears()) {
        return;
    }
    PlanSearch search;
    {
        // Thousands of runs: quick, but a person may see the pause.
        const TBusyCursor busy;
        search = FindMinimumPlan(plan_);
    }
    // Without a complete run of the starting plan nothing was searched or changed.
    if (!search.FoundTotal) {
        App().ShowMessage(NothingFoundMessage);
        return;
    }
    if (ShowRun()) {
        std::string outcome = FindMinimumOutcome(plan_, search);
        if (!CountsMedicare(plan_) && SurchargesWouldApply(plan_)) {
            outcome += MedicareNotCountedNote;
        }
        App().ShowMessage(outcome);
    }
}

void TDisplayScreen::mnuClearEarlyClick() {
    ChangePlan([this] {
        if (!CanPlanEarlyYears()) {
            return;
        }
        ClearEarlyWithdrawals(plan_);
        UpdateDisplayScreen();
    });
}

void TDisplayScreen::ShowFromDataInput() {
    history_.Reset();
    UpdateUndoItems();
    Show();
}

void TDisplayScreen::mnuUndoClick() {
    if (const std::optional<PlanState> state = history_.Undo(CurrentPlanState(plan_))) {
        ShowState(*state);
    }
}

void TDisplayScreen::mnuRedoClick() {
    if (const std::optional<PlanState> state = history_.Redo(CurrentPlanState(plan_))) {
        ShowState(*state);
    }
}

void TDisplayScreen::ShowState(const PlanState& state) {
    RestorePlanState(plan_, state);
    // The items are right before the run, which may stop with its message.
    UpdateUndoItems();
    UpdateDisplayScreen();
}

void TDisplayScreen::ChangePlan(const std::function<void()>& change) {
    // A change inside another (a handler calling a handler) is part of the outer step.
    if (changing_) {
        change();
        return;
    }
    const PlanState before = CurrentPlanState(plan_);
    changing_ = true;
    // A handler abandoned by an error keeps what it changed, and so does the history.
    const auto record = [&] {
        changing_ = false;
        history_.Record(before, CurrentPlanState(plan_));
        UpdateUndoItems();
    };
    try {
        change();
    } catch (...) {
        record();
        throw;
    }
    record();
}

void TDisplayScreen::UpdateUndoItems() {
    MainMenu1.SetEnabled("mnuUndo", history_.CanUndo());
    MainMenu1.SetEnabled("mnuRedo", history_.CanRedo());
    if (chart_ != nullptr) {
        chart_->SetUndoEnabled(history_.CanUndo(), history_.CanRedo());
    }
}

void TDisplayScreen::UpdateDisplayScreen() {
    ShowRun();
}

bool TDisplayScreen::ShowRun() {
    grdDisplay.SetRowCount(ResultsRowCount(plan_));
    SetUpExtraColumns(grdDisplay, plan_);
    if (ProjectedYears(plan_) == 0) {
        ClearResultsRow(grdDisplay, TStringGrid::FixedRows);
    }
    const RunEnd end =
        RunProjection(plan_, [this](int age) { WriteResultsRow(grdDisplay, plan_, age); });
    comparison_.Run(plan_);
    // Before the limit message, so the chart never shows stale years behind it.
    if (chart_ != nullptr && chart_->IsShown()) {
        chart_->ShowPlan(comparison_);
    }
    if (end != RunEnd::Completed) {
        App().ShowMessage(StopMessage(end));
        return false;
    }
    editMonthlyBudget.SetText(FormatAmount(plan_.MonthlyBudget));
    editDeductExempt.SetText(IntToStr(DeductionWithExemptions(plan_)));
    editTotalFedTax.SetText(FormatAmount(plan_.TotalFedTax));
    if (const auto caption = ArrowCaption(plan_.PrevTotalFedTax, plan_.TotalFedTax)) {
        lbltotalUpDown.SetCaption(*caption);
        lbltotalUpDown.SetAccessibleName(ArrowName(*caption));
    }
    // The caption goes with the total it names, so a stopped run leaves both as they were.
    ShowTaxLaw();
    lblSaving.SetCaption(SavingLine(plan_, comparison_));
    // The first year whose budget the savings cannot meet, under the budget's box.
    const int unmet = comparison_.Shown().FirstUnmetAge;
    lblBudgetNotMet.SetCaption(unmet != 0 ? BudgetNotMetMessage(unmet) : std::string());
    // The total's box is no tab stop: the window's description carries it and the saving to a
    // screen reader, which announces the change.
    // A budget the savings cannot meet is said after them.
    std::string description = editTotalFedTax.AccessibleName() + " " + editTotalFedTax.Text() +
                              ". " + lbltotalUpDown.AccessibleName() + ". " + lblSaving.Caption() +
                              ".";
    if (unmet != 0) {
        description.append(" ").append(BudgetNotMetMessage(unmet)).append(".");
    }
    SetAccessibleDescription(description);
    return true;
}

void TDisplayScreen::mnuShowChartClick() {
    if (chart_ == nullptr) {
        chart_ = &App().CreateForm<TPlanChart>(plan_);
        // Beside the table, or below it on a small screen: never over one of its controls.
        chart_->SetBounds(PlaceBeside(FrameRect(), chart_->Width(), chart_->Height(), ChartMinWidth,
                                      ChartMinHeight, ScreenArea()));
        chart_->OnBack = [this] { Show(); };
        chart_->OnUndo = [this] { mnuUndoClick(); };
        chart_->OnRedo = [this] { mnuRedoClick(); };
        UpdateUndoItems();
    }
    // Drawn before it shows, from the plan the table shows now.
    comparison_.Run(plan_);
    chart_->ShowPlan(comparison_);
    chart_->Show();
    // The keyboard goes with it; the table stays the active form, so coming back runs nothing.
    chart_->TakeFocus();
}

void TDisplayScreen::FormHide() {
    // Closed with the table, the chart waits until the person opens it again.
    chartAway_ = false;
    if (chart_ != nullptr) {
        chart_->Hide();
    }
}

void TDisplayScreen::mnuCopyTableClick() {
    // The lines above the rows make a pasted table readable on its own: what it was run for.
    TStringGrid::CopyCellsToClipboard(CopiedResultsCells(grdDisplay, plan_),
                                      CopiedPlanLines(plan_, comparison_));
}

void TDisplayScreen::grdDisplayCopy() {
    const std::vector<GridRange> selection = grdDisplay.Selection();
    if (selection.empty()) {
        return;
    }
    const GridRange& range = selection.front();
    std::vector<int> columns;
    for (int col : ShownResultsColumns(plan_)) {
        if (col >= range.Left && col <= range.Right) {
            columns.push_back(col);
        }
    }
    if (!columns.empty()) {
        grdDisplay.CopyToClipboard(columns, range.Top, range.Bottom);
    }
}
