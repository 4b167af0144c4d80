// pelladon-table: runs the projection of one plan given on the command line and prints the rows of
// the results grid and the boxes below it as CSV, so whole plans can be kept as golden files.

#include "model/amounts.h"
#include "model/arrow.h"
#include "model/plan.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/tax_law.h"
#include "model/tax_table.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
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

constexpr const char* Usage =
    "usage: pelladon-table [Member=Value ...]\n"
    "\n"
    "Runs the projection of one plan and prints each projected row of the results grid as CSV\n"
    "(age, pension, annual SS, taxable SS, Non-IRA interest, withdrawal, balance, IRA interest,\n"
    "withdrawal, balance, taxable income, PW of the tax), then the lines budget, deductexempt,\n"
    "total and arrow; or, after a stop at the limit, the rows before it and a line stopped.\n"
    "\n"
    "The plan starts from the defaults of CurrentYear (today's year when not given).\n"
    "Members:\n"
    "  FilingStatus=Single|MFJ                     (MFJ when not given)\n"
    "  TaxLaw=1998|2026                            the 1998 tables (when not given) or 2026 law\n"
    "  CurrentYear, BirthYr, BirthYrSp, RetAge, FirstAge, SocSec, SocSecSp,\n"
    "  StartSocSec, StartSocSecSp                  whole numbers\n"
    "  Pension, NonTaxable, NonIRA, IRA, MonthlyBudget\n"
    "                                              decimal numbers (dollars)\n"
    "  GrowthRate                                  whole percent, 0 to 999\n"
    "  Planned.<age>=<dollars>                     planned IRA withdrawal, age 60 to 110\n"
    "  Runs=N                                      run the projection N times (default 1)\n"
    "FirstAge defaults to the largest of RetAge, 60 and the taxpayer's age.\n"
    "Exit code 2 on a bad argument.\n";

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T> T ParseInteger(std::string_view name, std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError(std::string(name) + " needs a whole number from " +
                         std::to_string(std::numeric_limits<T>::min()) + " to " +
                         std::to_string(std::numeric_limits<T>::max()) + ", not '" +
                         std::string(text) + "'");
    }
    return value;
}

int ParseIntegerIn(std::string_view name, std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        throw UsageError(std::string(name) + " needs a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not '" + std::string(text) + "'");
    }
    return value;
}

// A plain decimal number: an optional minus, digits, and optionally a point and more digits.
bool IsPlainDecimal(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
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
    return i == text.size();
}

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
    throw UsageError(std::string(name) + " needs a decimal number such as 1500 or 1234.56, not '" +
                     std::string(text) + "'");
}

struct Options {
    std::optional<std::uint16_t> currentYear;
    std::optional<std::string> filingStatus;
    TaxLaw law = TaxLaw::Tables1998;
    std::optional<std::int16_t> firstAge;
    int runs = 1;
    // Applied in order after the defaults; each writes one input member.
    std::vector<std::pair<std::string, std::string>> members;
};

void ApplyMember(Plan& plan, const std::string& name, const std::string& text) {
    struct ShortMember {
        const char* name;
        std::int16_t Plan::*member;
    };
    static constexpr ShortMember shorts[] = {
        {"BirthYr", &Plan::BirthYr},
        {"BirthYrSp", &Plan::BirthYrSp},
        {"RetAge", &Plan::RetAge},
        {"SocSec", &Plan::SocSec},
        {"SocSecSp", &Plan::SocSecSp},
        {"StartSocSec", &Plan::StartSocSec},
        {"StartSocSecSp", &Plan::StartSocSecSp},
    };
    struct FloatMember {
        const char* name;
        float Plan::*member;
    };
    static constexpr FloatMember floats[] = {
        {"Pension", &Plan::Pension},
        {"NonTaxable", &Plan::NonTaxable},
        {"NonIRA", &Plan::NonIRA},
        {"IRA", &Plan::IRA},
        {"MonthlyBudget", &Plan::MonthlyBudget},
    };
    for (const auto& m : shorts) {
        if (name == m.name) {
            plan.*m.member = ParseInteger<std::int16_t>(name, text);
            return;
        }
    }
    for (const auto& m : floats) {
        if (name == m.name) {
            plan.*m.member = ParseAmount(name, text);
            return;
        }
    }
    if (name == "GrowthRate") {
        // A whole percent, as the growth-rate edit takes it.
        plan.GrowthRate = Real48(ParseIntegerIn(name, text, 0, 999) / 100.0);
        return;
    }
    if (name.starts_with("Planned.")) {
        const int age =
            ParseIntegerIn("the age of " + name, std::string_view(name).substr(8), 60, 110);
        plan.PlannedIRAWithdraw[age] = ParseAmount(name, text);
        return;
    }
    throw UsageError("unknown member '" + name + "'");
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (eq == std::string_view::npos) {
            throw UsageError("'" + std::string(arg) + "' is not of the form Member=Value");
        }
        std::string name(arg.substr(0, eq));
        std::string value(arg.substr(eq + 1));
        if (name == "CurrentYear") {
            options.currentYear = ParseInteger<std::uint16_t>(name, value);
        } else if (name == "FilingStatus") {
            if (value != "Single" && value != "MFJ") {
                throw UsageError("unknown filing status '" + value + "' (Single or MFJ)");
            }
            options.filingStatus = value;
        } else if (name == "TaxLaw") {
            if (value != "1998" && value != "2026") {
                throw UsageError("unknown tax law '" + value + "' (1998 or 2026)");
            }
            options.law = value == "2026" ? TaxLaw::Federal2026 : TaxLaw::Tables1998;
        } else if (name == "FirstAge") {
            options.firstAge = ParseInteger<std::int16_t>(name, value);
            if (*options.firstAge < 60) {
                throw UsageError("FirstAge must be 60 or more, not " + value);
            }
        } else if (name == "Runs") {
            options.runs = ParseIntegerIn(name, value, 1, 1'000'000);
        } else {
            options.members.emplace_back(std::move(name), std::move(value));
        }
    }
    return options;
}

int TodaysYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// The twelve cells that the results grid shows for the row of an age.
std::string RowText(const Plan& plan, int age) {
    std::string row = std::to_string(age);
    for (const double cell : {
             double(plan.Pension),
             plan.AnnualSocSec[age],
             plan.TaxableSocSec[age],
             double(plan.NonIRAInterest),
             double(plan.NonIRAWithdraw[age]),
             double(plan.NonIRABalance),
             double(plan.IRAInterest),
             double(plan.IRAWithdraw[age]),
             double(plan.IRABalance),
             double(plan.TaxableIncome[age]),
             double(plan.PWFedTax[age]),
         }) {
        row += ',';
        row += FormatAmount(cell);
    }
    row += '\n';
    return row;
}

int Run(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);

    // Plan is large and not copyable; one lives on the heap for the whole program.
    const auto plan = std::make_unique<Plan>();
    LoadDefaults(*plan, options.currentYear ? *options.currentYear : TodaysYear());
    for (const auto& [name, value] : options.members) {
        ApplyMember(*plan, name, value);
    }
    DeriveAges(*plan);
    plan->FilingStatus = options.filingStatus.value_or("MFJ");
    ActivateTaxTable(*plan);
    plan->Law = options.law;
    plan->FirstAge = options.firstAge ? *options.firstAge
                                      : std::max({plan->RetAge, std::int16_t{60}, plan->Age});

    std::string rows;
    std::string arrow;
    RunEnd end = RunEnd::Completed;
    for (int run = 0; run < options.runs; ++run) {
        rows.clear();
        end = RunProjection(*plan, [&](int age) { rows += RowText(*plan, age); });
        if (end == RunEnd::Completed) {
            // The arrow keeps its caption when the rule says so, as the label on the screen does.
            if (const auto caption = ArrowCaption(plan->PrevTotalFedTax, plan->TotalFedTax)) {
                arrow = *caption;
            }
        }
    }

    std::fputs(rows.c_str(), stdout);
    if (end == RunEnd::StoppedAtLimit) {
        std::printf("stopped,%s\n", LimitMessage);
    } else {
        std::printf("budget,%s\n", FormatAmount(plan->MonthlyBudget).c_str());
        std::printf("deductexempt,%d\n", DeductionsShown(*plan));
        std::printf("total,%s\n", FormatAmount(plan->TotalFedTax).c_str());
        std::printf("arrow,%s\n", arrow.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    try {
        return Run(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "pelladon-table: %s\n", e.what());
        return 2;
    }
}
