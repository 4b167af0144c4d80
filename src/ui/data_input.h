#pragma once

#include <cstdint>
#include <string>

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/radio_button.h"

struct Plan;
struct Screens;

// Where the plan is stated. Every numeric edit takes only what can be a whole number of at least 0
// (the budget also a negative one, as the Results Table's budget box may set it), dropping "$",
// "," and blanks, and stores its member at each keystroke; a keystroke or paste that would leave
// anything else is refused with a beep. An edit may be empty while it is edited (its member is
// 0) and shows 0 when left. The growth rate is kept as typed until "Show Results Table" applies
// it.
class TDataInput : public TForm {
public:
    TDataInput(TApplication& app, Plan& plan, const Screens& screens);

    void FormActivate() override;
    // Shows every input from the Plan, derives the ages and activates the filing status's table.
    void UpdateScreen();

    void editBirthYrChange();
    void editBirthYrSpChange();
    void editRetAgeChange();
    void editSocSecChange();
    void editSocSecSpChange();
    void editStartSocSecChange();
    void editStartSocSecSpChange();
    void editIRAChange();
    void editNonIRAChange();
    void editPensionChange();
    void editNonTaxableChange();
    void editMonthlyBudgetChange();
    void editGrowthRateChange();
    void editInflationChange();
    void editFirstDeathChange();
    void editSurvivorBudgetChange();
    void editRothChange();

    void editBirthYrClick();
    void editBirthYrSpClick();
    void editRetAgeClick();
    void editSocSecClick();
    void editSocSecSpClick();
    void editStartSocSecClick();
    void editStartSocSecSpClick();
    void editIRAClick();
    void editNonIRAClick();
    void editPensionClick();
    void editNonTaxableClick();
    void editMonthlyBudgetClick();
    void editGrowthRateClick();
    void editInflationClick();
    void editFirstDeathClick();
    void editSurvivorBudgetClick();
    void RadioBtnSurvivorSelfClick();
    void RadioBtnSurvivorSpouseClick();
    void editRothClick();
    void RadioBtnToSavingsClick();
    void RadioBtnToRothClick();

    void RadioBtnMFJClick();
    void RadioBtnSingleClick();
    void btnShowDataClick();
    void btnExitClick();
    void mnuLaw1998Click();
    void mnuLaw2026Click();
    void mnuMedicareClick();

    // In the order of the layout table: the frame before the buttons drawn in it.
    TGroupBox RadioGroup1;
    TRadioButton RadioBtnMFJ;
    TRadioButton RadioBtnSingle;
    TLabel lblTaxLaw;
    TLabel Label18;
    TLabel Label3;
    TLabel lblSpouse;
    TLabel Label1;
    TEdit editBirthYr;
    TEdit editBirthYrSp;
    TLabel Label12;
    TEdit editAge;
    TEdit editAgeSp;
    TLabel lblRetireAge;
    TEdit editRetAge;
    TLabel lblMonthlyBudget;
    TEdit editMonthlyBudget;
    TLabel Label7;
    TLabel Label9;
    TLabel Label16;
    TEdit editIRA;
    TLabel Label8;
    TLabel Label17;
    TEdit editNonIRA;
    TLabel Label10;
    TEdit editGrowthRate;
    TLabel Label13;
    TLabel Label14;
    TLabel Label2;
    TLabel Label4;
    TLabel lblSpouse2;
    TLabel Label5;
    TEdit editSocSec;
    TEdit editSocSecSp;
    TLabel Label6;
    TEdit editStartSocSec;
    TEdit editStartSocSecSp;
    TLabel lblPension;
    TEdit editPension;
    TLabel Label15;
    TEdit editNonTaxable;
    TLabel lblInflation;
    TEdit editInflation;
    TLabel lblFirstDeath;
    TEdit editFirstDeath;
    TLabel lblSurvivor;
    TRadioButton RadioBtnSurvivorSelf;
    TRadioButton RadioBtnSurvivorSpouse;
    TLabel lblSurvivorBudget;
    TEdit editSurvivorBudget;
    TLabel lblRoth;
    TEdit editRoth;
    TLabel lblEarlyTo;
    TRadioButton RadioBtnToSavings;
    TRadioButton RadioBtnToRoth;
    TButton btnShowData;
    TButton btnExit;
    TMemo memoDisplay;

private:
    // Stores the edit's whole number into the member (0 while nothing is typed).
    template <class T> void InputCheck(TEdit& edit, T Plan::*member);
    // Every numeric edit that holds no number yet shows 0.
    void FinishEntries();
    void SetSpouseVisible(bool visible);
    // Checks the Tax Law item of the Plan's law, names the law under the filing status and
    // enables the inputs of its options.
    void ShowTaxLaw();
    // Inflation, the Roth IRA and where early withdrawals go under a law that takes them; the
    // survivor's years also only for a joint plan.
    void ShowOptionInputs();
    std::string FirstDeathText() const;
    std::string GrowthRateText() const;

    Plan& plan_;
    const Screens& screens_;
};
