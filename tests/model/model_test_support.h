#pragma once

#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/tax_table.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

// A plan as the screens leave it before a run: the defaults of 2000, the given status and ages
// today, retiring now (so the table starts at the taxpayer's age, or at its first age for a
// younger one) and the status's table active. The birth years stay as given, also those the
// Results Table would raise, so that every age today can be tried.
inline void StartPlan(Plan& plan, const std::string& status, int age, int ageSp) {
    LoadDefaults(plan, 2000);
    plan.BirthYr = static_cast<std::int16_t>(2000 - age);
    plan.BirthYrSp = static_cast<std::int16_t>(2000 - ageSp);
    DeriveAges(plan);
    plan.FilingStatus = status;
    ActivateTaxTable(plan);
    plan.RetAge = static_cast<std::int16_t>(age);
    SetFirstAge(plan);
}

// What the Plan holds for one year when the run reports it done: the grid's cells and the working
// values behind them.
struct YearRow {
    double annualSocSec = 0;
    double taxableSocSec = 0;
    double nonIRAInterest = 0;
    double nonIRAWithdraw = 0;
    double nonIRABalance = 0;
    double iraInterest = 0;
    double iraWithdraw = 0;
    double iraBalance = 0;
    double taxableIncome = 0;
    double pwFedTax = 0;
    double provisionalIncome = 0;
    double budgetNeed = 0;
    double requiredWithdrawal = 0;
    double minDivisorAfter = 0; // already lowered for the next year
    std::array<float, 5> bracketAmount{};
    std::int32_t yearFedTax = 0;
    std::int16_t yearDeduction = 0;
};

struct Projection {
    RunEnd end = RunEnd::Completed;
    std::map<int, YearRow> rows; // by age, only the years reported done
};

inline Projection Project(Plan& plan) {
    Projection p;
    p.end = RunProjection(plan, [&](int a) {
        YearRow& r = p.rows[a];
        r.annualSocSec = plan.AnnualSocSec[a];
        r.taxableSocSec = plan.TaxableSocSec[a];
        r.nonIRAInterest = plan.NonIRAInterest;
        r.nonIRAWithdraw = plan.NonIRAWithdraw[a];
        r.nonIRABalance = plan.NonIRABalance;
        r.iraInterest = plan.IRAInterest;
        r.iraWithdraw = plan.IRAWithdraw[a];
        r.iraBalance = plan.IRABalance;
        r.taxableIncome = plan.TaxableIncome[a];
        r.pwFedTax = plan.PWFedTax[a];
        r.provisionalIncome = plan.ProvisionalIncome;
        r.budgetNeed = plan.BudgetNeed;
        r.requiredWithdrawal = plan.RequiredWithdrawal;
        r.minDivisorAfter = plan.MinDivisor;
        r.bracketAmount = plan.BracketAmount;
        r.yearFedTax = plan.YearFedTax;
        r.yearDeduction = plan.YearDeduction;
    });
    return p;
}
