/*
 * Fills a second plan with what a run reads, so that a projection can be tried without touching
 * the first plan's results. The list is kept by hand: an input added to Plan but not here leaves
 * the side run with whatever the target already held.
 */
#include "model/plan_copy.h"

#include "model/plan.h"

void CopyPlanInputs(const Plan& from, Plan& to) {
    to.FilingStatus = from.FilingStatus;
    to.Law = from.Law;
    to.FirstAge = from.FirstAge;
    to.CurrentYear = from.CurrentYear;
    to.BirthYr = from.BirthYr;
    to.BirthYrSp = from.BirthYrSp;
    to.Age = from.Age;
    to.AgeSp = from.AgeSp;
    to.RetAge = from.RetAge;
    to.Pension = from.Pension;
    to.NonTaxable = from.NonTaxable;
    to.SocSec = from.SocSec;
    to.SocSecSp = from.SocSecSp;
    to.StartSocSec = from.StartSocSec;
    to.StartSocSecSp = from.StartSocSecSp;
    // A per-age schedule, yet copied: it holds what was planned, which a run does not work out
    // again.
    to.PlannedIRAWithdraw = from.PlannedIRAWithdraw;
    to.NonIRA = from.NonIRA;
    to.IRA = from.IRA;
    to.Roth = from.Roth;
    to.EarlyTo = from.EarlyTo;
    to.CountMedicare = from.CountMedicare;
    to.GrowthRate = from.GrowthRate;
    to.Exemption = from.Exemption;
    to.ExemptionTotal = from.ExemptionTotal;
    to.MonthlyBudget = from.MonthlyBudget;
    to.Inflation = from.Inflation;
    to.FirstDeath = from.FirstDeath;
    to.Survives = from.Survives;
    to.SurvivorBudget = from.SurvivorBudget;
    to.SingleTable = from.SingleTable;
    to.MFJTable = from.MFJTable;
    to.ActiveTable = from.ActiveTable;
}
