/*
 * Builds the default tax tables and copies the table of the plan's filing status into the active
 * one, from which PrepareYearlyTax later takes brackets and Social Security limits.
 */
#include "model/tax_table.h"

#include "model/plan.h"

namespace {
// The federal schedules of tax year 1998.
TaxTable MakeTable(std::array<float, 4> tops, float limit1, float limit2, std::int16_t deduction,
                   std::int16_t addition, std::int16_t exemptions) {
    TaxTable t;
    t.BracketTop = tops;
    t.BracketRate = {Real48(15), Real48(28), Real48(31), Real48(36), Real48(39.6)};
    t.SocSecLimit1 = limit1;
    t.SocSecLimit2 = limit2;
    t.StdDeduction = deduction;
    t.Age65Addition = addition;
    t.ExemptionCount = exemptions;
    return t;
}
} // namespace

TaxTable DefaultSingleTable() {
    return MakeTable({25350, 61400, 128100, 278450}, 25000, 34000, 4250, 1000, 1);
}

TaxTable DefaultMFJTable() {
    return MakeTable({42350, 102300, 155950, 278450}, 32000, 44000, 7100, 800, 2);
}

void ActivateTaxTable(Plan& plan) {
    if (plan.FilingStatus == "Single") {
        plan.ExemptionTotal = plan.Exemption;
        plan.ActiveTable = plan.SingleTable;
    }
    if (plan.FilingStatus == "MFJ") {
        // The product is computed as int and narrowed back, so it must fit 16 bits: an exemption
        // of 2700 gives 5400.
        plan.ExemptionTotal = static_cast<std::int16_t>(2 * plan.Exemption);
        plan.ActiveTable = plan.MFJTable;
    }
}
