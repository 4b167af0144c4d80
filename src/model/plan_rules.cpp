/*
 * Changes a Plan in place for the Results Table and answers questions about its rows.
 * ActivateResults settles the ages and FirstAge, which is the lower bound of the years a person
 * may plan; the upper bound comes from the tax law and the birth year. The budget box is split
 * into reading an answer, which changes nothing, and applying it to MonthlyBudget.
 */
#include "model/plan_rules.h"

#include "model/ages.h"
#include "model/amounts.h"
#include "model/plan.h"
#include "model/plan_inputs.h"
#include "model/roth.h"
#include "model/tax_law.h"

#include <algorithm>
#include <cstdint>

void ActivateResults(Plan& plan) {
    if (plan.BirthYr < EarliestTableBirthYr) {
        plan.BirthYr = EarliestTableBirthYr;
    }
    if (plan.BirthYrSp < EarliestTableBirthYrSp) {
        plan.BirthYrSp = EarliestTableBirthYrSp;
    }
    // The order matters: ages are derived from the corrected birth years, RetAge is compared with
    // the new Age, and SetFirstAge reads both.
    DeriveAges(plan);
    if (plan.RetAge < plan.Age) {
        plan.RetAge = plan.Age;
    }
    SetFirstAge(plan);
}

void SetFirstAge(Plan& plan) {
    plan.FirstAge = std::max<std::int16_t>({plan.RetAge, YoungestFirstAge, plan.Age});
}

int FirstRequiredWithdrawalAge(const Plan& plan) {
    return RequiredWithdrawalStartAge(plan.Law, plan.BirthYr);
}

int LastAdjustableAge(const Plan& plan) {
    // With a first required withdrawal at 73, 72 is the last age to plan.
    return FirstRequiredWithdrawalAge(plan) - 1;
}

bool HasAdjustableYear(const Plan& plan) {
    return plan.FirstAge <= LastAdjustableAge(plan);
}

bool IsAdjustableAge(const Plan& plan, int age) {
    return age >= plan.FirstAge && age <= LastAdjustableAge(plan);
}

float RaisedPlan(float planned, float shown, float step) {
    // Up can land below the plan: planned 5000, shown 3200 and step 1000 give 4200. With shown at
    // 0 they give 6000.
    const float start = shown > 0 ? shown : planned;
    return static_cast<float>(double(start) + step);
}

float LoweredPlan(float planned, float step) {
    const float lowered = static_cast<float>(double(planned) - step);
    return lowered < 0 ? 0.0f : lowered;
}

float ShownForUp(const Plan& plan, int age) {
    // A conversion of 10000 in a year whose need took 4000 shows 14000; starting Up there would
    // turn the 4000 into conversion too.
    return ConvertsToRoth(plan) ? plan.PlannedIRAWithdraw[age] : plan.IRAWithdraw[age];
}

void RaisePlannedWithdrawal(Plan& plan, int age, float step) {
    plan.PlannedIRAWithdraw[age] =
        RaisedPlan(plan.PlannedIRAWithdraw[age], ShownForUp(plan, age), step);
}

void LowerPlannedWithdrawal(Plan& plan, int age, float step) {
    plan.PlannedIRAWithdraw[age] = LoweredPlan(plan.PlannedIRAWithdraw[age], step);
}

BudgetBoxAnswer ReadBudgetBox(int number) {
    if (number == -1) {
        return {};
    }
    BudgetBoxAnswer answer{.Rerun = true, .Budget = std::nullopt, .Message = {}};
    // 29999 becomes the budget; 30000 leaves Budget empty, yet Rerun stays true.
    if (number < BudgetBoxLimit) {
        answer.Budget = static_cast<float>(number);
    }
    return answer;
}

bool ApplyBudgetBox(Plan& plan, int number) {
    const BudgetBoxAnswer answer = ReadBudgetBox(number);
    if (answer.Budget) {
        plan.MonthlyBudget = *answer.Budget;
    }
    return answer.Rerun;
}

namespace {

// What the message repeats of an answer: enough to recognise it, never a pasted page. The cut
// keeps whole UTF-8 characters.
std::string Echo(std::string_view answer) {
    constexpr std::size_t longest = 40;
    if (answer.size() <= longest) {
        return std::string(answer);
    }
    std::size_t cut = longest;
    // answer[cut] is the first byte dropped. While it continues a character, the cut moves back to
    // that character's lead byte, so a three-byte character at bytes 39 to 41 is dropped whole by
    // a cut at 39.
    while (cut > 0 && (static_cast<unsigned char>(answer[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(answer.substr(0, cut)) + "...";
}

} // namespace

BudgetBoxAnswer ReadBudgetBox(std::string_view answer, float budget) {
    if (const std::optional<int> number = WholeNumberOfAmount(answer)) {
        return ReadBudgetBox(*number);
    }
    // The defaults already mean no rerun and no new budget, so only the message is filled in.
    BudgetBoxAnswer refused;
    refused.Message = "\u201C" + Echo(answer) + "\u201D is not a whole number of dollars. " +
                      "The monthly budget stays " + FormatAmount(budget) + ".";
    return refused;
}

BudgetBoxAnswer ApplyBudgetBox(Plan& plan, std::string_view answer) {
    // The budget is passed before any change, so a refusal's message quotes the amount that stays.
    BudgetBoxAnswer read = ReadBudgetBox(answer, plan.MonthlyBudget);
    if (read.Budget) {
        plan.MonthlyBudget = *read.Budget;
    }
    return read;
}
