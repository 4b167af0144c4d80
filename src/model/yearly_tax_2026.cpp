#include "model/yearly_tax_2026.h"

YearlyTax2026Setup PrepareYearlyTax2026(Plan& plan) {
    YearlyTax2026Setup setup;
    setup.status = federal2026::FiguresOf(plan.FilingStatus);
    setup.discount = &DiscountByAge(plan);
    return setup;
}
