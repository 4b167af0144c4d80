/*
 * Answers the first-withdrawal age by asking the given law's own description.
 */
#include "model/tax_law.h"

#include "model/law.h"

int RequiredWithdrawalStartAge(TaxLaw law, int birthYear) {
    return LawOf(law).FirstRequiredAge(birthYear);
}
