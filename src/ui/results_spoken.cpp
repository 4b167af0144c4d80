/*
 * Puts a plan, its tax law and the outcome of its runs into words: captions, messages and
 * tab-separated lines. The functions read their arguments by const reference and return new
 * strings. A difference between two totals comes as an amount and a direction; SavesOrCosts picks
 * the verb, and its callers add "against" or "than" to suit. A comparison without a value gets its
 * own wording or is left out, so no figure is made up for it. CopiedPlanLines takes its caption
 * for the total from TotalCaption.
 */
#include "ui/results_spoken.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/amounts.h"
#include "model/comparison.h"
#include "model/law.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/plan_inputs.h"
#include "model/plan_options.h"
#include "model/plan_rules.h"
#include "model/results_row.h"
#include "model/roth.h"
#include "model/search/find_minimum.h"
#include "platform/conversions.h"

namespace {

std::string GrowthPercent(const Plan& plan) {
    return IntToStr(GrowthRatePercent(plan.GrowthRate)) + " %";
}

// "saves $10,184" or "costs $1,200 more": the verb and the dollars of a difference.
std::string SavesOrCosts(const TaxDifference& difference) {
    // The amount is printed without a sign, so the words alone carry the direction. Both texts
    // begin with a lower-case letter, and SavingLine relies on that.
    return difference.Saves ? "saves " + FormatDollars(difference.Amount)
                            : "costs " + FormatDollars(difference.Amount) + " more";
}

// The captions of the total; a law's name follows them.
constexpr std::string_view TotalFedTaxCaption = "Total Federal Tax";
constexpr std::string_view TaxAndMedicareCaption = "Total Federal Tax and Medicare";

} // namespace

std::string TotalCaption(const Plan& plan) {
    const std::string_view law = LawOf(plan).Name;
    // A law without a name returns here, before CountsMedicare is asked, so the Medicare caption
    // appears only together with a law's name.
    if (law.empty()) {
        return std::string(TotalFedTaxCaption);
    }
    return std::string(CountsMedicare(plan) ? TaxAndMedicareCaption : TotalFedTaxCaption) + ", " +
           std::string(law);
}

// The up and down captions are drawn with a slash and a backslash, the backslash doubled in the
// source. Any other text, the empty one included, falls through to the last answer.
std::string ArrowName(const std::string& caption) {
    if (caption == "/\\") {
        return "Total went up";
    }
    if (caption == "\\/") {
        return "Total went down";
    }
    if (caption == "=") {
        return "Total unchanged";
    }
    return "Total not compared yet";
}

std::string NoAdjustableYearMessage(const Plan& plan) {
    const std::string firstRequired = IntToStr(FirstRequiredWithdrawalAge(plan));
    std::string text = "No year before age " + firstRequired + " is in this table: ";
    // Both branches finish the sentence that the colon began. With a current age of 60 and a first
    // age of 72 the retirement age is named as the start; when FirstAge is not above Age, the
    // taxpayer's own age is given as the reason.
    if (plan.FirstAge > plan.Age) {
        // The retirement age sets the start; the current age would allow earlier years.
        return text + "it starts at the retirement age, " + IntToStr(plan.FirstAge) +
               ". Enter an earlier retirement age on the Data Input screen.";
    }
    return text + "the taxpayer is " + IntToStr(plan.Age) +
           ". Enter a later birth year on the Data Input screen.";
}

std::string SavingLine(const Plan& plan, const ComparisonRun& runs) {
    const std::string worth = " (present worth at " + GrowthPercent(plan) + ")";
    const std::optional<TaxDifference> saving = SavingAgainstNoEarly(runs);
    if (!saving) {
        return "Without early withdrawals the run stops at the program limits";
    }
    std::string text = SavesOrCosts(*saving);
    // Shifts a lower-case letter to its capital, so "saves" becomes "Saves". This works only while
    // the text starts with a letter from a to z.
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + (saving->Saves ? " against" : " than") + " no early withdrawals" + worth;
}

std::string FindMinimumOutcome(const Plan& plan, const PlanSearch& search) {
    const float found = search.FoundTotal.value_or(0);
    std::string text = "Find Minimum: " + FormatDollars(found);
    if (CountsMedicare(plan)) {
        text += " in federal tax and Medicare surcharges";
    }
    if (const std::string_view law = LawOf(plan).Name; !law.empty()) {
        text += " under " + std::string(law);
    }
    // Without a starting total the found total stands in for it and is compared with itself. The
    // earlier total is the first argument, as in the comparison with ZeroTotal below.
    const TaxDifference sinceStart = DifferenceBetween(search.StartTotal.value_or(found), found);
    const auto against = [](const TaxDifference& d) { return d.Saves ? " against" : " than"; };
    // The plan without early withdrawals can pass the limits where the found one does not.
    if (search.ZeroTotal) {
        // With totals of 50,000 without early withdrawals, 45,000 before and 40,000 found, the
        // text reads "which saves $10,000 against no early IRA withdrawals and $5,000 against the
        // plan before". With 39,000 before, the verb returns for the second part: "and costs
        // $1,000 more than the plan before".
        const TaxDifference againstZero = DifferenceBetween(*search.ZeroTotal, found);
        text += ", which " + SavesOrCosts(againstZero) + against(againstZero) +
                " no early IRA withdrawals and ";
        // "saves $10,184 against ... and $9,915 against ...": one verb for both when they agree.
        text += againstZero.Saves && sinceStart.Saves ? FormatDollars(sinceStart.Amount)
                                                      : SavesOrCosts(sinceStart);
        text += std::string(against(sinceStart)) + " the plan before.";
    } else {
        text += ", which " + SavesOrCosts(sinceStart) + against(sinceStart) +
                " the plan before. Without early IRA withdrawals the run stops at the program "
                "limits.";
    }
    return text + " Amounts are present worth at the growth rate of " + GrowthPercent(plan) + ".";
}

std::string CopiedPlanLines(const Plan& plan, const ComparisonRun& runs) {
    std::string text;
    // Appends to text by reference, so the order of the calls below is the order of the copied
    // lines.
    const auto line = [&text](const std::string& caption, const std::string& value) {
        text += caption + "\t" + value + "\n";
    };
    // Decides the printed status and whether the spouse's lines appear; every status other than
    // "MFJ" is written as Single.
    const bool couple = plan.FilingStatus == "MFJ";
    // The law with the options in force; the 1998 tables have no name of their own in a caption.
    const std::string law = OptionsInForce(plan);
    line("Tax law", law.empty() ? "1998 tables" : law);
    line("Filing status", couple ? "Married Filing Joint" : "Single");
    line("Current year", IntToStr(plan.CurrentYear));
    line("Birth Year", IntToStr(plan.BirthYr));
    if (couple) {
        line("Spouse Birth Year", IntToStr(plan.BirthYrSp));
    }
    line("Retirement Age", IntToStr(plan.RetAge));
    line("Monthly Budget, $/mo", FormatAmount(plan.MonthlyBudget));
    line("IRA", FormatAmount(plan.IRA));
    line("Savings (Non-IRA)", FormatAmount(plan.NonIRA));
    line("Average Growth Rate, %/yr", IntToStr(GrowthRatePercent(plan.GrowthRate)));
    line("Social Security, $/month", IntToStr(plan.SocSec));
    line("Social Security starting age", IntToStr(plan.StartSocSec));
    if (couple) {
        line("Spouse Social Security, $/month", IntToStr(plan.SocSecSp));
        line("Spouse Social Security starting age", IntToStr(plan.StartSocSecSp));
    }
    line("Taxable Pension, $/mo", FormatAmount(plan.Pension));
    line("Non-Taxable, $/mo", FormatAmount(plan.NonTaxable));
    if (InflationApplies(plan)) {
        line("Inflation, %/yr", InflationText(plan.Inflation));
    }
    // A FirstDeath of 0 means that no first death is planned, so the three survivor lines stay out
    // even where the law and plan allow them.
    if (SurvivorYearsApply(plan) && plan.FirstDeath != 0) {
        line("First death at age", IntToStr(plan.FirstDeath));
        line("Survivor", plan.Survives == Survivor::Spouse ? "Spouse" : "Self");
        line("Survivor's budget, % of the couple's", IntToStr(plan.SurvivorBudget));
    }
    if (LawHasRoth(plan)) {
        line("Roth IRA", FormatAmount(plan.Roth));
        line("Early IRA withdrawals go",
             plan.EarlyTo == EarlyDestination::Roth ? "to a Roth IRA (conversion)" : "to savings");
    }
    if (LawHasMedicare(plan)) {
        line("Count Medicare Surcharges", plan.CountMedicare ? "Yes" : "No");
    }
    const std::string total = TotalCaption(plan);
    // Returning here also leaves out the saving and the planned withdrawals. The first newline
    // ends the total's line and the second makes the closing blank line.
    if (!runs.Shown().Completed()) {
        // A stopped run's total is a partial sum, and its rows end early.
        return text + total + "\tnone, the run stops at the program limits\n\n";
    }
    line(total, FormatAmount(plan.TotalFedTax));
    // The amount has no sign of its own, so a cost is negated here: a plan that costs 1,200 more
    // is copied as -1200. Without a comparison the line is omitted.
    if (const std::optional<TaxDifference> saving = SavingAgainstNoEarly(runs)) {
        line("Saving against no early withdrawals",
             FormatAmount(saving->Saves ? saving->Amount : -saving->Amount));
    }
    // Both ends are included, and the age itself is the index into PlannedIRAWithdraw. A table
    // that starts after the last adjustable age gives no lines.
    for (int age = plan.FirstAge; age <= LastAdjustableAge(plan); ++age) {
        if (IsPlannedWithdrawal(plan, age)) {
            line("Planned IRA withdrawal at age " + IntToStr(age),
                 FormatAmount(plan.PlannedIRAWithdraw[age]));
        }
    }
    // The last line already ended with a newline, so this one adds the blank line that separates
    // the block from the rows.
    return text + "\n";
}
