#pragma once

// A tax law as the rest of the program sees it: one description per law, found by the plan's
// choice. The run, the search, a results row, the chart, the screens and the table tool ask the
// law through it and never branch on which law it is. A law is its own files, which fill its
// description, and one row of the table in law.cpp.

#include "model/projection.h"
#include "model/tax_law.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

struct Plan;

// One top of a law's brackets with the rate of the bracket below it, in percent as a person
// reads it (to the hundredth: 39.6, not the stored 39.59999999997...).
struct BracketLine {
    double Top = 0;
    double RatePercent = 0;
};

// The present worth that the income of one age's year adds to the total: the year's own tax
// (worked out into the plan as the run's yearly tax does, and added to TotalFedTax) and the costs
// that the income sets in later years (Medicare's surcharges two years on, where the total counts
// them). What every year shares is worked out when it is made; throws AmountOutOfRange as the
// run's own yearly tax does. It reads the year's Non-IRA interest and IRA withdrawal (whole
// dollars when the search asks) only through their sum: the search keeps a year's costs by it.
using YearCostOfAge = std::function<double(Plan& plan, int age)>;

struct Law {
    TaxLaw Id;
    // The value of the table tool's TaxLaw member, and the end of the Tax Law menu item's name.
    std::string_view Key;
    // How a caption names the law ("2026 law"); empty where the designed captions stand.
    std::string_view Name;
    // The heading of the help topic that explains it.
    std::string_view HelpTopic;
    // Whether the law takes the plan's options: inflation and the survivor's years.
    bool TakesOptions = false;

    // The age of the taxpayer's first required IRA withdrawal, by the year of birth.
    int (*FirstRequiredAge)(int birthYear) = nullptr;
    // The whole run (see RunProjection), with or without a callback after each year.
    RunEnd (*Run)(Plan& plan, const std::function<void(int age)>& yearDone) = nullptr;
    RunEnd (*RunQuietly)(Plan& plan) = nullptr;
    // What a year's income costs, for the search's model of a year: the savings step's results
    // of the year are already in the plan.
    YearCostOfAge (*YearCost)(Plan& plan) = nullptr;
    // After a run, the part of the present worth of age's year that the income of the years up
    // to lastIncomeAge set: what YearCost counted in those years. 0 for a law without such costs.
    double (*WorthSetBefore)(const Plan& plan, int age, int lastIncomeAge) = nullptr;
    // After a run, the incomes just under each step of what age's year's income costs later
    // (Medicare's tiers two years on, where the total counts them and someone is 65 or over
    // then), lowest first: the highest income of each lower tier, as IncomeBeforeDeductions[age]
    // reads. None for a law without such steps.
    std::vector<double> (*IncomeEdges)(const Plan& plan, int age) = nullptr;
    // The deduction box's figure after a run, and the tax year it is of (0 where the box names
    // no year).
    std::int32_t (*DeductionShown)(const Plan& plan) = nullptr;
    int (*DeductionYear)(const Plan& plan) = nullptr;
    // The bracket tops the chart draws for the row of an age, lowest first.
    std::vector<BracketLine> (*BracketTops)(const Plan& plan, int age) = nullptr;
    // Whether the row of an age is one of the survivor's years.
    bool (*SurvivorYear)(const Plan& plan, int age) = nullptr;
};

// Every law the program knows, in the order of TaxLaw and of the Tax Law menu.
extern const Law* const LawTable[];
std::span<const Law* const> Laws();
// The description of a law, of the plan's law.
inline const Law& LawOf(TaxLaw law) {
    return *LawTable[static_cast<std::size_t>(law)];
}
const Law& LawOf(const Plan& plan);
// The law whose Key is key; none for another text.
const Law* FindLaw(std::string_view key);

// Each law's description, in its own files.
extern const Law Tables1998Law;
extern const Law Federal2026Law;
