/*
 * Builds the main window from two constant tables, one for the controls and one for the menu. The
 * constructor makes each control from its row, applies the rows, connects the buttons and builds
 * the menu last, handing it the memo that shows the help texts. FormCreate then fills the Plan
 * this window shares with the other screens. Continue leads to the Data Input screen and Exit ends
 * the application.
 */
#include "ui/title_page.h"

#include <string_view>

#include "help/help_panel.h"
#include "help/topics.h"
#include "model/clock.h"
#include "model/plan.h"
#include "platform/application.h"
#include "ui/control_table.h"
#include "ui/data_input.h"
#include "ui/menu_table.h"
#include "ui/screens.h"

namespace {

// clang-format off
constexpr ControlRow kControls[] = {
    // name              caption      left top  width height font      spoken
    {"lblProgramTitle", "PELLADON",   112,  16, 396,  31,   Bold(27)},
    {"btnContinue",     "&Continue",  264, 288, 105,  33,   Bold(16)},
    {"btnExit",         "&Exit",      464, 288,  65,  33,   Bold(16)},
    {"memoDisplay",     "",             8,  48, 609, 233,   Bold(16), "Help"},
};

// Rows inside a drop-down refer to it by name, so renaming mnuHelp or mnuShareWare means changing
// the rows that name it too. Each drop-down stands before its entries.
constexpr MenuRow<TTitlePage> kMenu[] = {
    // action                 name              caption                 in drop-down    topic or file
    {MenuAction::DropDown,  "mnuHelp",        "&Help"},
    {MenuAction::Topic,     "mnuUsingHelp",   "&Using Help",          "mnuHelp",      "USING HELP"},
    {MenuAction::Topic,     "mnuPurpose",     "&Program Purpose",     "mnuHelp",      "PROGRAM PURPOSE"},
    {MenuAction::FileTopic, "mnuInstall",     "&Install / Uninstall", "mnuHelp",      "Install.txt"},
    {MenuAction::FileTopic, "mnuDescription", "&Description",         "",             "Describe.txt"},
    {MenuAction::Topic,     "mnuDataEntry",   "&Data Entry",          "",             "DATA ENTRY"},
    {MenuAction::Topic,     "mnuResults",     "&Results",             "",             "RESULTS TABLE"},
    {MenuAction::Topic,     "mnuSavingData",  "&Saving Data",         "",             "SAVING DATA"},
    {MenuAction::DropDown,  "mnuShareWare",   "&ShareWare"},
    {MenuAction::FileTopic, "mnuAbout",       "&About",               "mnuShareWare", "About.txt"},
    {MenuAction::FileTopic, "mnuContact",     "&Help Contact",        "mnuShareWare", "Contact.txt"},
    {MenuAction::FileTopic, "mnuOmbudsman",   "&Ombudsman",           "mnuShareWare", "Ombudsmn.txt"},
    {MenuAction::FileTopic, "mnuDisclaimer",  "&Disclaimer",          "mnuShareWare", "Disclaim.txt"},
    {MenuAction::CloseHelp, "mnuCloseHelp",   "&Close Help"},
};
// clang-format on

consteval const ControlRow& Row(std::string_view name) {
    // Being consteval, the lookup runs during compilation, so no search by name is left for run
    // time.
    return RowOf(kControls, name);
}

} // namespace

TTitlePage::TTitlePage(TApplication& app, Plan& plan, const Screens& screens)
    : TForm(app, "TitlePage", "Title Page", 1, 54, 634, 380,
            FontSpec{"Times New Roman", 13, true, false}),
      lblProgramTitle(MakeControl<TLabel>(*this, Row("lblProgramTitle"))),
      btnContinue(MakeControl<TButton>(*this, Row("btnContinue"))),
      btnExit(MakeControl<TButton>(*this, Row("btnExit"))),
      memoDisplay(MakeControl<TMemo>(*this, Row("memoDisplay"))), plan_(plan), screens_(screens) {
    // The controls are listed in the same order as the rows of kControls; keep the two in step
    // when adding or moving one.
    ApplyRows(kControls, {&lblProgramTitle, &btnContinue, &btnExit, &memoDisplay});
    // The label spans the middle of the page; the name stands centred in it.
    lblProgramTitle.SetCentred(true);
    memoDisplay.SetVerticalScrollBar(true);
    // The handlers capture this, which stays valid because the buttons are members of the form.
    btnContinue.OnClick = [this] { btnContinueClick(); };
    btnExit.OnClick = [this] { btnExitClick(); };
    // The Tab key goes from Continue to the help panel and then to Exit, which differs from the
    // order of creation.
    SetTabOrder({&btnContinue, &memoDisplay, &btnExit});

    BuildMenu<TTitlePage>(MainMenu1, *this, memoDisplay, kMenu);
}

void TTitlePage::FormCreate() {
    LoadDefaults(plan_, CurrentLocalYear());
}

// The leading :: selects the free function. Without it the name would find this member, which
// takes one argument, and the call would not compile.
void TTitlePage::LoadFile(const std::string& name) {
    ::LoadFile(memoDisplay, name);
}

void TTitlePage::btnContinueClick() {
    // The arrow builds the Data Input screen on the first click and reaches the same screen
    // afterwards. It works through the const reference because LazyScreen keeps its pointer
    // mutable.
    screens_.DataInput->Show();
}

void TTitlePage::btnExitClick() {
    App().Terminate();
}
