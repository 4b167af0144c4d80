#pragma once

#include "model/real48.h"

#include <array>
#include <cstdint>

// One filing status's federal tax parameters. Bracket k (1..5) is index k - 1: BracketTop[0] is
// the top of bracket 1; bracket 5 has no top.
struct TaxTable {
    std::array<float, 4> BracketTop{};
    std::array<Real48, 5> BracketRate{}; // percent
    float SocSecLimit1 = 0;
    float SocSecLimit2 = 0;
    std::int16_t StdDeduction = 0;
    std::int16_t Age65Addition = 0;
    std::int16_t ExemptionCount = 0;

    friend bool operator==(const TaxTable&, const TaxTable&) = default;
};

TaxTable DefaultSingleTable();
TaxTable DefaultMFJTable();
inline constexpr std::int16_t DefaultExemption = 2700;

struct Plan;

// ActiveTable := the table of FilingStatus and ExemptionTotal := its exemptions; any status other
// than "Single" and "MFJ" changes nothing.
void ActivateTaxTable(Plan& plan);
