/*
 * Prices one more step of withdrawal by projecting a scratch plan twice, before and after the
 * raise, and subtracting the two results. Both runs share that scratch plan, so the order is
 * fixed: copy the inputs, run, raise, run again. The differences go into a NextThousand, whose
 * zero fields tell the text function which parts to leave out.
 */
#include "model/year_explanation.h"

#include "model/ages.h"
#include "model/amounts.h"
#include "model/medicare.h"
#include "model/medicare_year.h"
#include "model/plan_copy.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/roth.h"
#include "model/tax_law.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// The surcharge of a year is set by the income of this many years before.
constexpr int SurchargeLag = 2;

// The year's figures a run leaves that the explanation compares.
struct YearResults {
    double withdraw = 0;
    std::int32_t tax = 0;
    double surcharge = 0; // of the year SurchargeLag on
    int tier = 0;
};

// The year's withdrawal and tax are picked up in the callback when the run reaches age, because
// YearFedTax is a single value and not one for each age. The surcharge belongs to a later row, so
// it is read only after the run has completed.
std::optional<YearResults> RunFor(Plan& plan, int age) {
    YearResults r;
    const int later = age + SurchargeLag;
    const RunEnd end = RunProjection(plan, [&](int a) {
        if (a == age) {
            r.withdraw = plan.IRAWithdraw[a];
            r.tax = plan.YearFedTax;
        }
    });
    if (end != RunEnd::Completed) {
        return std::nullopt;
    }
    // The surcharges are the run's only while it counts them.
    if (later <= LastAge && CountsMedicare(plan)) {
        // The check on LastAge keeps this index inside the schedule. When it is skipped, tier and
        // surcharge stay 0 in both runs and no crossing is reported.
        r.surcharge = plan.MedicareSurcharge[later];
        r.tier = plan.MedicareTier[later];
    }
    return r;
}

// "$1,148", "-$220".
std::string DollarText(double amount) {
    const std::string grouped = GroupedDollars(amount);
    return grouped.starts_with('-') ? "-$" + grouped.substr(1) : "$" + grouped;
}

constexpr std::array<const char*, medicare::TierCount> TierNames = {"first", "second", "third",
                                                                    "fourth", "top"};

} // namespace

std::string GroupedDollars(double amount) {
    const long long whole = std::llround(std::fabs(amount));
    const std::string digits = std::to_string(whole);
    // The sign is decided after rounding, so -0.4 gives "0" and not "-0".
    std::string text = amount < 0 && whole != 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: for 1148 that is before the
        // second digit, giving "1,148". The test on i keeps 220 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::optional<NextThousand> YearExplainer::Explain(const Plan& plan, int age) {
    // The 1998 tables stay as they were specified: their rows explain nothing.
    if (!LawHasRoth(plan)) {
        return std::nullopt;
    }
    CopyPlanInputs(plan, scratch_);
    if (!IsAdjustableAge(scratch_, age)) {
        return std::nullopt;
    }
    const std::optional<YearResults> before = RunFor(scratch_, age);
    if (!before) {
        return std::nullopt;
    }
    // The raise must follow the first run, since it can start from the withdrawal that run shows.
    RaisePlannedWithdrawal(scratch_, age, ExplainedStep);
    const std::optional<YearResults> after = RunFor(scratch_, age);
    if (!after) {
        return std::nullopt;
    }
    NextThousand next;
    next.Age = age;
    next.Drawn = after->withdraw - before->withdraw;
    next.Tax = after->tax - before->tax;
    if (after->tier > before->tier) {
        // The row is turned into a calendar year: with age 65 in 2026, a withdrawal at 68 affects
        // row 70, which is 2031.
        next.SurchargeYear = TaxYearOfRow(plan.CurrentYear, plan.Age, age + SurchargeLag);
        next.Tier = after->tier;
        next.Surcharge = after->surcharge - before->surcharge;
    }
    return next;
}

std::string NextThousandText(const NextThousand& next) {
    if (next.Drawn <= 0) {
        return "next " + DollarText(ExplainedStep) + ": the IRA has nothing left";
    }
    std::string text = "next " + DollarText(next.Drawn);
    if (next.Drawn < ExplainedStep) {
        text += " (all the IRA has left)";
    }
    text += ": " + DollarText(next.Tax) + " tax";
    if (next.Tier > 0) {
        // Tier counts from 1 while the names count from 0, so tier 1 reads "first".
        text += ", crosses the " + std::string(TierNames[static_cast<std::size_t>(next.Tier - 1)]) +
                " Medicare tier in " + std::to_string(next.SurchargeYear) + ": " +
                DollarText(next.Surcharge);
    }
    return text;
}
