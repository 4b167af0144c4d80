/*
 * Runs the form on which a person enters the figures of a retirement plan, chooses the tax law and
 * asks for the results. Constant tables describe the controls, the typed edits and the menu, and
 * the constructor turns them into live controls with handlers. Data goes both ways: typing runs a
 * handler that stores into the plan, and UpdateScreen writes the plan back into the edits, which
 * can run the same handlers again. The growth rate is the exception, since it reaches the plan
 * only when the results are asked for. What depends on the law is refreshed by ShowTaxLaw.
 */
#include "ui/data_input.h"

#include <functional>
#include <optional>
#include <string_view>

#include "model/amounts.h"
#include "model/law.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/plan_inputs.h"
#include "model/plan_options.h"
#include "model/real48.h"
#include "model/roth.h"
#include "model/tax_table.h"
#include "platform/application.h"
#include "platform/conversions.h"
#include "ui/control_table.h"
#include "ui/display_screen.h"
#include "ui/menu_table.h"
#include "ui/screens.h"
#include "ui/title_page.h"

namespace {

// clang-format off
constexpr ControlRow kControls[] = {
    // name               caption                               left  top width height font        spoken                                 max
    {"RadioGroup1",       "Federal Income Tax Filing Status",    64,   8, 233,  49,   Bold(16)},
    {"RadioBtnMFJ",       "Married Filing Joint",                80,  24, 129,  17,   Bold(11)},
    {"RadioBtnSingle",    "Single",                              80,  40, 113,   9,   Bold(11)},
    // The law in force, in words, under the filing status it taxes; set by ShowTaxLaw.
    {"lblTaxLaw",         "",                                    64,  58,   0,   0,   Regular(11)},
    {"Label18",           "Age Data",                           144,  72,   0,   0,   Bold(16)},
    {"Label3",            "Self",                               168,  96,   0,   0,   Bold(13)},
    {"lblSpouse",         "Spouse",                             224,  96,   0,   0,   Bold(13)},
    {"Label1",            "Birth Year",                          64, 112,   0,   0,   Bold(13)},
    {"editBirthYr",       "",                                   168, 112,  41,  17,   Bold(13),   "Birth Year",                          InputDigits("BirthYr")},
    {"editBirthYrSp",     "",                                   224, 112,  41,  17,   Bold(13),   "Spouse Birth Year",                   InputDigits("BirthYrSp")},
    {"Label12",           "Current Age",                         64, 144,   0,   0,   Bold(13)},
    // As wide as the birth years above them: an age of any birth year shows whole.
    {"editAge",           "",                                   168, 144,  41,  17,   Bold(13),   "Current Age",                         0},
    {"editAgeSp",         "",                                   224, 144,  41,  17,   Bold(13),   "Spouse Current Age",                  0},
    {"lblRetireAge",      "Retirement Age",                      64, 176,   0,   0,   Bold(13)},
    {"editRetAge",        "",                                   168, 176,  25,  17,   Bold(13),   "Retirement Age",                      InputDigits("RetAge")},
    {"lblMonthlyBudget",  "Monthly Budget, $/mo",               112, 232,   0,   0,   Bold(16)},
    {"editMonthlyBudget", "",                                   168, 256,  41,  17,   Bold(13),   "Monthly Budget, $/mo",                InputDigits("MonthlyBudget")},
    {"Label7",            "Retirement Savings",                 384,   8,   0,   0,   Bold(16)},
    {"Label9",            "IRA",                                352,  32,   0,   0,   Bold(13)},
    {"Label16",           "(Taxable on withdrawal)",            352,  48,   0,   0,   Regular(11)},
    {"editIRA",           "",                                   496,  32,  57,  17,   Bold(13),   "IRA",                                 InputDigits("IRA")},
    {"Label8",            "Savings (Non-IRA)",                  352,  64,   0,   0,   Bold(13)},
    {"Label17",           "(Interest and dividends taxable)",   352,  80,   0,   0,   Regular(11)},
    {"editNonIRA",        "",                                   496,  64,  57,  17,   Bold(13),   "Savings (Non-IRA)",                   InputDigits("NonIRA")},
    {"Label10",           "Average Growth Rate, %/yr",          352,  96,   0,   0,   Bold(13)},
    {"editGrowthRate",    "",                                   528,  96,  25,  17,   Bold(13),   "Average Growth Rate, %/yr",           InputDigits("GrowthRate")},
    {"Label13",           "Other Monthly Income",               376, 128,   0,   0,   Bold(16)},
    {"Label14",           "(Do not include taxable interest )", 376, 144,   0,   0,   Regular(11)},
    {"Label2",            "Social Security",                    352, 168,   0,   0,   Bold(13)},
    {"Label4",            "Self",                               472, 168,   0,   0,   Bold(11)},
    {"lblSpouse2",        "Spouse",                             520, 168,   0,   0,   Bold(11)},
    {"Label5",            "$/month",                            368, 184,   0,   0,   Bold(13)},
    {"editSocSec",        "",                                   464, 184,  41,  17,   Bold(13),   "Social Security, $/month",            InputDigits("SocSec")},
    {"editSocSecSp",      "",                                   512, 184,  41,  17,   Bold(13),   "Spouse Social Security, $/month",     InputDigits("SocSecSp")},
    {"Label6",            "Starting age",                       368, 208,   0,   0,   Bold(13)},
    {"editStartSocSec",   "",                                   464, 208,  25,  17,   Bold(13),   "Social Security starting age",        InputDigits("StartSocSec")},
    {"editStartSocSecSp", "",                                   512, 208,  25,  17,   Bold(13),   "Spouse Social Security starting age", InputDigits("StartSocSecSp")},
    {"lblPension",        "Taxable Pension, $/mo",              352, 240,   0,   0,   Bold(13)},
    {"editPension",       "",                                   512, 240,  41,  17,   Bold(13),   "Taxable Pension, $/mo",               InputDigits("Pension")},
    {"Label15",           "Non-Taxable, $/mo",                  352, 272,   0,   0,   Bold(13)},
    {"editNonTaxable",    "",                                   512, 272,  41,  17,   Bold(13),   "Non-Taxable, $/mo",                   InputDigits("NonTaxable")},
    // The options of a law that takes them, in the free rows of the left column.
    {"lblInflation",      "Inflation, %/yr",                     64, 198,   0,   0,   Bold(11)},
    {"editInflation",     "",                                   168, 197,  33,  15,   Bold(11),   "Inflation, %/yr",                     4},
    {"lblFirstDeath",     "First death at age",                  64, 215,   0,   0,   Bold(11)},
    {"editFirstDeath",    "",                                   168, 214,  25,  15,   Bold(11),   "First death at age",                  3},
    {"lblSurvivor",       "Survivor:",                          198, 215,   0,   0,   Bold(11)},
    {"RadioBtnSurvivorSelf",   "Self",                          248, 216,  44,  13,   Bold(11),   "Survivor: Self"},
    {"RadioBtnSurvivorSpouse", "Spouse",                        292, 216,  58,  13,   Bold(11),   "Survivor: Spouse"},
    {"lblSurvivorBudget", "Survivor's budget, % of the couple's", 64, 278,   0,   0,   Bold(11)},
    {"editSurvivorBudget", "",                                  264, 277,  25,  15,   Bold(11),   "Survivor's budget, % of the couple's", 3},
    // The Roth IRA under the savings, and where the early IRA withdrawals go beside the buttons.
    {"lblRoth",           "Roth IRA",                           352, 113,   0,   0,   Bold(11)},
    {"editRoth",          "",                                   496, 113,  57,  14,   Bold(11),   "Roth IRA",                            InputDigits("Roth")},
    {"lblEarlyTo",        "Early IRA withdrawals go",           408, 291,   0,   0,   Bold(11)},
    {"RadioBtnToSavings", "to savings",                         408, 306,  66,  13,   Bold(11),   "Early IRA withdrawals go to savings"},
    {"RadioBtnToRoth",    "to a Roth IRA (conversion)",         474, 306, 143,  13,   Bold(11),   "Early IRA withdrawals go to a Roth IRA (conversion)"},
    {"btnShowData",       "&Show Results Table",                160, 296, 137,  25,   FormFont},
    {"btnExit",           "&Exit",                              344, 296,  57,  25,   FormFont},
    {"memoDisplay",       "",                                     8,   0, 609, 321,   Bold(16),   "Help"},
};
// clang-format on

consteval const ControlRow& Row(std::string_view name) {
    // Being consteval, the lookup is done while compiling, so a misspelled control name in the
    // constructor stops the build instead of failing when the form opens.
    return RowOf(kControls, name);
}

// The edits a person can type into, with their input and their change and click handlers.
struct NumericEdit {
    // A pointer to member, because the table is a constant and exists before any form does; the
    // constructor and FinishEntries join it to their own form with this->*.
    TEdit TDataInput::*Edit;
    // The key FindPlanInput looks up for the entry rule. It has to be a name that function knows,
    // because the rule dereferences the result without testing it.
    std::string_view Input;
    // Needed even for an edit that stores nothing while it is typed in: the constructor wires the
    // pointer to OnChange and calls it without a null test.
    void (TDataInput::*Change)();
    // Called through the pointer in the same way, so a new row needs a click handler too.
    void (TDataInput::*Click)();
};

// clang-format off
constexpr NumericEdit kNumericEdits[] = {
    {&TDataInput::editBirthYr,       "BirthYr",       &TDataInput::editBirthYrChange,       &TDataInput::editBirthYrClick},
    {&TDataInput::editBirthYrSp,     "BirthYrSp",     &TDataInput::editBirthYrSpChange,     &TDataInput::editBirthYrSpClick},
    {&TDataInput::editRetAge,        "RetAge",        &TDataInput::editRetAgeChange,        &TDataInput::editRetAgeClick},
    {&TDataInput::editSocSec,        "SocSec",        &TDataInput::editSocSecChange,        &TDataInput::editSocSecClick},
    {&TDataInput::editSocSecSp,      "SocSecSp",      &TDataInput::editSocSecSpChange,      &TDataInput::editSocSecSpClick},
    {&TDataInput::editStartSocSec,   "StartSocSec",   &TDataInput::editStartSocSecChange,   &TDataInput::editStartSocSecClick},
    {&TDataInput::editStartSocSecSp, "StartSocSecSp", &TDataInput::editStartSocSecSpChange, &TDataInput::editStartSocSecSpClick},
    {&TDataInput::editIRA,           "IRA",           &TDataInput::editIRAChange,           &TDataInput::editIRAClick},
    {&TDataInput::editNonIRA,        "NonIRA",        &TDataInput::editNonIRAChange,        &TDataInput::editNonIRAClick},
    {&TDataInput::editPension,       "Pension",       &TDataInput::editPensionChange,       &TDataInput::editPensionClick},
    {&TDataInput::editNonTaxable,    "NonTaxable",    &TDataInput::editNonTaxableChange,    &TDataInput::editNonTaxableClick},
    {&TDataInput::editMonthlyBudget, "MonthlyBudget", &TDataInput::editMonthlyBudgetChange, &TDataInput::editMonthlyBudgetClick},
    {&TDataInput::editGrowthRate,    "GrowthRate",    &TDataInput::editGrowthRateChange,    &TDataInput::editGrowthRateClick},
    {&TDataInput::editRoth,          "Roth",          &TDataInput::editRothChange,          &TDataInput::editRothClick},
};
// clang-format on

// clang-format off
constexpr MenuRow<TDataInput> kMenu[] = {
    // action                 name                   caption                 in drop-down      topic
    {MenuAction::Topic,     "mnuStatus",           "&Filing Status",       "",               "FILING STATUS"},
    {MenuAction::Topic,     "mnuAgeData",          "&Age Data",            "",               "AGE DATA"},
    {MenuAction::DropDown,  "mnuSavingsData",      "&Savings Data"},
    {MenuAction::Topic,     "mnuIRA",              "&IRA(s)",              "mnuSavingsData", "IRA DATA"},
    {MenuAction::Topic,     "mnuNonIRA",           "&Non-IRA Savings",     "mnuSavingsData", "Non-IRA DATA"},
    {MenuAction::Topic,     "mnuGrowthRate",       "&Growth Rate",         "mnuSavingsData", "AVERAGE GROWTH RATE"},
    {MenuAction::DropDown,  "mnuOtherIncome",      "&Other Income"},
    {MenuAction::Topic,     "mnuGeneral",          "&General",             "mnuOtherIncome", "OTHER INCOME - GENERAL"},
    {MenuAction::Topic,     "mnuSOCSEC",           "&Social Security",     "mnuOtherIncome", "SOCIAL SECURITY"},
    {MenuAction::Topic,     "mnuTaxablePension",   "&Taxable Pension(s)",  "mnuOtherIncome", "TAXABLE PENSION(s)"},
    {MenuAction::Topic,     "mnuNonTaxableIncome", "&Non-Taxable Income",  "mnuOtherIncome", "NON-TAXABLE Monthly Income"},
    {MenuAction::Topic,     "mnuBudget",           "&Budget",              "",               "MONTHLY BUDGET"},
    {MenuAction::DropDown,  "mnuTaxLaw",           "&Tax Law"},
    {MenuAction::Command,   "mnuLaw1998",          "&1998 Tables",         "mnuTaxLaw",      "", &TDataInput::mnuLaw1998Click, "", "TaxLaw"},
    {MenuAction::Command,   "mnuLaw2026",          "&2026 Federal Law",    "mnuTaxLaw",      "", &TDataInput::mnuLaw2026Click, "", "TaxLaw"},
    {MenuAction::Separator, "",                    "",                     "mnuTaxLaw"},
    {MenuAction::Command,   "mnuMedicare",         "Count &Medicare Surcharges", "mnuTaxLaw", "", &TDataInput::mnuMedicareClick, "", "", true},
    {MenuAction::Separator, "",                    "",                     "mnuTaxLaw"},
    {MenuAction::Topic,     "mnuAboutTaxLaw",      "&About Tax Law",       "mnuTaxLaw",      "ABOUT TAX LAW"},
    {MenuAction::CloseHelp, "mnuCloseHelp",        "&Close Help"},
};
// clang-format on

// An edit left while it holds no number yet shows the 0 its member holds.
void FinishEntry(TEdit& edit) {
    // The plan needs no repair here, because the change handler has already stored 0 for such a
    // text; only the display catches up. Writing the "0" changes the text and so runs that handler
    // once more, with the same result.
    if (IsUnfinishedEntry(edit.Text())) {
        edit.SetText("0");
    }
}

} // namespace

// The order of the steps matters. The controls are built from their rows first, then ApplyRows
// adds limits and spoken names, then the handlers are attached, and the menu comes before
// ShowTaxLaw, which marks its items. A new control needs a row in kControls, an initializer here
// and an entry in the ApplyRows list; one that can take the focus also belongs in the tab order.
TDataInput::TDataInput(TApplication& app, Plan& plan, const Screens& screens)
    // clang-format off
    : TForm(app, "DataInput", "Data Input Screen", 4, 54, 634, 380,
            FontSpec{"System", 13, true, false}),
      RadioGroup1(MakeControl<TGroupBox>(*this, Row("RadioGroup1"))),
      RadioBtnMFJ(MakeControl<TRadioButton>(*this, Row("RadioBtnMFJ"))),
      RadioBtnSingle(MakeControl<TRadioButton>(*this, Row("RadioBtnSingle"))),
      lblTaxLaw(MakeControl<TLabel>(*this, Row("lblTaxLaw"))),
      Label18(MakeControl<TLabel>(*this, Row("Label18"))),
      Label3(MakeControl<TLabel>(*this, Row("Label3"))),
      lblSpouse(MakeControl<TLabel>(*this, Row("lblSpouse"))),
      Label1(MakeControl<TLabel>(*this, Row("Label1"))),
      editBirthYr(MakeControl<TEdit>(*this, Row("editBirthYr"))),
      editBirthYrSp(MakeControl<TEdit>(*this, Row("editBirthYrSp"))),
      Label12(MakeControl<TLabel>(*this, Row("Label12"))),
      editAge(MakeControl<TEdit>(*this, Row("editAge"))),
      editAgeSp(MakeControl<TEdit>(*this, Row("editAgeSp"))),
      lblRetireAge(MakeControl<TLabel>(*this, Row("lblRetireAge"))),
      editRetAge(MakeControl<TEdit>(*this, Row("editRetAge"))),
      lblMonthlyBudget(MakeControl<TLabel>(*this, Row("lblMonthlyBudget"))),
      editMonthlyBudget(MakeControl<TEdit>(*this, Row("editMonthlyBudget"))),
      Label7(MakeControl<TLabel>(*this, Row("Label7"))),
      Label9(MakeControl<TLabel>(*this, Row("Label9"))),
      Label16(MakeControl<TLabel>(*this, Row("Label16"))),
      editIRA(MakeControl<TEdit>(*this, Row("editIRA"))),
      Label8(MakeControl<TLabel>(*this, Row("Label8"))),
      Label17(MakeControl<TLabel>(*this, Row("Label17"))),
      editNonIRA(MakeControl<TEdit>(*this, Row("editNonIRA"))),
      Label10(MakeControl<TLabel>(*this, Row("Label10"))),
      editGrowthRate(MakeControl<TEdit>(*this, Row("editGrowthRate"))),
      Label13(MakeControl<TLabel>(*this, Row("Label13"))),
      Label14(MakeControl<TLabel>(*this, Row("Label14"))),
      Label2(MakeControl<TLabel>(*this, Row("Label2"))),
      Label4(MakeControl<TLabel>(*this, Row("Label4"))),
      lblSpouse2(MakeControl<TLabel>(*this, Row("lblSpouse2"))),
      Label5(MakeControl<TLabel>(*this, Row("Label5"))),
      editSocSec(MakeControl<TEdit>(*this, Row("editSocSec"))),
      editSocSecSp(MakeControl<TEdit>(*this, Row("editSocSecSp"))),
      Label6(MakeControl<TLabel>(*this, Row("Label6"))),
      editStartSocSec(MakeControl<TEdit>(*this, Row("editStartSocSec"))),
      editStartSocSecSp(MakeControl<TEdit>(*this, Row("editStartSocSecSp"))),
      lblPension(MakeControl<TLabel>(*this, Row("lblPension"))),
      editPension(MakeControl<TEdit>(*this, Row("editPension"))),
      Label15(MakeControl<TLabel>(*this, Row("Label15"))),
      editNonTaxable(MakeControl<TEdit>(*this, Row("editNonTaxable"))),
      lblInflation(MakeControl<TLabel>(*this, Row("lblInflation"))),
      editInflation(MakeControl<TEdit>(*this, Row("editInflation"))),
      lblFirstDeath(MakeControl<TLabel>(*this, Row("lblFirstDeath"))),
      editFirstDeath(MakeControl<TEdit>(*this, Row("editFirstDeath"))),
      lblSurvivor(MakeControl<TLabel>(*this, Row("lblSurvivor"))),
      RadioBtnSurvivorSelf(MakeControl<TRadioButton>(*this, Row("RadioBtnSurvivorSelf"))),
      RadioBtnSurvivorSpouse(MakeControl<TRadioButton>(*this, Row("RadioBtnSurvivorSpouse"))),
      lblSurvivorBudget(MakeControl<TLabel>(*this, Row("lblSurvivorBudget"))),
      editSurvivorBudget(MakeControl<TEdit>(*this, Row("editSurvivorBudget"))),
      lblRoth(MakeControl<TLabel>(*this, Row("lblRoth"))),
      editRoth(MakeControl<TEdit>(*this, Row("editRoth"))),
      lblEarlyTo(MakeControl<TLabel>(*this, Row("lblEarlyTo"))),
      RadioBtnToSavings(MakeControl<TRadioButton>(*this, Row("RadioBtnToSavings"))),
      RadioBtnToRoth(MakeControl<TRadioButton>(*this, Row("RadioBtnToRoth"))),
      btnShowData(MakeControl<TButton>(*this, Row("btnShowData"))),
      btnExit(MakeControl<TButton>(*this, Row("btnExit"))),
      memoDisplay(MakeControl<TMemo>(*this, Row("memoDisplay"))),
      plan_(plan), screens_(screens) {
    // clang-format on
    ApplyRows(kControls, {&RadioGroup1,
                          &RadioBtnMFJ,
                          &RadioBtnSingle,
                          &lblTaxLaw,
                          &Label18,
                          &Label3,
                          &lblSpouse,
                          &Label1,
                          &editBirthYr,
                          &editBirthYrSp,
                          &Label12,
                          &editAge,
                          &editAgeSp,
                          &lblRetireAge,
                          &editRetAge,
                          &lblMonthlyBudget,
                          &editMonthlyBudget,
                          &Label7,
                          &Label9,
                          &Label16,
                          &editIRA,
                          &Label8,
                          &Label17,
                          &editNonIRA,
                          &Label10,
                          &editGrowthRate,
                          &Label13,
                          &Label14,
                          &Label2,
                          &Label4,
                          &lblSpouse2,
                          &Label5,
                          &editSocSec,
                          &editSocSecSp,
                          &Label6,
                          &editStartSocSec,
                          &editStartSocSecSp,
                          &lblPension,
                          &editPension,
                          &Label15,
                          &editNonTaxable,
                          &lblInflation,
                          &editInflation,
                          &lblFirstDeath,
                          &editFirstDeath,
                          &lblSurvivor,
                          &RadioBtnSurvivorSelf,
                          &RadioBtnSurvivorSpouse,
                          &lblSurvivorBudget,
                          &editSurvivorBudget,
                          &lblRoth,
                          &editRoth,
                          &lblEarlyTo,
                          &RadioBtnToSavings,
                          &RadioBtnToRoth,
                          &btnShowData,
                          &btnExit,
                          &memoDisplay});

    // One pass gives each typed edit its whole behaviour: store on change, select on click, filter
    // what is typed, and tidy up on leaving. An edit missing from kNumericEdits gets none of this
    // and is also skipped by FinishEntries.
    for (const NumericEdit& numeric : kNumericEdits) {
        // The reference names the form's own member, not something local to the loop, so the
        // OnExit handler below may capture it by reference and use it long after the loop has
        // ended.
        TEdit& edit = this->*numeric.Edit;
        // The handler pointer is copied into the lambda, while the form is reached through this;
        // the handlers therefore belong to this one form object.
        edit.OnChange = [this, change = numeric.Change] { (this->*change)(); };
        edit.OnClick = [this, click = numeric.Click] { (this->*click)(); };
        // What a keystroke or a paste may leave is the input's own rule; anything else is
        // refused with a beep before it reaches the text.
        edit.SetEntryRule([input = FindPlanInput(numeric.Input)](const std::string& proposed) {
            // The input is looked up once, when the rule is made, and not again at each keystroke.
            // KeptEntry decides what stays of the proposed text.
            return KeptEntry(*input, proposed);
        });
        // Leaving the edit is the usual moment to fill in the 0. btnShowDataClick does the same
        // for all these edits at once, for the case in which the focus never moved.
        edit.OnExit = [&edit] { FinishEntry(edit); };
    }
    // The options' edits refuse, with the same beep, any text their rule cannot take; empty is
    // allowed while typing, and leaving an empty edit shows what it stands for.
    const auto optionEdit = [this](TEdit& edit, void (TDataInput::*change)(),
                                   void (TDataInput::*click)(),
                                   std::optional<int> (*entry)(std::string_view),
                                   std::function<std::string()> shownWhenEmpty) {
        // Same wiring as in the loop above, but with a parsing function in place of a named plan
        // input. That function serves twice: here to accept or refuse a text, and in the change
        // handler to turn the accepted text into a number.
        edit.OnChange = [this, change] { (this->*change)(); };
        edit.OnClick = [this, click] { (this->*click)(); };
        edit.SetEntryRule([entry](const std::string& proposed) -> std::optional<std::string> {
            // Empty has to be let through separately, because a person clears the edit before
            // typing a new number. Only whether the parse succeeds counts here; the parsed number
            // is dropped, and the text is kept as typed.
            if (proposed.empty() || entry(proposed)) {
                return proposed;
            }
            // No value means refusal: the edit keeps the text it had, so the change handler does
            // not see the refused one.
            return std::nullopt;
        });
        // The function is stored, not its result, so the text is worked out at the moment the edit
        // is left and can follow the plan as it is then.
        edit.OnExit = [&edit, shownWhenEmpty = std::move(shownWhenEmpty)] {
            if (edit.Text().empty()) {
                edit.SetText(shownWhenEmpty());
            }
        };
    };
    // Matches editInflationChange, which stores 0 for an empty text, so what appears on leaving is
    // what the plan already holds.
    optionEdit(editInflation, &TDataInput::editInflationChange, &TDataInput::editInflationClick,
               &InflationEntry, [] { return std::string("0"); });
    // Empty stays empty here: it is how this edit shows that no first death is planned, which the
    // plan holds as 0.
    optionEdit(editFirstDeath, &TDataInput::editFirstDeathChange, &TDataInput::editFirstDeathClick,
               &FirstDeathEntry, [] { return std::string(); });
    // An emptied budget returns to the plan's percent. If the plan holds 75 and a person clears
    // the edit and leaves it, the change handler has stored nothing, so 75 is read from the plan
    // and shown again.
    optionEdit(editSurvivorBudget, &TDataInput::editSurvivorBudgetChange,
               &TDataInput::editSurvivorBudgetClick, &SurvivorBudgetEntry,
               [this] { return IntToStr(plan_.SurvivorBudget); });
    // Checked before the handlers are attached: creating the screen runs none of them.
    RadioBtnMFJ.SetChecked(true);
    // From here on a click stores the status and refreshes the form. Had this been attached before
    // the check above, building the form could already have run UpdateScreen, before the menu that
    // it marks was built.
    RadioBtnMFJ.OnClick = [this] { RadioBtnMFJClick(); };
    RadioBtnSingle.OnClick = [this] { RadioBtnSingleClick(); };
    // Who survives is a choice of its own, apart from the filing status.
    RadioBtnSurvivorSelf.SetGroup("Survivor");
    // Both buttons join their group before either is checked, so that checking one is settled
    // between these two and leaves the filing status alone.
    RadioBtnSurvivorSpouse.SetGroup("Survivor");
    RadioBtnSurvivorSelf.SetChecked(true);
    // The check above is only a starting state and stores nothing. Once UpdateScreen runs, the
    // button follows the choice the plan holds.
    RadioBtnSurvivorSelf.OnClick = [this] { RadioBtnSurvivorSelfClick(); };
    RadioBtnSurvivorSpouse.OnClick = [this] { RadioBtnSurvivorSpouseClick(); };
    // So is where the early withdrawals go.
    RadioBtnToSavings.SetGroup("EarlyTo");
    // A third independent group: without a name of its own this pair would compete with other
    // radio buttons of the form for the single checked place.
    RadioBtnToRoth.SetGroup("EarlyTo");
    RadioBtnToSavings.SetChecked(true);
    // Attached after the starting check, as for the survivor, so the plan's own choice is not
    // overwritten while the form is being built.
    RadioBtnToSavings.OnClick = [this] { RadioBtnToSavingsClick(); };
    RadioBtnToRoth.OnClick = [this] { RadioBtnToRothClick(); };
    btnShowData.OnClick = [this] { btnShowDataClick(); };
    btnExit.OnClick = [this] { btnExitClick(); };

    // The group frame takes no focus, so it has no place of its own between the edits and the
    // filing-status buttons.
    SetTabOrder({&btnShowData,
                 &editBirthYr,
                 &btnExit,
                 &editBirthYrSp,
                 &editSocSec,
                 &editSocSecSp,
                 &editStartSocSec,
                 &editStartSocSecSp,
                 &editIRA,
                 &editNonIRA,
                 &editGrowthRate,
                 &editMonthlyBudget,
                 &editRetAge,
                 &editPension,
                 &editAge,
                 &editAgeSp,
                 &editNonTaxable,
                 &editInflation,
                 &editFirstDeath,
                 &RadioBtnSurvivorSelf,
                 &RadioBtnSurvivorSpouse,
                 &editSurvivorBudget,
                 &editRoth,
                 &RadioBtnToSavings,
                 &RadioBtnToRoth,
                 &RadioBtnMFJ,
                 &RadioBtnSingle,
                 &memoDisplay});

    // Help topics from the menu are shown in memoDisplay, which lies over nearly the whole client
    // area. The rows' handlers are member pointers, so the form itself is passed along with them.
    BuildMenu<TDataInput>(MainMenu1, *this, memoDisplay, kMenu);
    // The law line has an empty caption in its row and is filled here from the plan. The same call
    // marks the menu and enables the option inputs, so the form agrees with the plan's law before
    // it is first activated.
    ShowTaxLaw();
}

// On activation the buttons decide and the plan follows: a filing status put into the plan from
// elsewhere is replaced by the checked button's. With neither checked, the plan keeps its own. The
// status is stored first because UpdateScreen ends by activating the tax table from the plan.
void TDataInput::FormActivate() {
    if (RadioBtnMFJ.Checked()) {
        plan_.FilingStatus = "MFJ";
    } else if (RadioBtnSingle.Checked()) {
        plan_.FilingStatus = "Single";
    }
    UpdateScreen();
}

// Copies the plan into the controls. Since the writes come back through the change handlers, a
// text written here must parse to the value it was made from; a new field needs a formatter and a
// parser that undo each other.
void TDataInput::UpdateScreen() {
    // Each write that changes a text runs that edit's check, which stores the same value again;
    // a changed birth year derives and shows its age on the way.
    editBirthYr.SetText(IntToStr(plan_.BirthYr));
    // Both birth years go before the ages: their handlers may derive a new age into the plan, and
    // the two writes below then show that age and not an older one.
    editBirthYrSp.SetText(IntToStr(plan_.BirthYrSp));
    editAge.SetText(IntToStr(plan_.Age));
    editAgeSp.SetText(IntToStr(plan_.AgeSp));

    editSocSec.SetText(IntToStr(plan_.SocSec));
    editSocSecSp.SetText(IntToStr(plan_.SocSecSp));
    editStartSocSec.SetText(IntToStr(plan_.StartSocSec));
    editStartSocSecSp.SetText(IntToStr(plan_.StartSocSecSp));

    // Amounts go through FormatAmount where the ages and Social Security figures use IntToStr. The
    // handler parses the text again, so whatever FormatAmount writes has to be readable by
    // EntryNumber.
    editIRA.SetText(FormatAmount(plan_.IRA));
    editNonIRA.SetText(FormatAmount(plan_.NonIRA));
    // Shows the rate as a percent. The edit's change handler stores nothing, so this write cannot
    // alter the rate in the plan, whatever the conversion to a percent leaves out.
    editGrowthRate.SetText(GrowthRateText());
    editMonthlyBudget.SetText(FormatAmount(plan_.MonthlyBudget));
    editRetAge.SetText(IntToStr(plan_.RetAge));
    editPension.SetText(FormatAmount(plan_.Pension));
    editNonTaxable.SetText(FormatAmount(plan_.NonTaxable));
    // InflationText and InflationEntry are a pair: this text is read back by editInflationChange,
    // so a change to one format needs the same change in the other.
    editInflation.SetText(InflationText(plan_.Inflation));
    // May write an empty text, which the handler turns back into 0, the same value the plan had.
    editFirstDeath.SetText(FirstDeathText());
    editSurvivorBudget.SetText(IntToStr(plan_.SurvivorBudget));
    editRoth.SetText(FormatAmount(plan_.Roth));
    (plan_.EarlyTo == EarlyDestination::Roth ? RadioBtnToRoth : RadioBtnToSavings).SetChecked(true);
    (plan_.Survives == Survivor::Spouse ? RadioBtnSurvivorSpouse : RadioBtnSurvivorSelf)
        .SetChecked(true);

    // Called on each refresh, not only from the law's menu items, because it also enables the
    // option inputs, whose tests take the whole plan and not just its law.
    ShowTaxLaw();

    // Sets both ages again even if no birth-year text changed above, in which case no handler had
    // derived them.
    DeriveAges(plan_);
    // Left for last, when the plan holds whatever the writes above have stored. The callers in
    // this class set the filing status before they come here.
    ActivateTaxTable(plan_);
}

// Makes the menu, the law line and the option inputs agree with the plan. It reads the plan and
// does not change it, so it can be called after any change of law.
void TDataInput::ShowTaxLaw() {
    // Each law's item is named after the law's key; the line under the filing status names the
    // law as the item does.
    const std::string item = "mnuLaw" + std::string(LawOf(plan_).Key);
    // With the key "2026" the item is "mnuLaw2026". Nothing here clears the other law's mark; that
    // is left to the "TaxLaw" group which both rows name. A new law therefore needs a row named
    // "mnuLaw" plus its key, in that same group.
    MainMenu1.SetChecked(item, true);
    // Set from the plan and not from the last click, so the mark is right also when the plan's
    // flag was set by something other than this menu.
    MainMenu1.SetChecked("mnuMedicare", plan_.CountMedicare);
    // The plan keeps the choice under a law without the surcharges; the item is offered again
    // with it under a law that has them.
    MainMenu1.SetEnabled("mnuMedicare", LawHasMedicare(plan_));
    // The law's words exist once, in the menu table. For "mnuLaw2026" the caption "&2026 Federal
    // Law" loses its access key and the line reads "Tax law: 2026 Federal Law". If no row has the
    // name, the line keeps its former text.
    for (const MenuRow<TDataInput>& row : kMenu) {
        if (row.Name == item) {
            lblTaxLaw.SetCaption("Tax law: " + StripAccessKey(std::string(row.Caption)));
        }
    }
    // Which options can be used depends on the plan as well as its marks in the menu, so both are
    // brought up to date together.
    ShowOptionInputs();
}

// Inputs that do not apply are disabled, not hidden or emptied: their values stay visible and stay
// in the plan, ready for when they apply again. The three groups are tested separately, so one can
// be open while another is closed.
void TDataInput::ShowOptionInputs() {
    const bool inflation = InflationApplies(plan_);
    // The casts give the list one element type; a braced list of label and edit pointers would not
    // deduce one. The labels are included so that they are greyed together with their edits.
    for (TControl* control :
         {static_cast<TControl*>(&lblInflation), static_cast<TControl*>(&editInflation)}) {
        control->SetEnabled(inflation);
    }
    // Covers the age at first death, who survives and the survivor's budget as one group, since
    // they describe the same event and have no use apart.
    const bool survivors = SurvivorYearsApply(plan_);
    for (TControl* control :
         {static_cast<TControl*>(&lblFirstDeath), static_cast<TControl*>(&editFirstDeath),
          static_cast<TControl*>(&lblSurvivor), static_cast<TControl*>(&RadioBtnSurvivorSelf),
          static_cast<TControl*>(&RadioBtnSurvivorSpouse),
          static_cast<TControl*>(&lblSurvivorBudget),
          static_cast<TControl*>(&editSurvivorBudget)}) {
        control->SetEnabled(survivors);
    }
    // The Roth balance and the destination of early withdrawals depend on the same property of the
    // law, so they open and close together.
    const bool roth = LawHasRoth(plan_);
    for (TControl* control :
         {static_cast<TControl*>(&lblRoth), static_cast<TControl*>(&editRoth),
          static_cast<TControl*>(&lblEarlyTo), static_cast<TControl*>(&RadioBtnToSavings),
          static_cast<TControl*>(&RadioBtnToRoth)}) {
        control->SetEnabled(roth);
    }
}

// The choice is the Plan's; the next "Show Results Table" runs under it.
void TDataInput::mnuLaw1998Click() {
    // The law is stored before the refresh, because ShowTaxLaw takes everything from the plan. The
    // figures in the edits are not rewritten; a change of law affects only marks, the law line and
    // what is enabled.
    plan_.Law = TaxLaw::Tables1998;
    ShowTaxLaw();
}

void TDataInput::mnuLaw2026Click() {
    // Same order as for the other law: the plan first, then the controls that are read from it.
    plan_.Law = TaxLaw::Federal2026;
    ShowTaxLaw();
}

std::string TDataInput::FirstDeathText() const {
    // 0 in the plan means that no first death is planned and is shown as an empty edit, not as
    // "0". The way back agrees: an empty text is stored as 0, while 85 becomes "85" and is read as
    // 85 again.
    return plan_.FirstDeath == 0 ? std::string() : IntToStr(plan_.FirstDeath);
}

// Each option's edit holds only what its rule takes (its entry rule refuses the rest), empty
// while a number is being typed: no inflation and no death until a digit is typed; the
// survivor's budget keeps its percent until a new one is whole.
void TDataInput::editInflationChange() {
    // Runs at each change of text. An empty edit parses to no value and is stored as 0, so
    // deleting the number takes inflation out of the plan at once, without waiting for the edit to
    // be left.
    plan_.Inflation = static_cast<std::int16_t>(InflationEntry(editInflation.Text()).value_or(0));
}
void TDataInput::editFirstDeathChange() {
    // At most three characters can be typed, so a typed age is 999 or less and fits the 16-bit
    // member the cast narrows it to.
    plan_.FirstDeath =
        static_cast<std::int16_t>(FirstDeathEntry(editFirstDeath.Text()).value_or(0));
}
void TDataInput::editSurvivorBudgetChange() {
    // Unlike the two handlers above, no value means no store. A 0 in its place would give the
    // survivor no budget while a person is only retyping the number, and the text restored on
    // leaving would then be that 0.
    if (const std::optional<int> percent = SurvivorBudgetEntry(editSurvivorBudget.Text())) {
        plan_.SurvivorBudget = static_cast<std::int16_t>(*percent);
    }
}
void TDataInput::editInflationClick() {
    // The option edits are wired apart from the numeric table but answer a click in the same way
    // as the others.
    editInflation.SelectAll();
}
void TDataInput::editFirstDeathClick() {
    editFirstDeath.SelectAll();
}
void TDataInput::editSurvivorBudgetClick() {
    editSurvivorBudget.SelectAll();
}
void TDataInput::RadioBtnSurvivorSelfClick() {
    // Only the plan is written. No other control shows this choice, so there is nothing to
    // refresh.
    plan_.Survives = Survivor::Self;
}
void TDataInput::RadioBtnSurvivorSpouseClick() {
    plan_.Survives = Survivor::Spouse;
}

void TDataInput::editRothChange() {
    // The Roth edit is wired through kNumericEdits, not through optionEdit, so an emptied balance
    // is stored as 0 and shows "0" when it is left.
    InputCheck(editRoth, &Plan::Roth);
}
void TDataInput::editRothClick() {
    editRoth.SelectAll();
}
void TDataInput::RadioBtnToSavingsClick() {
    // Takes effect in the plan at once. UpdateScreen turns the stored value back into the checked
    // button, treating anything other than Roth as savings.
    plan_.EarlyTo = EarlyDestination::Savings;
}
void TDataInput::RadioBtnToRothClick() {
    plan_.EarlyTo = EarlyDestination::Roth;
}

// Counted from the next "Show Results Table", as the law is; the 1998 tables ignore it.
void TDataInput::mnuMedicareClick() {
    // Copies the item's mark instead of flipping the plan's flag, so the two cannot drift apart.
    // This relies on the menu having changed the mark before it runs the handler.
    plan_.CountMedicare = MainMenu1.IsChecked("mnuMedicare");
}

std::string TDataInput::GrowthRateText() const {
    // The plan does not hold the rate as the number shown: GrowthRatePercent converts it for
    // display, and btnShowDataClick converts back with GrowthRateFromPercent. The two have to stay
    // each other's counterpart.
    return IntToStr(GrowthRatePercent(plan_.GrowthRate));
}

// The common path from a numeric edit into the plan. T is deduced from the member pointer, so
// whole numbers and amounts share this code, and StoreInput does the storing for the type at hand.
// The template is defined in this source file, so it can be used only by code here.
template <class T> void TDataInput::InputCheck(TEdit& edit, T Plan::*member) {
    // The entry rule has let only digits through (and a minus for the budget): nothing typed yet
    // stands for 0 until a digit comes.
    StoreInput(plan_, member, EntryNumber(edit.Text()));
}

// Does for the numeric edits at once what OnExit does for one. The option edits are left out:
// their handlers already keep a usable value in the plan while the text is empty, and their own
// OnExit restores what is shown.
void TDataInput::FinishEntries() {
    for (const NumericEdit& numeric : kNumericEdits) {
        FinishEntry(this->*numeric.Edit);
    }
}

// Store, derive, show, in that order, since the age is computed from the year just stored. It runs
// at each change: typing 1950 over a selected text passes through 1, 19 and 195, and the age
// follows each of them.
void TDataInput::editBirthYrChange() {
    InputCheck(editBirthYr, &Plan::BirthYr);
    DeriveAge(plan_);
    // The age edit is read-only and has no change handler attached, so this write does not set off
    // another round.
    editAge.SetText(IntToStr(plan_.Age));
}
// The same three steps for the spouse, with a derivation of its own, so changing one birth year
// leaves the other person's age as it is. It works while the spouse's edits are hidden too.
void TDataInput::editBirthYrSpChange() {
    InputCheck(editBirthYrSp, &Plan::BirthYrSp);
    DeriveAgeSp(plan_);
    editAgeSp.SetText(IntToStr(plan_.AgeSp));
}
void TDataInput::editRetAgeChange() {
    // Stores the age as typed, even one that cannot stand. Whether it is acceptable is settled by
    // CheckShowResults when the results are asked for, so a half-typed number raises no message.
    InputCheck(editRetAge, &Plan::RetAge);
}
void TDataInput::editSocSecChange() {
    InputCheck(editSocSec, &Plan::SocSec);
}
void TDataInput::editSocSecSpChange() {
    InputCheck(editSocSecSp, &Plan::SocSecSp);
}
void TDataInput::editStartSocSecChange() {
    // The starting age is stored apart from the monthly amount, and the two are not compared here
    // while either is being typed.
    InputCheck(editStartSocSec, &Plan::StartSocSec);
}
void TDataInput::editStartSocSecSpChange() {
    InputCheck(editStartSocSecSp, &Plan::StartSocSecSp);
}
void TDataInput::editIRAChange() {
    // The plan keeps a number, not the text. The edit is not rewritten from here, which leaves the
    // caret and the digits alone while a person types.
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
    // The entry rule allows a minus in this edit, so a lone minus can be the whole text for a
    // moment; until a digit follows, the plan holds 0.
    InputCheck(editMonthlyBudget, &Plan::MonthlyBudget);
}
// Does nothing on purpose but has to exist: the table row points to it, and OnChange calls it at
// each change.
void TDataInput::editGrowthRateChange() {
    // The whole percent stays in the edit, as the entry rule keeps it, until "Show Results
    // Table" applies it.
}

// A click selects the whole text, so what is typed next replaces it.
void TDataInput::editBirthYrClick() {
    // The entry rules and length limits count the text already present, so without the selection a
    // full edit would have to be cleared by hand before a new number could go in.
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
    // Selecting does not change the text, so no change handler runs and nothing is stored by a
    // click.
    editGrowthRate.SelectAll();
}

// Hiding touches neither the texts nor the plan: the spouse's figures survive a switch to Single
// and are there again after a switch back. The survivor inputs are not in this list, because
// ShowOptionInputs governs them by enabling.
void TDataInput::SetSpouseVisible(bool visible) {
    for (TControl* control :
         {static_cast<TControl*>(&lblSpouse), static_cast<TControl*>(&lblSpouse2),
          static_cast<TControl*>(&editBirthYrSp), static_cast<TControl*>(&editAgeSp),
          static_cast<TControl*>(&editSocSecSp), static_cast<TControl*>(&editStartSocSecSp)}) {
        control->SetVisible(visible);
    }
}

// The status goes into the plan first, because UpdateScreen tests the options and activates the
// tax table from the plan, not from the buttons.
void TDataInput::RadioBtnMFJClick() {
    plan_.FilingStatus = "MFJ";
    SetSpouseVisible(true);
    UpdateScreen();
}

// The mirror of the handler above. UpdateScreen still writes the spouse's hidden edits, so they
// match the plan when they are shown again.
void TDataInput::RadioBtnSingleClick() {
    plan_.FilingStatus = "Single";
    SetSpouseVisible(false);
    UpdateScreen();
}

// Completes the plan, has it checked, and then either opens the results or corrects one value and
// stays on the form. After a correction the person has to press the button again, which runs the
// check anew, so two values in need of correction take two presses before the results appear.
void TDataInput::btnShowDataClick() {
    // Pressed from the keyboard the button may not have taken the focus from an edit left empty.
    FinishEntries();
    // The one place where the typed percent reaches the plan. It comes after FinishEntries, so an
    // emptied edit reads "0" by now, and before the check, so the plan is complete when it is
    // tested.
    plan_.GrowthRate = GrowthRateFromPercent(EntryNumber(editGrowthRate.Text()));

    // The check only reports. A replacement value travels in its result and enters the plan
    // through ApplyShowResultsCheck, which lets a message be shown in between.
    const ShowResultsCheck check = CheckShowResults(plan_);
    // There is no default branch: a new outcome without a case of its own would make the press end
    // with nothing shown and nothing changed.
    switch (check.Outcome) {
    case ShowResultsOutcome::GoOn:
        // Reached only when the check asked for no correction; the results screen is not opened
        // after a replaced value.
        screens_.DisplayScreen->ShowFromDataInput();
        return;
    case ShowResultsOutcome::BirthYrReplaced:
        // Applied before the text is written, because the text is taken from the plan. Writing it
        // runs editBirthYrChange, which derives and shows the age for the replaced year, so the
        // age needs no line here.
        ApplyShowResultsCheck(plan_, check);
        editBirthYr.SetText(IntToStr(plan_.BirthYr));
        return;
    case ShowResultsOutcome::BirthYrSpReplaced:
        // Also while the spouse's edit is hidden.
        ApplyShowResultsCheck(plan_, check);
        // The write runs the spouse's change handler, so her or his age is brought into line with
        // the replaced year as well, visible or not.
        editBirthYrSp.SetText(IntToStr(plan_.BirthYrSp));
        return;
    case ShowResultsOutcome::RetAgeRaised:
        // The person reads why before the retirement age changes.
        App().ShowMessage(check.Message);
        // Follows the message, so the old age is still in the edit while the person reads. The
        // result keeps the new value until then, and no second check is needed.
        ApplyShowResultsCheck(plan_, check);
        // Shows the raised age; its change handler stores the same number again.
        editRetAge.SetText(IntToStr(plan_.RetAge));
        return;
    }
}

void TDataInput::btnExitClick() {
    // Goes to the title page and leaves the plan as it is. Typed figures are already in it through
    // the change handlers; a growth percent typed since the last press of the results button is
    // not.
    screens_.TitlePage->Show();
}
