#include "ui/title_page.h"

#include <QLabel>
#include <string_view>

#include "help/help_panel.h"
#include "help/topics.h"
#include "model/clock.h"
#include "model/plan.h"
#include "platform/application.h"
#include "ui/data_input.h"
#include "ui/menu_table.h"
#include "ui/screens.h"

namespace {

const FontSpec kTitleFont{"Times New Roman", 27, true, false};
const FontSpec kButtonFont{"Times New Roman", 16, true, false};
const FontSpec kPanelFont{"Times New Roman", 16, true, false};

constexpr MenuItem<TTitlePage> kMenu[] = {
    {"mnuHelp", "&Help", "", nullptr},
    {"mnuUsingHelp", "&Using Help", "mnuHelp", &TTitlePage::mnuUsingHelpClick},
    {"mnuPurpose", "&Program Purpose", "mnuHelp", &TTitlePage::mnuPurposeClick},
    {"mnuInstall", "&Install / Uninstall", "mnuHelp", &TTitlePage::mnuInstallClick},
    {"mnuDescription", "&Description", "", &TTitlePage::mnuDescriptionClick},
    {"mnuDataEntry", "&Data Entry", "", &TTitlePage::mnuDataEntryClick},
    {"mnuResults", "&Results", "", &TTitlePage::mnuResultsClick},
    {"mnuSavingData", "&Saving Data", "", &TTitlePage::mnuSavingDataClick},
    {"mnuShareWare", "&ShareWare", "", nullptr},
    {"mnuAbout", "&About", "mnuShareWare", &TTitlePage::mnuAboutClick},
    {"mnuContact", "&Help Contact", "mnuShareWare", &TTitlePage::mnuContactClick},
    {"mnuOmbudsman", "&Ombudsman", "mnuShareWare", &TTitlePage::mnuOmbudsmanClick},
    {"mnuDisclaimer", "&Disclaimer", "mnuShareWare", &TTitlePage::mnuDisclaimerClick},
    {"mnuCloseHelp", "&Close Help", "", &TTitlePage::mnuCloseHelpClick},
};

} // namespace

TTitlePage::TTitlePage(TApplication& app, Plan& plan, const Screens& screens)
    : TForm(app, "TitlePage", "Title Page", 1, 54, 634, 380,
            FontSpec{"Times New Roman", 13, true, false}),
      lblProgramTitle(*this, "lblProgramTitle", "PELLADON", 112, 16, 396, 31, kTitleFont),
      btnContinue(*this, "btnContinue", "&Continue", 264, 288, 105, 33, kButtonFont),
      btnExit(*this, "btnExit", "&Exit", 464, 288, 65, 33, kButtonFont),
      memoDisplay(*this, "memoDisplay", 8, 48, 609, 233, kPanelFont), plan_(plan),
      screens_(screens) {
    // The label spans the middle of the page; the name stands centred in it.
    lblProgramTitle.Label()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    memoDisplay.SetVerticalScrollBar(true);
    memoDisplay.SetAccessibleName("Help");
    btnContinue.OnClick = [this] { btnContinueClick(); };
    btnExit.OnClick = [this] { btnExitClick(); };
    SetTabOrder({&btnContinue, &memoDisplay, &btnExit});

    BuildMenu<TTitlePage>(MainMenu1, *this, kMenu);
}

void TTitlePage::FormCreate() {
    LoadDefaults(plan_, CurrentLocalYear());
}

void TTitlePage::LoadFile(const std::string& name) {
    ::LoadFile(memoDisplay, name);
}

void TTitlePage::btnContinueClick() {
    screens_.DataInput->Show();
}

void TTitlePage::btnExitClick() {
    App().Terminate();
}

void TTitlePage::mnuUsingHelpClick() {
    ShowTopic(memoDisplay, FindTopic("USING HELP"));
}
void TTitlePage::mnuPurposeClick() {
    ShowTopic(memoDisplay, FindTopic("PROGRAM PURPOSE"));
}
void TTitlePage::mnuInstallClick() {
    ShowFileTopic(memoDisplay, "Install.txt");
}
void TTitlePage::mnuDescriptionClick() {
    ShowFileTopic(memoDisplay, "Describe.txt");
}
void TTitlePage::mnuDataEntryClick() {
    ShowTopic(memoDisplay, FindTopic("DATA ENTRY"));
}
void TTitlePage::mnuResultsClick() {
    ShowTopic(memoDisplay, FindTopic("RESULTS TABLE"));
}
void TTitlePage::mnuSavingDataClick() {
    ShowTopic(memoDisplay, FindTopic("SAVING DATA"));
}
void TTitlePage::mnuAboutClick() {
    ShowFileTopic(memoDisplay, "About.txt");
}
void TTitlePage::mnuContactClick() {
    ShowFileTopic(memoDisplay, "Contact.txt");
}
void TTitlePage::mnuOmbudsmanClick() {
    ShowFileTopic(memoDisplay, "Ombudsmn.txt");
}
void TTitlePage::mnuDisclaimerClick() {
    ShowFileTopic(memoDisplay, "Disclaim.txt");
}
void TTitlePage::mnuCloseHelpClick() {
    CloseHelp(memoDisplay);
}
