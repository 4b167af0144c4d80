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

// Where the plan is stated. Every numeric edit stores its member at each keystroke that leaves a
// whole number of at least 0 and otherwise shows the stored value again; the growth rate is kept
// as typed until "Show Results Table" applies it.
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

    void RadioBtnMFJClick();
    void RadioBtnSingleClick();
    void btnShowDataClick();
    void btnExitClick();
    void mnuLaw1998Click();
    void mnuLaw2026Click();

    // In the order of the layout table: the frame before the buttons drawn in it.
    TGroupBox RadioGroup1;
    TRadioButton RadioBtnMFJ;
    TRadioButton RadioBtnSingle;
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
    TButton btnShowData;
    TButton btnExit;
    TMemo memoDisplay;

private:
    // Stores the edit's whole number into the member; any other text, or a negative number,
    // is replaced by the member's text first.
    template <class T> void InputCheck(TEdit& edit, T Plan::*member);
    void SetSpouseVisible(bool visible);
    // Checks the Tax Law item of the Plan's law and enables the inputs of its options.
    void ShowTaxLaw();
    // Inflation under a law that takes it; the survivor's years also only for a joint plan.
    void ShowOptionInputs();
    std::string FirstDeathText() const;
    std::string GrowthRateText() const;

    Plan& plan_;
    const Screens& screens_;
};
