#include "model/tax_law.h"

#include "model/ages.h"
#include "model/federal_2026.h"

int RequiredWithdrawalStartAge(TaxLaw law, int birthYear) {
    static_assert(RequiredWithdrawalAge <= LatestRequiredWithdrawalStartAge);
    return law == TaxLaw::Federal2026 ? federal2026::RequiredStartAge(birthYear)
                                      : RequiredWithdrawalAge;
}

int TaxYearOfRow(int currentYear, int age, int rowAge) {
    return currentYear + (rowAge - age);
}
