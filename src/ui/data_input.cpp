#include "ui/data_input.h"

#include <stdexcept>
#include <string_view>
#include <type_traits>

#include <QGroupBox>
#include <QRadioButton>

#include "help/help_panel.h"
#include "help/topics.h"
#include "model/amounts.h"
#include "model/plan.h"
#include "model/real48.h"
#include "model/tax_table.h"
#include "platform/application.h"
#include "platform/conversions.h"
#include "ui/display_screen.h"
#include "ui/menu_table.h"
#include "ui/screens.h"
#include "ui/title_page.h"

namespace {

struct Layout {
    std::string_view Name;
    std::string_view Caption;     // an edit: what its label says, its accessible name
    int Left, Top, Width, Height; // 0 x 0: a label sized to its caption
    int FontHeight;               // Times New Roman; 0: the form's font
    bool Bold;
    int MaxLength = 0; // edits only; 0: a read-only edit
};

// clang-format off
constexpr Layout kLayout[] = {
    // name                 caption                                  left top  width height font bold  max
    {"RadioGroup1",       "Federal Income Tax Filing Status",        64,   8, 233, 49,  16, true},
    {"RadioBtnMFJ",       "Married Filing Joint",                    80,  24, 129, 17,  11, true},
    {"RadioBtnSingle",    "Single",                                  80,  40, 113,  9,  11, true},
    {"Label18",           "Age Data",                               144,  72,   0,  0,  16, true},
    {"Label3",            "Self",                                   168,  96,   0,  0,  13, true},
    {"lblSpouse",         "Spouse",                                 224,  96,   0,  0,  13, true},
    {"Label1",            "Birth Year",                              64, 112,   0,  0,  13, true},
    {"editBirthYr",       "Birth Year",                             168, 112,  41, 17,  13, true,  4},
    {"editBirthYrSp",     "Spouse Birth Year",                      224, 112,  41, 17,  13, true,  4},
    {"Label12",           "Current Age",                             64, 144,   0,  0,  13, true},
    {"editAge",           "Current Age",                            168, 144,  25, 17,  13, true,  0},
    {"editAgeSp",         "Spouse Current Age",                     224, 144,  25, 17,  13, true,  0},
    {"lblRetireAge",      "Retirement Age",                          64, 176,   0,  0,  13, true},
    {"editRetAge",        "Retirement Age",                         168, 176,  25, 17,  13, true,  3},
    {"lblMonthlyBudget",  "Monthly Budget, $/mo",                   112, 232,   0,  0,  16, true},
    {"editMonthlyBudget", "Monthly Budget, $/mo",                   168, 256,  41, 17,  13, true,  5},
    {"Label7",            "Retirement Savings",                     384,   8,   0,  0,  16, true},
    {"Label9",            "IRA",                                    352,  32,   0,  0,  13, true},
    {"Label16",           "(Taxable on withdrawal)",                352,  48,   0,  0,  11, false},
    {"editIRA",           "IRA",                                    496,  32,  57, 17,  13, true,  7},
    {"Label8",            "Savings (Non-IRA)",                      352,  64,   0,  0,  13, true},
    {"Label17",           "(Interest and dividends taxable)",       352,  80,   0,  0,  11, false},
    {"editNonIRA",        "Savings (Non-IRA)",                      496,  64,  57, 17,  13, true,  7},
    {"Label10",           "Average Growth Rate, %/yr",              352,  96,   0,  0,  13, true},
    {"editGrowthRate",    "Average Growth Rate, %/yr",              528,  96,  25, 17,  13, true,  3},
    {"Label13",           "Other Monthly Income",                   376, 128,   0,  0,  16, true},
    {"Label14",           "(Do not include taxable interest )",     376, 144,   0,  0,  11, false},
    {"Label2",            "Social Security",                        352, 168,   0,  0,  13, true},
    {"Label4",            "Self",                                   472, 168,   0,  0,  11, true},
    {"lblSpouse2",        "Spouse",                                 520, 168,   0,  0,  11, true},
    {"Label5",            "$/month",                                368, 184,   0,  0,  13, true},
    {"editSocSec",        "Social Security, $/month",               464, 184,  41, 17,  13, true,  4},
    {"editSocSecSp",      "Spouse Social Security, $/month",        512, 184,  41, 17,  13, true,  4},
    {"Label6",            "Starting age",                           368, 208,   0,  0,  13, true},
    {"editStartSocSec",   "Social Security starting age",           464, 208,  25, 17,  13, true,  3},
    {"editStartSocSecSp", "Spouse Social Security starting age",    512, 208,  25, 17,  13, true,  3},
    {"lblPension",        "Taxable Pension, $/mo",                  352, 240,   0,  0,  13, true},
    {"editPension",       "Taxable Pension, $/mo",                  512, 240,  41, 17,  13, true,  5},
    {"Label15",           "Non-Taxable, $/mo",                      352, 272,   0,  0,  13, true},
    {"editNonTaxable",    "Non-Taxable, $/mo",                      512, 272,  41, 17,  13, true,  5},
    {"btnShowData",       "&Show Results Table",                    160, 296, 137, 25,   0, true},
    {"btnExit",           "&Exit",                                  344, 296,  57, 25,   0, true},
    {"memoDisplay",       "Help",                                     8,   0, 609, 321, 16, true},
};
// clang-format on

const Layout& LayoutOf(std::string_view name) {
    for (const Layout& row : kLayout) {
        if (row.Name == name) {
            return row;
        }
    }
    throw std::logic_error("no layout for control " + std::string(name));
}

// Built in place: controls can be neither copied nor moved.
template <class T> T Make(TForm& form, std::string_view name) {
    const Layout& row = LayoutOf(name);
    std::optional<FontSpec> font;
    if (row.FontHeight > 0) {
        font = FontSpec{"Times New Roman", row.FontHeight, row.Bold, false};
    }
    const std::string id(name);
    if constexpr (std::is_same_v<T, TMemo>) {
        return T(form, id, row.Left, row.Top, row.Width, row.Height, font);
    } else if constexpr (std::is_same_v<T, TEdit>) {
        return T(form, id, "", row.Left, row.Top, row.Width, row.Height, font);
    } else {
        return T(form, id, std::string(row.Caption), row.Left, row.Top, row.Width, row.Height,
                 font);
    }
}

// The edits a person can type into, with their change and click handlers.
struct NumericEdit {
    TEdit TDataInput::*Edit;
    void (TDataInput::*Change)();
    void (TDataInput::*Click)();
};

constexpr NumericEdit kNumericEdits[] = {
    {&TDataInput::editBirthYr, &TDataInput::editBirthYrChange, &TDataInput::editBirthYrClick},
    {&TDataInput::editBirthYrSp, &TDataInput::editBirthYrSpChange, &TDataInput::editBirthYrSpClick},
    {&TDataInput::editRetAge, &TDataInput::editRetAgeChange, &TDataInput::editRetAgeClick},
    {&TDataInput::editSocSec, &TDataInput::editSocSecChange, &TDataInput::editSocSecClick},
    {&TDataInput::editSocSecSp, &TDataInput::editSocSecSpChange, &TDataInput::editSocSecSpClick},
    {&TDataInput::editStartSocSec, &TDataInput::editStartSocSecChange,
     &TDataInput::editStartSocSecClick},
    {&TDataInput::editStartSocSecSp, &TDataInput::editStartSocSecSpChange,
     &TDataInput::editStartSocSecSpClick},
    {&TDataInput::editIRA, &TDataInput::editIRAChange, &TDataInput::editIRAClick},
    {&TDataInput::editNonIRA, &TDataInput::editNonIRAChange, &TDataInput::editNonIRAClick},
    {&TDataInput::editPension, &TDataInput::editPensionChange, &TDataInput::editPensionClick},
    {&TDataInput::editNonTaxable, &TDataInput::editNonTaxableChange,
     &TDataInput::editNonTaxableClick},
    {&TDataInput::editMonthlyBudget, &TDataInput::editMonthlyBudgetChange,
     &TDataInput::editMonthlyBudgetClick},
    {&TDataInput::editGrowthRate, &TDataInput::editGrowthRateChange,
     &TDataInput::editGrowthRateClick},
};

constexpr MenuItem<TDataInput> kMenu[] = {
    {"mnuStatus", "&Filing Status", "", &TDataInput::mnuStatusClick},
    {"mnuAgeData", "&Age Data", "", &TDataInput::mnuAgeDataClick},
    {"mnuSavingsData", "&Savings Data", "", nullptr},
    {"mnuIRA", "&IRA(s)", "mnuSavingsData", &TDataInput::mnuIRAClick},
    {"mnuNonIRA", "&Non-IRA Savings", "mnuSavingsData", &TDataInput::mnuNonIRAClick},
    {"mnuGrowthRate", "&Growth Rate", "mnuSavingsData", &TDataInput::mnuGrowthRateClick},
    {"mnuOtherIncome", "&Other Income", "", nullptr},
    {"mnuGeneral", "&General", "mnuOtherIncome", &TDataInput::mnuGeneralClick},
    {"mnuSOCSEC", "&Social Security", "mnuOtherIncome", &TDataInput::mnuSOCSECClick},
    {"mnuTaxablePension", "&Taxable Pension(s)", "mnuOtherIncome",
     &TDataInput::mnuTaxablePensionClick},
    {"mnuNonTaxableIncome", "&Non-Taxable Income", "mnuOtherIncome",
     &TDataInput::mnuNonTaxableIncomeClick},
    {"mnuBudget", "&Budget", "", &TDataInput::mnuBudgetClick},
    {"mnuCloseHelp", "&Close Help", "", &TDataInput::mnuCloseHelpClick},
};

std::string TextOf(std::int16_t value) {
    return IntToStr(value);
}

std::string TextOf(float value) {
    return FormatAmount(value);
}

} // namespace

TDataInput::TDataInput(TApplication& app, Plan& plan, const Screens& screens)
    // clang-format off
    : TForm(app, "DataInput", "Data Input Screen", 4, 54, 634, 380,
            FontSpec{"System", 13, true, false}),
      RadioGroup1(Make<TGroupBox>(*this, "RadioGroup1")),
      RadioBtnMFJ(Make<TRadioButton>(*this, "RadioBtnMFJ")),
      RadioBtnSingle(Make<TRadioButton>(*this, "RadioBtnSingle")),
      Label18(Make<TLabel>(*this, "Label18")),
      Label3(Make<TLabel>(*this, "Label3")),
      lblSpouse(Make<TLabel>(*this, "lblSpouse")),
      Label1(Make<TLabel>(*this, "Label1")),
      editBirthYr(Make<TEdit>(*this, "editBirthYr")),
      editBirthYrSp(Make<TEdit>(*this, "editBirthYrSp")),
      Label12(Make<TLabel>(*this, "Label12")),
      editAge(Make<TEdit>(*this, "editAge")),
      editAgeSp(Make<TEdit>(*this, "editAgeSp")),
      lblRetireAge(Make<TLabel>(*this, "lblRetireAge")),
      editRetAge(Make<TEdit>(*this, "editRetAge")),
      lblMonthlyBudget(Make<TLabel>(*this, "lblMonthlyBudget")),
      editMonthlyBudget(Make<TEdit>(*this, "editMonthlyBudget")),
      Label7(Make<TLabel>(*this, "Label7")),
      Label9(Make<TLabel>(*this, "Label9")),
      Label16(Make<TLabel>(*this, "Label16")),
      editIRA(Make<TEdit>(*this, "editIRA")),
      Label8(Make<TLabel>(*this, "Label8")),
      Label17(Make<TLabel>(*this, "Label17")),
      editNonIRA(Make<TEdit>(*this, "editNonIRA")),
      Label10(Make<TLabel>(*this, "Label10")),
      editGrowthRate(Make<TEdit>(*this, "editGrowthRate")),
      Label13(Make<TLabel>(*this, "Label13")),
      Label14(Make<TLabel>(*this, "Label14")),
      Label2(Make<TLabel>(*this, "Label2")),
      Label4(Make<TLabel>(*this, "Label4")),
      lblSpouse2(Make<TLabel>(*this, "lblSpouse2")),
      Label5(Make<TLabel>(*this, "Label5")),
      editSocSec(Make<TEdit>(*this, "editSocSec")),
      editSocSecSp(Make<TEdit>(*this, "editSocSecSp")),
      Label6(Make<TLabel>(*this, "Label6")),
      editStartSocSec(Make<TEdit>(*this, "editStartSocSec")),
      editStartSocSecSp(Make<TEdit>(*this, "editStartSocSecSp")),
      lblPension(Make<TLabel>(*this, "lblPension")),
      editPension(Make<TEdit>(*this, "editPension")),
      Label15(Make<TLabel>(*this, "Label15")),
      editNonTaxable(Make<TEdit>(*this, "editNonTaxable")),
      btnShowData(Make<TButton>(*this, "btnShowData")),
      btnExit(Make<TButton>(*this, "btnExit")),
      memoDisplay(Make<TMemo>(*this, "memoDisplay")),
      plan_(plan), screens_(screens) {
    // clang-format on
    for (TEdit* edit :
         {&editBirthYr, &editBirthYrSp, &editAge, &editAgeSp, &editRetAge, &editMonthlyBudget,
          &editIRA, &editNonIRA, &editGrowthRate, &editSocSec, &editSocSecSp, &editStartSocSec,
          &editStartSocSecSp, &editPension, &editNonTaxable}) {
        const Layout& row = LayoutOf(edit->Name());
        edit->SetAccessibleName(std::string(row.Caption));
        edit->SetMaxLength(row.MaxLength);
        edit->SetReadOnly(row.MaxLength == 0);
    }
    memoDisplay.SetAccessibleName(std::string(LayoutOf("memoDisplay").Caption));

    for (const NumericEdit& numeric : kNumericEdits) {
        TEdit& edit = this->*numeric.Edit;
        edit.OnChange = [this, change = numeric.Change] { (this->*change)(); };
        edit.OnClick = [this, click = numeric.Click] { (this->*click)(); };
    }
    // The frame's line runs through the middle of its caption, which is nearly as wide as the
    // frame; the indicators fit the buttons' designed heights (Single is only 9 pixels high).
    RadioGroup1.Box()->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 2px; padding: 0 1px; }"));
    for (TRadioButton* radio : {&RadioBtnMFJ, &RadioBtnSingle}) {
        radio->Radio()->setStyleSheet(
            QStringLiteral("QRadioButton::indicator { width: 9px; height: 9px; }"));
    }
    // Checked before the handlers are attached: creating the screen runs none of them.
    RadioBtnMFJ.SetChecked(true);
    RadioBtnMFJ.OnClick = [this] { RadioBtnMFJClick(); };
    RadioBtnSingle.OnClick = [this] { RadioBtnSingleClick(); };
    btnShowData.OnClick = [this] { btnShowDataClick(); };
    btnExit.OnClick = [this] { btnExitClick(); };

    // The group frame takes no focus, so it has no place of its own between the edits and the
    // filing-status buttons.
    SetTabOrder({&btnShowData,    &editBirthYr,  &btnExit,         &editBirthYrSp,
                 &editSocSec,     &editSocSecSp, &editStartSocSec, &editStartSocSecSp,
                 &editIRA,        &editNonIRA,   &editGrowthRate,  &editMonthlyBudget,
                 &editRetAge,     &editPension,  &editAge,         &editAgeSp,
                 &editNonTaxable, &RadioBtnMFJ,  &RadioBtnSingle,  &memoDisplay});

    BuildMenu<TDataInput>(MainMenu1, *this, kMenu);
}

void TDataInput::FormActivate() {
    if (RadioBtnMFJ.Checked()) {
        plan_.FilingStatus = "MFJ";
    } else if (RadioBtnSingle.Checked()) {
        plan_.FilingStatus = "Single";
    }
    UpdateScreen();
}

void TDataInput::UpdateScreen() {
    // Each write that changes a text runs that edit's check, which stores the same value again;
    // a changed birth year derives and shows its age on the way.
    editBirthYr.SetText(IntToStr(plan_.BirthYr));
    editBirthYrSp.SetText(IntToStr(plan_.BirthYrSp));
    editAge.SetText(IntToStr(plan_.Age));
    editAgeSp.SetText(IntToStr(plan_.AgeSp));

    editSocSec.SetText(IntToStr(plan_.SocSec));
    editSocSecSp.SetText(IntToStr(plan_.SocSecSp));
    editStartSocSec.SetText(IntToStr(plan_.StartSocSec));
    editStartSocSecSp.SetText(IntToStr(plan_.StartSocSecSp));

    editIRA.SetText(FormatAmount(plan_.IRA));
    editNonIRA.SetText(FormatAmount(plan_.NonIRA));
    editGrowthRate.SetText(GrowthRateText());
    editMonthlyBudget.SetText(FormatAmount(plan_.MonthlyBudget));
    editRetAge.SetText(IntToStr(plan_.RetAge));
    editPension.SetText(FormatAmount(plan_.Pension));
    editNonTaxable.SetText(FormatAmount(plan_.NonTaxable));

    DeriveAges(plan_);
    ActivateTaxTable(plan_);
}

std::string TDataInput::GrowthRateText() const {
    return IntToStr(RoundNearest(static_cast<double>(plan_.GrowthRate) * 100));
}

template <class T> void TDataInput::InputCheck(TEdit& edit, T Plan::*member) {
    if (StrToIntDef(edit.Text(), -1) < 0) {
        // A changed text runs this check once more, nested; it stores the same value.
        edit.SetText(TextOf(plan_.*member));
    }
    plan_.*member = static_cast<T>(StrToIntDef(edit.Text(), -1));
}

void TDataInput::editBirthYrChange() {
    InputCheck(editBirthYr, &Plan::BirthYr);
    plan_.Age = static_cast<std::int16_t>(plan_.CurrentYear - plan_.BirthYr);
    editAge.SetText(IntToStr(plan_.Age));
}
void TDataInput::editBirthYrSpChange() {
    InputCheck(editBirthYrSp, &Plan::BirthYrSp);
    plan_.AgeSp = static_cast<std::int16_t>(plan_.CurrentYear - plan_.BirthYrSp);
    editAgeSp.SetText(IntToStr(plan_.AgeSp));
}
void TDataInput::editRetAgeChange() {
    InputCheck(editRetAge, &Plan::RetAge);
}
void TDataInput::editSocSecChange() {
    InputCheck(editSocSec, &Plan::SocSec);
}
void TDataInput::editSocSecSpChange() {
    InputCheck(editSocSecSp, &Plan::SocSecSp);
}
void TDataInput::editStartSocSecChange() {
    InputCheck(editStartSocSec, &Plan::StartSocSec);
}
void TDataInput::editStartSocSecSpChange() {
    InputCheck(editStartSocSecSp, &Plan::StartSocSecSp);
}
void TDataInput::editIRAChange() {
    InputCheck(editIRA, &Plan::IRA);
}
void TDataInput::editNonIRAChange() {
    InputCheck(editNonIRA, &Plan::NonIRA);
}
void TDataInput::editPensionChange() {
    InputCheck(editPension, &Plan::Pension);
}
void TDataInput::editNonTaxableChange() {
    InputCheck(editNonTaxable, &Plan::NonTaxable);
}
void TDataInput::editMonthlyBudgetChange() {
    InputCheck(editMonthlyBudget, &Plan::MonthlyBudget);
}
void TDataInput::editGrowthRateChange() {
    // The percentage stays in the edit until "Show Results Table" applies it.
    if (StrToIntDef(editGrowthRate.Text(), -1) < 0) {
        editGrowthRate.SetText(GrowthRateText());
    }
}

// A click selects the whole text, so what is typed next replaces it.
void TDataInput::editBirthYrClick() {
    editBirthYr.SelectAll();
}
void TDataInput::editBirthYrSpClick() {
    editBirthYrSp.SelectAll();
}
void TDataInput::editRetAgeClick() {
    editRetAge.SelectAll();
}
void TDataInput::editSocSecClick() {
    editSocSec.SelectAll();
}
void TDataInput::editSocSecSpClick() {
    editSocSecSp.SelectAll();
}
void TDataInput::editStartSocSecClick() {
    editStartSocSec.SelectAll();
}
void TDataInput::editStartSocSecSpClick() {
    editStartSocSecSp.SelectAll();
}
void TDataInput::editIRAClick() {
    editIRA.SelectAll();
}
void TDataInput::editNonIRAClick() {
    editNonIRA.SelectAll();
}
void TDataInput::editPensionClick() {
    editPension.SelectAll();
}
void TDataInput::editNonTaxableClick() {
    editNonTaxable.SelectAll();
}
void TDataInput::editMonthlyBudgetClick() {
    editMonthlyBudget.SelectAll();
}
void TDataInput::editGrowthRateClick() {
    editGrowthRate.SelectAll();
}

void TDataInput::SetSpouseVisible(bool visible) {
    for (TControl* control :
         {static_cast<TControl*>(&lblSpouse), static_cast<TControl*>(&lblSpouse2),
          static_cast<TControl*>(&editBirthYrSp), static_cast<TControl*>(&editAgeSp),
          static_cast<TControl*>(&editSocSecSp), static_cast<TControl*>(&editStartSocSecSp)}) {
        control->SetVisible(visible);
    }
}

void TDataInput::RadioBtnMFJClick() {
    plan_.FilingStatus = "MFJ";
    SetSpouseVisible(true);
    UpdateScreen();
}

void TDataInput::RadioBtnSingleClick() {
    plan_.FilingStatus = "Single";
    SetSpouseVisible(false);
    UpdateScreen();
}

void TDataInput::btnShowDataClick() {
    plan_.GrowthRate = Real48(StrToInt(editGrowthRate.Text()) / 100.0);

    const int currentYear = plan_.CurrentYear;
    if (plan_.BirthYr < 1900 || plan_.BirthYr > currentYear) {
        plan_.BirthYr = 1932;
        editBirthYr.SetText("1932");
        return;
    }
    // Checked whatever the filing status, also while the edit is hidden.
    if (plan_.BirthYrSp < 1900 || plan_.BirthYrSp > currentYear) {
        plan_.BirthYrSp = 1932;
        editBirthYrSp.SetText("1932");
        return;
    }
    if (plan_.RetAge < plan_.Age) {
        App().ShowMessage("Your retirement age must not be less than your current age.");
        plan_.RetAge = plan_.Age;
        editRetAge.SetText(IntToStr(plan_.RetAge));
        return;
    }
    if (plan_.RetAge < 60) {
        App().ShowMessage("Your retirement age cannot be less than 60.");
        plan_.RetAge = 60;
        editRetAge.SetText(IntToStr(plan_.RetAge));
        return;
    }
    screens_.DisplayScreen->ShowFromDataInput();
}

void TDataInput::btnExitClick() {
    screens_.TitlePage->Show();
}

void TDataInput::mnuStatusClick() {
    ShowTopic(memoDisplay, FindTopic("FILING STATUS"));
}
void TDataInput::mnuAgeDataClick() {
    ShowTopic(memoDisplay, FindTopic("AGE DATA"));
}
void TDataInput::mnuIRAClick() {
    ShowTopic(memoDisplay, FindTopic("IRA DATA"));
}
void TDataInput::mnuNonIRAClick() {
    ShowTopic(memoDisplay, FindTopic("Non-IRA DATA"));
}
void TDataInput::mnuGrowthRateClick() {
    ShowTopic(memoDisplay, FindTopic("AVERAGE GROWTH RATE"));
}
void TDataInput::mnuGeneralClick() {
    ShowTopic(memoDisplay, FindTopic("OTHER INCOME - GENERAL"));
}
void TDataInput::mnuSOCSECClick() {
    ShowTopic(memoDisplay, FindTopic("SOCIAL SECURITY"));
}
void TDataInput::mnuTaxablePensionClick() {
    ShowTopic(memoDisplay, FindTopic("TAXABLE PENSION(s)"));
}
void TDataInput::mnuNonTaxableIncomeClick() {
    ShowTopic(memoDisplay, FindTopic("NON-TAXABLE Monthly Income"));
}
void TDataInput::mnuBudgetClick() {
    ShowTopic(memoDisplay, FindTopic("MONTHLY BUDGET"));
}
void TDataInput::mnuCloseHelpClick() {
    CloseHelp(memoDisplay);
}
