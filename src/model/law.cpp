#include "model/law.h"

#include "model/plan.h"

#include <iterator>

// One row a law, in the order of TaxLaw.
constexpr const Law* const LawTable[] = {&Tables1998Law, &Federal2026Law};

std::span<const Law* const> Laws() {
    return LawTable;
}

const Law& LawOf(const Plan& plan) {
    return LawOf(plan.Law);
}

const Law* FindLaw(std::string_view key) {
    for (const Law* law : LawTable) {
        if (law->Key == key) {
            return law;
        }
    }
    return nullptr;
}
