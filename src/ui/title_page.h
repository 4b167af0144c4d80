#pragma once

#include <string>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"

struct Plan;
struct Screens;

// The main window: the program's name, the help topics of its menu bar in a scrolling panel, and
// the way in (Continue) and out (Exit). Creating it fills the Plan with the defaults.
class TTitlePage : public TForm {
public:
    TTitlePage(TApplication& app, Plan& plan, const Screens& screens);

    void FormCreate() override;

    // The panel holds exactly the lines of the named file, looked up in the current directory.
    void LoadFile(const std::string& name);

    void btnContinueClick();
    void btnExitClick();

    TLabel lblProgramTitle;
    TButton btnContinue;
    TButton btnExit;
    // Created last so it lies in front of the other controls.
    TMemo memoDisplay;

private:
    Plan& plan_;
    const Screens& screens_;
};
