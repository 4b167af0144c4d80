#pragma once

// The plan both model benchmarks run: the default MFJ plan, taxpayer and spouse 60 today, from 60
// to 110, optionally with a few planned early withdrawals, under the 1998 tables or another law.

#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/tax_table.h"

#include <memory>

inline std::unique_ptr<Plan> BenchPlanFrom60(bool planned, TaxLaw law = TaxLaw::Tables1998) {
    auto plan = std::make_unique<Plan>();
    LoadDefaults(*plan, 2000);
    plan->BirthYr = 1940;
    plan->BirthYrSp = 1940;
    DeriveAges(*plan);
    plan->RetAge = 60;
    plan->FilingStatus = "MFJ";
    ActivateTaxTable(*plan);
    plan->Law = law;
    ActivateResults(*plan);
    if (planned) {
        plan->PlannedIRAWithdraw[62] = 30000;
        plan->PlannedIRAWithdraw[66] = 20000;
        plan->PlannedIRAWithdraw[68] = 15000;
        plan->PlannedIRAWithdraw[70] = 40000;
    }
    return plan;
}
