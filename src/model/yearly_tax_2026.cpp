/*
 * Forms the figures for each age of a plan that the year's 2026 tax reads. PrepareYearlyTax2026
 * starts a run: it finds the filing status's figures, gets the schedule from YearsOf2026 and
 * clears the first row's deduction. YearsOf2026 returns the rows kept in the Plan while their
 * inputs still match, and otherwise has YearOf2026 form them again. Indexed amounts that are out
 * of range are marked in their row.
 */
#include "model/yearly_tax_2026.h"

#include "model/medicare.h"

#include <algorithm>
#include <cstddef>

namespace {
void FormMedicareFigures(Year2026& year, bool joint, double lawFactor) {
    try {
        year.MedicareOver = medicare::IndexedThresholds(joint, lawFactor);
    } catch (const IndexedAmountOutOfRange&) {
        year.MedicareOverFit = false;
    }
    for (int tier = 1; tier <= medicare::TierCount; ++tier) {
        const auto k = static_cast<std::size_t>(tier - 1);
        // One try per tier, so a tier out of range leaves the other tiers' amounts usable.
        try {
            year.MedicareEach[k] = medicare::IndexedAmount(tier, lawFactor);
            year.MedicareEachFit[k] = true;
        } catch (const IndexedAmountOutOfRange&) {
            year.MedicareEachFit[k] = false;
        }
    }
}
} // namespace

YearlyTax2026Setup PrepareYearlyTax2026(Plan& plan) {
    YearlyTax2026Setup setup;
    setup.status = federal2026::FiguresOf(plan.FilingStatus);
    if (setup.status != nullptr) {
        // Points into the Plan, so the setup must not outlive it. Without a status it stays null,
        // and ComputeYearlyTax2026 returns before reading it.
        setup.years = &YearsOf2026(plan, *setup.status);
    }
    setup.discount = &DiscountByAge(plan);
    // Only FirstAge's row writes this, so an earlier run's figure would otherwise remain.
    plan.FirstRowDeduction2026 = 0;
    return setup;
}

bool HasSurvivorYears(const Plan& plan) {
    return plan.FirstDeath > 0 && federal2026::FiguresOf(plan.FilingStatus) == &federal2026::Joint;
}

Year2026 YearOf2026(const Plan& plan, const federal2026::StatusFigures& status, int age) {
    Year2026 year;
    year.TaxYear = TaxYearOfRow(plan.CurrentYear, plan.Age, age);
    // The year of the death itself is still a joint year.
    year.Survivors = plan.FirstDeath > 0 && &status == &federal2026::Joint && age > plan.FirstDeath;
    // A copy, so the indexing below leaves the shared figures of the status untouched.
    year.Figures = year.Survivors ? federal2026::Single : status;
    const double lawFactor =
        InflationFactor(plan.Inflation, year.TaxYear - federal2026::FiguresYear);
    if (plan.Inflation != 0) {
        // A failure is only noted here; ComputeYearlyTax2026 throws when it reaches this age.
        year.FiguresFit = federal2026::IndexFigures(year.Figures, lawFactor);
    }
    FormMedicareFigures(year, &status == &federal2026::Joint && !year.Survivors, lawFactor);
    // With Age 60 and AgeSp 57, the row of age 65 has a spouse of 62.
    const int spouseAge = age + plan.AgeSp - plan.Age;
    if (year.Survivors) {
        // "65 or over" looks at the survivor alone.
        const int survivorAge = plan.Survives == Survivor::Spouse ? spouseAge : age;
        year.PersonsOver64 = survivorAge > 64 ? 1 : 0;
    } else {
        year.PersonsOver64 = federal2026::PersonsOver64(status, age, spouseAge);
    }
    // Entered in today's dollars: indexed from CurrentYear.
    year.PersonFactor = InflationFactor(plan.Inflation, year.TaxYear - plan.CurrentYear);
    return year;
}

const AgeSchedule<Year2026>& YearsOf2026(Plan& plan, const federal2026::StatusFigures& status) {
    Years2026& kept = plan.Years2026Kept;
    // Without survivor's years the age of death and the survivor change nothing.
    const bool survivors = plan.FirstDeath > 0 && &status == &federal2026::Joint;
    const std::int16_t firstDeath = survivors ? plan.FirstDeath : 0;
    // Every plan input YearOf2026 reads must be compared here and stored below, or stale rows
    // would be returned.
    if (kept.Filled && kept.Inflation == plan.Inflation && kept.CurrentYear == plan.CurrentYear &&
        kept.Age == plan.Age && kept.AgeSp == plan.AgeSp && kept.FirstAge == plan.FirstAge &&
        kept.FirstDeath == firstDeath && kept.Survives == plan.Survives && kept.Status == &status) {
        return kept.ByAge;
    }
    // Empties the rows before FirstAge too, which the loop does not refill.
    kept.ByAge = {};
    for (int a = std::max<int>(plan.FirstAge, AgeSchedule<Year2026>::FirstAge);
         a <= AgeSchedule<Year2026>::LastAge; ++a) {
        kept.ByAge[a] = YearOf2026(plan, status, a);
    }
    kept.Inflation = plan.Inflation;
    kept.CurrentYear = plan.CurrentYear;
    kept.Age = plan.Age;
    kept.AgeSp = plan.AgeSp;
    kept.FirstAge = plan.FirstAge;
    kept.FirstDeath = firstDeath;
    kept.Survives = plan.Survives;
    kept.Status = &status;
    kept.Filled = true;
    return kept.ByAge;
}
