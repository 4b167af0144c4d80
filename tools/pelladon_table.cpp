// pelladon-table: runs the projection of one plan given on the command line and prints the rows of
// the results grid and the boxes below it as CSV, so whole plans can be kept as golden files.
// It takes only what the Data Input screen can store, and its table starts where the Results
// Table's starts.

#include "model/ages.h"
#include "model/clock.h"
#include "model/law.h"
#include "model/plan.h"
#include "model/plan_inputs.h"
#include "model/plan_options.h"
#include "model/plan_rules.h"
#include "model/tax_table.h"
#include "tools/table_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The age limits, budget limit and earliest birth years are spliced in from the model's constants,
// so the help follows them when they change. The other ranges are typed into the text and have to
// be kept in step with the model by hand.
std::string Usage() {
    const std::string first = std::to_string(YoungestFirstAge);
    const std::string last = std::to_string(LastAge);
    return "usage: pelladon-table [Member=Value ...]   (or --help, --version)\n"
           "\n"
           "Runs the projection of one plan and prints each projected row of the results grid as\n"
           "CSV (age, pension, annual SS, taxable SS, Non-IRA interest, withdrawal, balance, IRA\n"
           "interest, withdrawal, balance, taxable income, PW of the tax; then the year-end Roth\n"
           "balance while the plan shows a Roth, and the year's Medicare surcharge while they\n"
           "count), then the lines budget, deductexempt, total and arrow; or, after a stop at\n"
           "the limit, the rows before it and a line stopped.\n"
           "\n"
           "The plan starts from the defaults of CurrentYear (today's year when not given).\n"
           "Members:\n"
           "  FilingStatus=Single|MFJ                     (MFJ when not given)\n"
           "  TaxLaw=1998|2026                            the 1998 tables (when not given) or "
           "2026 law\n"
           "  CurrentYear                                 a year, 0 to 65535\n"
           "  BirthYr, BirthYrSp, SocSec, SocSecSp        whole numbers, 0 to 9999\n"
           "  RetAge, StartSocSec, StartSocSecSp          whole numbers, 0 to 999\n"
           "  Pension, NonTaxable                         whole dollars, 0 to 99999\n"
           "  NonIRA, IRA, Roth                           whole dollars, 0 to 9999999 (Roth 0 "
           "when\n"
           "                                              not given)\n"
           "  EarlyTo=Savings|Roth                        where planned IRA withdrawals go: the\n"
           "                                              Non-IRA savings (when not given) or a\n"
           "                                              Roth IRA, as conversions\n"
           "  Medicare=1|0                                count Medicare's surcharges (0 when not\n"
           "                                              given)\n"
           "  MonthlyBudget                               whole dollars, 0 to 99999, or what the\n"
           "                                              budget box sets: below " +
           std::to_string(BudgetBoxLimit) +
           ", not -1\n"
           "  GrowthRate                                  whole percent, 0 to 999\n"
           "  Planned.<age>=<dollars>                     planned IRA withdrawal (or conversion),\n"
           "                                              age " +
           first + " to " + last +
           "\n"
           "  Inflation=<percent>                         0 to 15, at most one decimal (2.5)\n"
           "  FirstDeath=<age>                            the taxpayer's age in the year of the\n"
           "                                              first death, 60 to 110, or 0 for none\n"
           "  Survivor=Self|Spouse                        who survives (Self when not given)\n"
           "  SurvivorBudget=<percent>                    the survivor's budget, 1 to 100\n"
           "                                              (100 when not given)\n"
           "  Inflation and the survivor's years apply under 2026 law, the survivor's years to\n"
           "  MFJ only; elsewhere they are accepted and change nothing. A row of the survivor's\n"
           "  years has a * after its age.\n"
           "  Runs=N                                      run the projection N times (default 1)\n"
           "The inputs take what the Data Input screen can store. As on the Results Table, a\n"
           "birth year before " +
           std::to_string(EarliestTableBirthYr) + " (the spouse's " +
           std::to_string(EarliestTableBirthYrSp) +
           ") is raised to it, a retirement age below the\n"
           "taxpayer's age is raised to that age, and the table starts at the largest of "
           "RetAge,\n" +
           first +
           " and the taxpayer's age.\n"
           "Roth, EarlyTo and Medicare are taken under every law; the 1998 tables ignore them.\n"
           "Exit code 2 on a bad argument.\n";
}

// The keys of every law, "1998 or 2026".
std::string LawKeys() {
    std::string keys;
    const auto laws = Laws();
    for (std::size_t i = 0; i < laws.size(); ++i) {
        // No separator goes before the first key, " or " goes before the last and ", " before
        // those between. Three keys A, B and C would read "A, B or C".
        keys += i == 0 ? "" : i + 1 == laws.size() ? " or " : ", ";
        keys += laws[i]->Key;
    }
    return keys;
}

// Marks a mistake in the arguments. main catches this type alone and turns it into a message and
// exit code 2, so code that rejects user input has to throw it rather than a plain runtime_error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both limits are inclusive, and the name is used only in the error message. std::from_chars skips
// no spaces and takes no plus sign, and it stops at the first character that does not fit, so
// comparing end with the end of the text is what rejects "12x". A number too large for int comes
// back as an error code and is refused with the same message.
int ParseIntegerIn(std::string_view name, std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        throw UsageError(std::string(name) + " needs a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not " + Quoted(text));
    }
    return value;
}

// Plain digits with an optional minus, within the 32-bit range; nullopt for any other text.
std::optional<int> ReadWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns away a number with something after it: "70.5" parses as 70 but stops at
    // the point, so it gives nullopt.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A plain decimal number: an optional minus, digits, and optionally a point and more digits.
bool IsPlainDecimal(std::string_view text) {
    // i is the shared read position, starting after the minus if there is one. For "-1.5" it
    // starts at 1, the first digits() moves it to 2, the point to 3 and the second digits() to 4,
    // which is the size, so the text passes.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    // Moves i over a run of digits and tells whether there was at least one. That is why ".5" and
    // "1." both fail.
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i > start;
    };
    if (!digits()) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    // Any character left over fails the text, such as the "e5" of "1e5".
    return i == text.size();
}

// The shape is checked first because std::from_chars on its own would also accept words such as
// "inf" and "nan". A value outside the range of float passes the shape check but fails the
// conversion, and gets the same error. Negative amounts are accepted here.
float ParseAmount(std::string_view name, std::string_view text) {
    float value = 0;
    if (IsPlainDecimal(text)) {
        // Straight to single precision, as the amount is held, without a detour through double.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                               std::chars_format::fixed);
        if (ec == std::errc() && end == text.data() + text.size()) {
            return value;
        }
    }
    throw UsageError(std::string(name) + " needs a decimal number such as 1500 or 1234.56, not " +
                     Quoted(text));
}

// The largest value the input has room for, as text for the error message: as many nines as the
// input has digits, so four digits give "9999".
std::string Largest(const PlanInput& input) {
    return std::string(static_cast<std::size_t>(InputDigits(input.Name)), '9');
}

// One input as the Data Input screen stores it; the budget may also be what the budget box of
// the Results Table sets, since the plan holds that as well.
void ApplyInput(Plan& plan, const PlanInput& input, std::string_view text) {
    const std::optional<int> number = ReadWholeNumber(text);
    const bool isBudget = input.Amount == &Plan::MonthlyBudget;
    // The rule of the Data Input screen is tried first, and the budget box below gets only what
    // this one refuses. Text that is not a whole number fails both tests and falls through to the
    // error.
    if (number && CanStoreInput(input, *number)) {
        // An input with neither a Whole nor an Amount member to point at is handled as the growth
        // rate, which is typed as a percent and converted before it is stored.
        if (input.Whole == nullptr && input.Amount == nullptr) {
            plan.GrowthRate = GrowthRateFromPercent(*number);
        } else {
            StoreInput(plan, input, *number);
        }
        return;
    }
    // Only the monthly budget has this second way in. The number is taken when reading it as the
    // budget box would yields a budget.
    if (number && isBudget && ReadBudgetBox(*number).Budget) {
        ApplyBudgetBox(plan, *number);
        return;
    }
    std::string what = "a whole number from 0 to " + Largest(input);
    if (isBudget) {
        what += ", or one below " + std::to_string(BudgetBoxLimit) + " other than -1";
    }
    throw UsageError(std::string(input.Name) + " needs " + what + ", not " + Quoted(text));
}

// Applies one Member=Value pair to the plan or throws UsageError. The table of plan inputs is
// asked first, then the members with rules of their own. Every branch either returns or throws, so
// reaching the end means the name is unknown. Names and word values are compared exactly,
// including case. A member given twice is simply applied twice, so the later value replaces the
// earlier one.
void ApplyMember(Plan& plan, const std::string& name, const std::string& text) {
    if (const PlanInput* input = FindPlanInput(name)) {
        ApplyInput(plan, *input, text);
        return;
    }
    if (name.starts_with("Planned.")) {
        // 8 is the length of "Planned.", so "Planned.74" leaves "74". The age is checked before it
        // is used, because it becomes the index into PlannedIRAWithdraw on the next line.
        const int age = ParseIntegerIn("the age of " + Quoted(name),
                                       std::string_view(name).substr(8), YoungestFirstAge, LastAge);
        plan.PlannedIRAWithdraw[age] = ParseAmount(Quoted(name), text);
        return;
    }
    if (name == "EarlyTo") {
        // Both spellings are checked first, so that in the assignment below anything other than
        // "Roth" can only be "Savings". Medicare and Survivor follow the same pattern.
        if (text != "Savings" && text != "Roth") {
            throw UsageError("EarlyTo needs Savings or Roth, not " + Quoted(text));
        }
        plan.EarlyTo = text == "Roth" ? EarlyDestination::Roth : EarlyDestination::Savings;
        return;
    }
    if (name == "Medicare") {
        if (text != "1" && text != "0") {
            throw UsageError("Medicare needs 1 or 0, not " + Quoted(text));
        }
        plan.CountMedicare = text == "1";
        return;
    }
    if (name == "Inflation") {
        const std::optional<int> tenths = InflationTenthsOf(text);
        if (!tenths) {
            throw UsageError("Inflation needs a percent from 0 to 15 with at most one decimal, "
                             "not " +
                             Quoted(text));
        }
        plan.Inflation = static_cast<std::int16_t>(*tenths);
        return;
    }
    if (name == "FirstDeath") {
        const std::optional<int> age = ReadWholeNumber(text);
        // Zero has to pass this check as well as the ages, since it means that no first death is
        // planned. The check comes before the cast, so only an accepted age is narrowed to 16
        // bits.
        if (!age || !IsFirstDeathAge(*age)) {
            throw UsageError("FirstDeath needs an age from " + std::to_string(FirstDeathEarliest) +
                             " to " + std::to_string(FirstDeathLatest) + " or 0, not " +
                             Quoted(text));
        }
        plan.FirstDeath = static_cast<std::int16_t>(*age);
        return;
    }
    if (name == "Survivor") {
        if (text != "Self" && text != "Spouse") {
            throw UsageError("unknown survivor " + Quoted(text) + " (Self or Spouse)");
        }
        plan.Survives = text == "Self" ? Survivor::Self : Survivor::Spouse;
        return;
    }
    if (name == "SurvivorBudget") {
        const std::optional<int> percent = ReadWholeNumber(text);
        if (!percent || !IsSurvivorBudget(*percent)) {
            throw UsageError("SurvivorBudget needs a whole percent from " +
                             std::to_string(SurvivorBudgetLowest) + " to " +
                             std::to_string(SurvivorBudgetHighest) + ", not " + Quoted(text));
        }
        plan.SurvivorBudget = static_cast<std::int16_t>(*percent);
        return;
    }
    // Refused with a message of its own instead of as an unknown member, because the plan does
    // have a FirstAge but it is worked out from other values. The message names the ones that
    // decide it.
    if (name == "FirstAge") {
        throw UsageError("FirstAge is not an input: the table starts at the largest of RetAge, " +
                         std::to_string(YoungestFirstAge) + " and the taxpayer's age");
    }
    throw UsageError("unknown member " + Quoted(name));
}

// The command line after parsing, before any plan exists. The settings that Run needs at a
// particular step have fields of their own, and everything else waits in members. An empty
// optional means the argument was not given, which leaves the choice of default to Run.
struct Options {
    std::optional<std::uint16_t> currentYear;
    std::optional<std::string> filingStatus;
    TaxLaw law = TaxLaw::Tables1998;
    int runs = 1;
    // Applied in order after the defaults; each writes one input member.
    std::vector<std::pair<std::string, std::string>> members;
};

// Splits the arguments and checks the four settings that have their own fields. Other names are
// passed on unchecked, so a misspelt member is reported only when ApplyMember sees it. For the
// four settings the last of several repeats wins.
Options ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The split is at the first equals sign, so any further ones stay in the value.
        const std::size_t eq = arg.find('=');
        if (eq == std::string_view::npos) {
            throw UsageError(Quoted(arg) + " is not of the form Member=Value");
        }
        std::string name(arg.substr(0, eq));
        std::string value(arg.substr(eq + 1));
        if (name == "CurrentYear") {
            // The range check limits the number to 65535 before the cast, so it cannot wrap round
            // to a different year.
            options.currentYear = static_cast<std::uint16_t>(
                ParseIntegerIn(name, value, 0, std::numeric_limits<std::uint16_t>::max()));
        } else if (name == "FilingStatus") {
            if (value != "Single" && value != "MFJ") {
                throw UsageError("unknown filing status " + Quoted(value) + " (Single or MFJ)");
            }
            options.filingStatus = value;
        } else if (name == "TaxLaw") {
            // The law is looked up by its key, and on failure the message lists the keys from the
            // same model, so a new law needs no change here.
            const Law* law = FindLaw(value);
            if (law == nullptr) {
                throw UsageError("unknown tax law " + Quoted(value) + " (" + LawKeys() + ")");
            }
            options.law = law->Id;
        } else if (name == "Runs") {
            options.runs = ParseIntegerIn(name, value, 1, 1'000'000);
        } else {
            options.members.emplace_back(std::move(name), std::move(value));
        }
    }
    return options;
}

// The order matters. The defaults depend on the year and fill the plan, so they come before the
// members that override them. The filing status and the law are then put into the plan before the
// activation calls that follow them, since those calls receive nothing but the plan. Output comes
// last, so a bad argument throws before anything is printed to stdout.
int Run(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);

    // Plan is large and not copyable; one lives on the heap for the whole program.
    const auto plan = std::make_unique<Plan>();
    // The clock is read only when no CurrentYear was given. Output that is to be compared later
    // should name the year, or the defaults would move with the date.
    LoadDefaults(*plan, options.currentYear ? *options.currentYear : CurrentLocalYear());
    for (const auto& [name, value] : options.members) {
        ApplyMember(*plan, name, value);
    }
    // Set on every run, so a plan without a FilingStatus argument is MFJ whatever the defaults
    // hold.
    plan->FilingStatus = options.filingStatus.value_or("MFJ");
    ActivateTaxTable(*plan);
    plan->Law = options.law;
    ActivateResults(*plan);

    std::fputs(TableCsv(*plan, options.runs).c_str(), stdout);
    return 0;
}

} // namespace

// The first loop looks through all the arguments for --help and --version before any of them is
// parsed, so either one works even next to an argument that would be refused. If both are given,
// the one that comes first is answered.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::fputs(Usage().c_str(), stdout);
            return 0;
        }
        if (std::string_view(argv[i]) == "--version") {
            // PELLADON_VERSION has to be a macro that expands to a string literal, because it is
            // joined to the literals on either side at compile time.
            std::fputs("pelladon-table " PELLADON_VERSION "\n", stdout);
            return 0;
        }
    }
    try {
        return Run(argc, argv);
    } catch (const UsageError& e) {
        // The message goes to stderr, which keeps it out of CSV redirected from stdout.
        std::fprintf(stderr, "pelladon-table: %s\n", e.what());
        return 2;
    }
}
