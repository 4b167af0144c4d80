#include "ui/display_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <QLabel>
#include <QTableWidget>

#include "help/help_panel.h"
#include "help/topics.h"
#include "model/amounts.h"
#include "model/arrow.h"
#include "model/find_minimum.h"
#include "model/plan.h"
#include "model/projection.h"
#include "platform/application.h"
#include "platform/busy_cursor.h"
#include "platform/conversions.h"
#include "ui/data_input.h"
#include "ui/plan_chart.h"
#include "ui/results_grid.h"
#include "ui/screens.h"
#include "ui/title_page.h"

namespace {

// Where a control lies in the client area, its caption (or an edit's first text) and the pixel
// height of its Times New Roman bold face.
struct Place {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Text;
    int FontHeight;
};

constexpr Place GridPlace{"grdDisplay", 0, 0, 625, 237, "", 11};
constexpr Place LblChangeBy1000{"lblChangeBy1000",          176, 240, 181, 19,
                                " Change IRA Withdraw by:", 16};
constexpr Place LblTaxTotal{"lblTaxTotal", 488, 240, 124, 19, "Total Federal Tax ", 16};
constexpr Place LblDeductExempt{"lblDeductExempt", 0, 256, 103, 13, "Standard Deduction", 11};
constexpr Place Label4Place{"Label4", 0, 272, 90, 13, "and Exemption(s)", 11};
constexpr Place EditDeductExempt{"editDeductExempt", 112, 264, 41, 20, "editDeductExempt", 11};
constexpr Place Label2Place{"Label2", 192, 272, 35, 15, "$1000", 13};
constexpr Place Btn1000Up{"btn1000Up", 232, 264, 57, 25, "Up", 16};
constexpr Place Btn1000Down{"btn1000Down", 296, 264, 57, 25, "Down", 16};
constexpr Place Label5Place{"Label5", 360, 264, 85, 13, "Your total went:", 11};
constexpr Place LblTotalUpDown{"lbltotalUpDown", 392, 276, 12, 24, "/\\", 21};
constexpr Place EditTotalFedTax{"editTotalFedTax", 520, 264, 73, 30, "editTotalFedTax", 19};
constexpr Place Label1Place{"Label1", 0, 296, 87, 15, "Monthly Budget", 13};
constexpr Place EditMonthlyBudget{"editMonthlyBudget", 112, 296, 41, 20, "editMonthlyBudget", 11};
constexpr Place Label3Place{"Label3", 200, 304, 28, 15, "$100", 13};
constexpr Place BtnUp100{"btnUp100", 232, 296, 57, 25, "Up", 16};
constexpr Place BtnDown100{"btnDown100", 296, 296, 57, 25, "Down", 16};
constexpr Place BtnInputData{"btnInputData", 440, 296, 121, 33, "Input New Data", 16};
constexpr Place BtnExit{"btnExit", 568, 296, 49, 33, "&Exit", 16};
constexpr Place MemoPlace{"memoDisplay", 1, 36, 625, 295, "", 16};

FontSpec Bold(int height) {
    return FontSpec{"Times New Roman", height, true, false};
}

// Labels, edits and buttons share one constructor shape.
template <class T> T Make(TForm& form, const Place& p) {
    return T(form, p.Name, p.Text, p.Left, p.Top, p.Width, p.Height, Bold(p.FontHeight));
}

// The help menu: item, caption, topic heading; items of the drop-down first.
struct HelpItem {
    const char* Name;
    const char* Caption;
    const char* Heading;
};

constexpr std::array<HelpItem, 9> DescriptionItems = {{
    {"mnuAgeData", "&Age Data", "AGE"},
    {"mnuInterest", "&Interest", "INTEREST"},
    {"mnuWithdrawals", "&Withdrawals", "WITHDRAWALS"},
    {"mnuBalances", "&Balances", "BALANCES"},
    {"mnuTaxableSocSec", "&Taxable Social Security", "TAXABLE SOCIAL SECURITY"},
    {"mnuStdDeductions", "&Standard Deductions and Exemptions",
     "STANDARD DEDUCTIONS AND EXEMPTIONS"},
    {"mnuTaxableIncome", "&Taxable Income", "TAXABLE INCOME"},
    {"mnuPWFedTax", "&Present Worth of Federal Tax", "PRESENT WORTH OF FEDERAL TAX PAYMENTS"},
    {"mnuTotalFedTax", "&Total Federal Tax", "TOTAL FEDERAL TAX"},
}};

constexpr std::array<HelpItem, 2> BarItems = {{
    {"mnuChangeIRA", "&Change IRA Withdrawal", "CHANGE IRA WITHDRAWAL PROCEDURE"},
    {"mnuHints", "&Hints", "HINTS"},
}};

constexpr const char* NoEarlyYearMessage =
    "No IRA withdrawal before age 71 can be changed in this table.";
constexpr const char* NothingFoundMessage =
    "Find Minimum changed nothing: the plan's run stops at the program limits.";

std::string WholeDollars(float total) {
    return IntToStr(RoundNearest(total));
}

// What Find Minimum tells after it has put the plan found into the table.
std::string FindMinimumOutcome(const PlanSearch& search) {
    std::string text = "Lowest Total Federal Tax found: " + WholeDollars(*search.FoundTotal) +
                       "\nTotal before Find Minimum: " + WholeDollars(*search.StartTotal) +
                       "\nTotal without early IRA withdrawals: ";
    // The plan without early withdrawals can pass the limits where the found one does not.
    text += search.ZeroTotal ? WholeDollars(*search.ZeroTotal)
                             : std::string("none, its run stops at the program limits");
    return text;
}

} // namespace

TDisplayScreen::TDisplayScreen(TApplication& app, Plan& plan, const Screens& screens)
    : TForm(app, "DisplayScreen", "Results Table", 1, 54, 634, 380, Bold(13)),
      grdDisplay(*this, GridPlace.Name, ResultsColumnCount, TStringGrid::FixedRows + 1,
                 GridPlace.Left, GridPlace.Top, GridPlace.Width, GridPlace.Height,
                 FontSpec{"Times New Roman Special G1", GridPlace.FontHeight, true, true}),
      lblChangeBy1000(Make<TLabel>(*this, LblChangeBy1000)),
      lblTaxTotal(Make<TLabel>(*this, LblTaxTotal)),
      lblDeductExempt(Make<TLabel>(*this, LblDeductExempt)),
      Label4(Make<TLabel>(*this, Label4Place)),
      editDeductExempt(Make<TEdit>(*this, EditDeductExempt)),
      Label2(Make<TLabel>(*this, Label2Place)), btn1000Up(Make<TButton>(*this, Btn1000Up)),
      btn1000Down(Make<TButton>(*this, Btn1000Down)), Label5(Make<TLabel>(*this, Label5Place)),
      lbltotalUpDown(Make<TLabel>(*this, LblTotalUpDown)),
      editTotalFedTax(Make<TEdit>(*this, EditTotalFedTax)),
      Label1(Make<TLabel>(*this, Label1Place)),
      editMonthlyBudget(Make<TEdit>(*this, EditMonthlyBudget)),
      Label3(Make<TLabel>(*this, Label3Place)), btnUp100(Make<TButton>(*this, BtnUp100)),
      btnDown100(Make<TButton>(*this, BtnDown100)),
      btnInputData(Make<TButton>(*this, BtnInputData)), btnExit(Make<TButton>(*this, BtnExit)),
      memoDisplay(*this, MemoPlace.Name, MemoPlace.Left, MemoPlace.Top, MemoPlace.Width,
                  MemoPlace.Height, Bold(MemoPlace.FontHeight)),
      plan_(plan), screens_(screens) {
    grdDisplay.SetAccessibleName("Results Table");
    grdDisplay.OnClick = [this] { grdDisplayClick(); };
    grdDisplay.OnCopy = [this] { grdDisplayCopy(); };

    // Two buttons are captioned "Up" and two "Down": say what each one does.
    btn1000Up.SetAccessibleName("Raise the IRA withdrawal by $1000");
    btn1000Down.SetAccessibleName("Lower the IRA withdrawal by $1000");
    btnUp100.SetAccessibleName("Raise the IRA withdrawal by $100");
    btnDown100.SetAccessibleName("Lower the IRA withdrawal by $100");
    btn1000Up.OnClick = [this] { btn1000UpClick(); };
    btn1000Down.OnClick = [this] { btn1000DownClick(); };
    btnUp100.OnClick = [this] { btnUp100Click(); };
    btnDown100.OnClick = [this] { btnDown100Click(); };
    btnInputData.OnClick = [this] { btnInputDataClick(); };
    btnExit.OnClick = [this] { btnExitClick(); };

    editDeductExempt.SetAccessibleName("Standard Deduction and Exemption(s)");
    editTotalFedTax.SetAccessibleName("Total Federal Tax");
    editMonthlyBudget.SetAccessibleName("Monthly Budget");
    for (TEdit* edit : {&editDeductExempt, &editTotalFedTax, &editMonthlyBudget}) {
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
    }
    editMonthlyBudget.OnDblClick = [this] { editMonthlyBudgetDblClick(); };

    // The substitute face runs a little wider than the designed one; a caption that would be
    // cut gets the width it needs, from its designed left edge.
    for (TLabel* label : {&lblChangeBy1000, &lblTaxTotal, &lblDeductExempt, &Label4, &Label2,
                          &Label5, &lbltotalUpDown, &Label1, &Label3}) {
        const int needed = label->Label()->sizeHint().width();
        if (needed > label->Width()) {
            label->SetBounds(label->Left(), label->Top(), needed, label->Height());
        }
    }

    SetTabOrder({&btn1000Up, &btn1000Down, &btnUp100, &btnDown100, &btnInputData, &btnExit,
                 &grdDisplay, &memoDisplay});
    BuildMenu();
}

void TDisplayScreen::BuildMenu() {
    const auto addTopic = [this](const HelpItem& item, const std::string& parent) {
        const HelpTopic& topic = FindTopic(item.Heading);
        MainMenu1.AddCommand(
            item.Name, item.Caption, [this, &topic] { ShowTopic(memoDisplay, topic); }, parent);
    };
    MainMenu1.AddDropDown("mnuDescription", "&Data Description");
    for (const HelpItem& item : DescriptionItems) {
        addTopic(item, "mnuDescription");
    }
    for (const HelpItem& item : BarItems) {
        addTopic(item, {});
    }
    MainMenu1.AddDropDown("mnuPlan", "&Plan");
    MainMenu1.AddCommand(
        "mnuFindMinimum", "&Find Minimum", [this] { mnuFindMinimumClick(); }, "mnuPlan");
    MainMenu1.AddCommand(
        "mnuClearEarly", "&Clear Early Withdrawals", [this] { mnuClearEarlyClick(); }, "mnuPlan");
    MainMenu1.AddCommand(
        "mnuAboutFindMinimum", "&About Find Minimum", [this] { mnuAboutFindMinimumClick(); },
        "mnuPlan");
    MainMenu1.AddCommand(
        "mnuShowChart", "Show C&hart", [this] { mnuShowChartClick(); }, "mnuPlan");
    MainMenu1.AddCommand(
        "mnuCopyTable", "Copy &Table", [this] { mnuCopyTableClick(); }, "mnuPlan");
    MainMenu1.AddCommand("mnuCloseHelp", "&Close Help", [this] { CloseHelp(memoDisplay); });
}

int TDisplayScreen::LastAdjustableRow() const {
    if (plan_.FirstAge > LastAdjustableAge) {
        return TStringGrid::FixedRows;
    }
    return LastAdjustableAge + TStringGrid::FixedRows - plan_.FirstAge;
}

int TDisplayScreen::AdjustableAge() const {
    const int age = plan_.FirstAge + grdDisplay.Row() - TStringGrid::FixedRows;
    if (age < plan_.FirstAge || age > LastAdjustableAge) {
        return -1;
    }
    return age;
}

void TDisplayScreen::FormActivate() {
    SetUpResultsGrid(grdDisplay);

    if (plan_.BirthYr < 1925) {
        plan_.BirthYr = 1925;
    }
    if (plan_.BirthYrSp < 1915) {
        plan_.BirthYrSp = 1915;
    }
    DeriveAges(plan_);
    if (plan_.RetAge < plan_.Age) {
        plan_.RetAge = plan_.Age;
    }
    plan_.FirstAge = std::max<std::int16_t>({plan_.RetAge, 60, plan_.Age});

    // The moves below need the rows of the new first age.
    grdDisplay.SetRowCount(ResultsRowCount(plan_));
    grdDisplay.SetCol(IRAWithdrawColumn);
    grdDisplay.SetRow(LastAdjustableRow());
    // A move to where the cell already was scrolls nothing.
    grdDisplay.Table()->scrollTo(grdDisplay.Table()->currentIndex());

    if (!activatedBefore_) {
        activatedBefore_ = true;
        btn1000Up.SetFocus();
    }
    UpdateDisplayScreen();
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
        return;
    }
    // Up starts from what the table shows, which may be more than was planned (the projection
    // draws on the IRA itself) or less (the IRA ran out).
    if (plan_.IRAWithdraw[age] > 0) {
        plan_.PlannedIRAWithdraw[age] = plan_.IRAWithdraw[age];
    }
    plan_.PlannedIRAWithdraw[age] =
        static_cast<float>(double(plan_.PlannedIRAWithdraw[age]) + step);
    UpdateDisplayScreen();
}

void TDisplayScreen::LowerPlan(float step) {
    const int age = AdjustableAge();
    if (age < 0) {
        return;
    }
    // Down lowers only the person's own plan; 0 means the year has none.
    float& planned = plan_.PlannedIRAWithdraw[age];
    planned = static_cast<float>(double(planned) - step);
    if (planned < 0) {
        planned = 0;
    }
    UpdateDisplayScreen();
}

void TDisplayScreen::btn1000UpClick() {
    RaisePlan(1000);
}

void TDisplayScreen::btn1000DownClick() {
    LowerPlan(1000);
}

void TDisplayScreen::btnUp100Click() {
    RaisePlan(100);
}

void TDisplayScreen::btnDown100Click() {
    LowerPlan(100);
}

void TDisplayScreen::editMonthlyBudgetDblClick() {
    const std::string answer =
        App().InputBox("Monthly Budget ", "Enter your total monthly budget need. ",
                       FormatAmount(plan_.MonthlyBudget));
    const int budget = StrToIntDef(answer, -1);
    if (budget == -1) {
        return;
    }
    // The budget box keeps the old budget at 30000 or more, and recomputes all the same.
    if (budget < 30000) {
        plan_.MonthlyBudget = static_cast<float>(budget);
    }
    UpdateDisplayScreen();
}

void TDisplayScreen::btnInputDataClick() {
    screens_.DataInput->Show();
}

void TDisplayScreen::btnExitClick() {
    screens_.TitlePage->Show();
}

bool TDisplayScreen::CanPlanEarlyYears() {
    if (plan_.FirstAge > LastAdjustableAge) {
        App().ShowMessage(NoEarlyYearMessage);
        return false;
    }
    return true;
}

void TDisplayScreen::mnuFindMinimumClick() {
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
        App().ShowMessage(FindMinimumOutcome(search));
    }
}

void TDisplayScreen::mnuClearEarlyClick() {
    if (!CanPlanEarlyYears()) {
        return;
    }
    ClearEarlyWithdrawals(plan_);
    UpdateDisplayScreen();
}

void TDisplayScreen::mnuAboutFindMinimumClick() {
    ShowTopic(memoDisplay, FindTopic("ABOUT FIND MINIMUM"));
}

void TDisplayScreen::UpdateDisplayScreen() {
    ShowRun();
}

bool TDisplayScreen::ShowRun() {
    grdDisplay.SetRowCount(ResultsRowCount(plan_));
    if (ProjectedYears(plan_) == 0) {
        ClearResultsRow(grdDisplay, TStringGrid::FixedRows);
    }
    const RunEnd end =
        RunProjection(plan_, [this](int age) { WriteResultsRow(grdDisplay, plan_, age); });
    // Before the limit message, so the chart never shows stale years behind it.
    if (chart_ != nullptr && chart_->IsShown()) {
        chart_->ShowPlan();
    }
    if (end == RunEnd::StoppedAtLimit) {
        App().ShowMessage(LimitMessage);
        return false;
    }
    editMonthlyBudget.SetText(FormatAmount(plan_.MonthlyBudget));
    editDeductExempt.SetText(IntToStr(plan_.YearDeduction + plan_.ExemptionTotal));
    editTotalFedTax.SetText(FormatAmount(plan_.TotalFedTax));
    if (const auto caption = ArrowCaption(plan_.PrevTotalFedTax, plan_.TotalFedTax)) {
        lbltotalUpDown.SetCaption(*caption);
    }
    return true;
}

void TDisplayScreen::mnuShowChartClick() {
    if (chart_ == nullptr) {
        chart_ = &App().CreateForm<TPlanChart>(plan_);
    }
    // Drawn before it shows, from the plan the table shows now.
    chart_->ShowPlan();
    chart_->Show();
}

void TDisplayScreen::FormHide() {
    if (chart_ != nullptr) {
        chart_->Hide();
    }
}

void TDisplayScreen::mnuCopyTableClick() {
    grdDisplay.CopyToClipboard({FilledColumns.begin(), FilledColumns.end()}, 0,
                               grdDisplay.RowCount() - 1);
}

void TDisplayScreen::grdDisplayCopy() {
    const std::vector<GridRange> selection = grdDisplay.Selection();
    if (selection.empty()) {
        return;
    }
    const GridRange& range = selection.front();
    std::vector<int> columns;
    for (int col : FilledColumns) {
        if (col >= range.Left && col <= range.Right) {
            columns.push_back(col);
        }
    }
    if (!columns.empty()) {
        grdDisplay.CopyToClipboard(columns, range.Top, range.Bottom);
    }
}
