/*
 * Gives a plan its starting inputs and turns birth years into ages. LoadDefaults leaves the ages
 * untouched, so DeriveAges has to run after it before anything relies on them.
 */
#include "model/plan.h"

void LoadDefaults(Plan& plan, int currentYear) {
    plan.CurrentYear = static_cast<std::uint16_t>(currentYear);

    plan.SingleTable = DefaultSingleTable();
    plan.MFJTable = DefaultMFJTable();
    plan.Exemption = DefaultExemption;

    plan.BirthYr = 1935;
    plan.BirthYrSp = 1935;
    plan.RetAge = 65;
    plan.Pension = 0;
    plan.SocSec = 1000;
    plan.SocSecSp = 500;
    plan.StartSocSec = 65;
    plan.StartSocSecSp = 65;
    plan.NonIRA = 200000;
    plan.IRA = 500000;
    plan.Roth = 0;
    plan.EarlyTo = EarlyDestination::Savings;
    plan.MonthlyBudget = 5000;
    plan.GrowthRate = Real48(0.05);
    plan.NonTaxable = 0;
    plan.Inflation = 0;
    plan.FirstDeath = 0;
    plan.Survives = Survivor::Self;
    plan.SurvivorBudget = 100;

    plan.FirstAge = plan.RetAge;
}

void DeriveAges(Plan& plan) {
    DeriveAge(plan);
    DeriveAgeSp(plan);
}

void DeriveAge(Plan& plan) {
    // The subtraction is done in int, so a CurrentYear of 2000 and a birth year of 2005 give -5
    // instead of wrapping around.
    plan.Age = static_cast<std::int16_t>(plan.CurrentYear - plan.BirthYr);
}

void DeriveAgeSp(Plan& plan) {
    plan.AgeSp = static_cast<std::int16_t>(plan.CurrentYear - plan.BirthYrSp);
}
