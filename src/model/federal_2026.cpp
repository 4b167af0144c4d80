/*
 * Picks the built-in figures by exact filing status text, indexes a caller's own copy of them (the
 * built-in ones are const) and gives the first required-withdrawal age.
 */
#include "model/federal_2026.h"

#include "model/inflation.h"
#include "model/tax_law.h"

#include <stdexcept>

namespace federal2026 {

const StatusFigures* FiguresOf(std::string_view filingStatus) {
    if (filingStatus == "Single") {
        return &Single;
    }
    if (filingStatus == "MFJ") {
        return &Joint;
    }
    return nullptr;
}

bool IndexFigures(StatusFigures& figures, double factor) {
    bool fit = true;
    for (std::int32_t& top : figures.bracketTop) {
        // The call stands left of && so that one failure doesn't skip the later figures; a figure
        // that fails keeps its old value. A top of 50,400 × 1.03 = 51,912 becomes 51,900.
        fit = IndexedFigure(top, factor, BracketTopStep, top) && fit;
    }
    fit = IndexedFigure(figures.standardDeduction, factor, DeductionStep,
                        figures.standardDeduction) &&
          fit;
    return IndexedFigure(figures.age65Addition, factor, DeductionStep, figures.age65Addition) &&
           fit;
}

int RequiredStartAge(int birthYear) {
    if (birthYear <= 1950) {
        return 72;
    }
    return birthYear <= 1959 ? 73 : LatestRequiredWithdrawalStartAge;
}

void ThrowAgeOutsideUniformLifetime() {
    throw std::out_of_range("the Uniform Lifetime Table covers ages 72 to 110");
}

} // namespace federal2026
