#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/tax_table.h"
#include "tools/table_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string ReadGolden(const std::string& name) {
    std::ifstream file(std::string(PELLADON_GOLDEN_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A plan with cents in its pension and IRA, which no screen stores and so the table tool refuses:
// built here as the tool built it, and printed with the tool's text.
TEST(TableText, PlannedTwoRunsWithCents) {
    const auto plan = std::make_unique<Plan>();
    LoadDefaults(*plan, 2000);
    plan->BirthYr = 1937;
    plan->BirthYrSp = 1940;
    plan->RetAge = 63;
    plan->StartSocSecSp = 66;
    plan->Pension = 1234.56f;
    plan->IRA = 500000.5f;
    plan->PlannedIRAWithdraw[64] = 20000;
    plan->PlannedIRAWithdraw[68] = 10000;
    plan->PlannedIRAWithdraw[75] = 5000;
    plan->FilingStatus = "MFJ";
    ActivateTaxTable(*plan);
    ActivateResults(*plan);

    EXPECT_EQ(TableCsv(*plan, 2), ReadGolden("planned_two_runs.csv"));
}

TEST(TableText, QuotedKeepsAnArgumentOnOnePrintableLine) {
    struct Case {
        const char* text;
        const char* quoted;
    };
    const Case cases[] = {
        {"IRA=1000", "'IRA=1000'"},
        {"", "''"},
        {"a\nb", "'a\\nb'"},
        {"a\r\tb", "'a\\r\\tb'"},
        {"\x1b[31mred", "'\\x1b[31mred'"},
        {"\x7f", "'\\x7f'"},
        {"it's", "'it\\'s'"},
        {"back\\slash", "'back\\\\slash'"},
        {"caf\xc3\xa9", "'caf\\xc3\\xa9'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quoted(c.text), c.quoted);
    }
    EXPECT_EQ(Quoted(std::string("a\0b", 3)), "'a\\x00b'");
}

} // namespace
