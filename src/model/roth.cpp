/*
 * LawHasRoth gates the other two answers, so a plan's Roth balance and destination count only
 * where TakesOptions is true.
 */
#include "model/roth.h"

#include "model/law.h"
#include "model/plan.h"

bool LawHasRoth(const Plan& plan) {
    return LawOf(plan).TakesOptions;
}

bool ShowsRoth(const Plan& plan) {
    return LawHasRoth(plan) && (plan.Roth != 0 || plan.EarlyTo == EarlyDestination::Roth);
}

bool ConvertsToRoth(const Plan& plan) {
    return LawHasRoth(plan) && plan.EarlyTo == EarlyDestination::Roth;
}
