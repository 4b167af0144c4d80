#pragma once

// The year's tax under the plan's law, for the search's model of a year: it reckons each year
// under the law the table shows. (The run keeps a loop of its own for each law.)

#include "model/plan.h"
#include "model/tax_law.h"
#include "model/yearly_tax.h"
#include "model/yearly_tax_2026.h"

struct LawYearlyTaxSetup {
    TaxLaw law = TaxLaw::Tables1998;
    YearlyTaxSetup tables1998;
    YearlyTax2026Setup federal2026;
};

inline LawYearlyTaxSetup PrepareLawYearlyTax(Plan& plan) {
    LawYearlyTaxSetup setup;
    setup.law = plan.Law;
    if (plan.Law == TaxLaw::Federal2026) {
        setup.federal2026 = PrepareYearlyTax2026(plan);
    } else {
        setup.tables1998 = PrepareYearlyTax(plan);
    }
    return setup;
}

// The year's tax for age a, added to TotalFedTax; throws AmountOutOfRange as each law's does.
inline void ComputeLawYearlyTax(Plan& plan, int age, const LawYearlyTaxSetup& setup) {
    if (setup.law == TaxLaw::Federal2026) {
        ComputeYearlyTax2026(plan, age, setup.federal2026);
    } else {
        ComputeYearlyTax(plan, age, setup.tables1998);
    }
}
