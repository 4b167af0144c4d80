#include "model/projection.h"

#include "model/ages.h"
#include "model/inflation.h"
#include "model/law.h"
#include "model/plan.h"
#include "model/projection_years.h"
#include "model/real48.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// The joint divisor of the required withdrawal by the spouse's age today, 55 to 74.
constexpr std::array<double, 20> JointDivisor = {
    29.9, 29.1, 28.4, 27.6, 26.9, 26.2, 25.6, 24.9, 24.3, 23.7,
    23.1, 22.5, 22.0, 21.5, 21.1, 20.6, 20.2, 19.8, 19.2, 19.1,
};

// The divisor starts as the 6-byte real of its table value; from the nearest double of the
// decimal some required withdrawals would round the other way.
double StartingDivisor(const Plan& plan) {
    // The stored values of the table, converted once.
    static const std::array<double, JointDivisor.size()> stored = [] {
        std::array<double, JointDivisor.size()> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = double(Real48(JointDivisor[i]));
        }
        return values;
    }();
    static const double single = double(Real48(16.0));
    // Compared as a view: the sizes first, then the letters without a call.
    if (std::string_view(plan.FilingStatus) != "MFJ") {
        return single;
    }
    const int index = std::clamp(plan.AgeSp - 55, 0, static_cast<int>(JointDivisor.size()) - 1);
    return stored[static_cast<std::size_t>(index)];
}

std::int16_t ClampStartAge(std::int16_t age) {
    return std::clamp<std::int16_t>(age, 62, 70);
}

} // namespace

namespace projection_detail {

void PrepareRun(Plan& plan) {
    plan.StartSocSec = ClampStartAge(plan.StartSocSec);
    plan.StartSocSecSp = ClampStartAge(plan.StartSocSecSp);
    if (std::string_view(plan.FilingStatus) == "Single") {
        plan.SocSecSp = 0;
    }
    const int start = plan.StartSocSec;
    const int startSp = plan.StartSocSecSp;
    const float socSec = plan.SocSec;
    const float socSecSp = plan.SocSecSp;
    // Each age's benefits, and the withdrawals of 0 the years start from. The benefits change only
    // where one of them starts, so the ages go in runs of equal values, one loop each.
    const auto writeAges = [&](int from, int to) {
        const float own = from >= start ? socSec : 0.0f;
        const float spouse = from >= startSp ? socSecSp : 0.0f;
        const double annual = 12.0 * (double(own) + spouse);
        if (from > to) {
            return;
        }
        // Five separate members of the plan: the compiler sees they cannot overlap and writes them
        // four at a time.
        float* ownAt = &plan.SocSecByAge[from];
        float* spouseAt = &plan.SocSecSpByAge[from];
        double* annualAt = &plan.AnnualSocSec[from];
        float* nonIRAAt = &plan.NonIRAWithdraw[from];
        float* iraAt = &plan.IRAWithdraw[from];
        for (int i = 0; i <= to - from; ++i) {
            ownAt[i] = own;
            spouseAt[i] = spouse;
            annualAt[i] = annual;
            nonIRAAt[i] = 0;
            iraAt[i] = 0;
        }
    };
    int from = plan.FirstAge;
    for (const int change : {std::min(start, startSp), std::max(start, startSp)}) {
        writeAges(from, std::min(change - 1, LastAge));
        from = std::max(from, change);
    }
    writeAges(from, LastAge);

    plan.MinDivisor = StartingDivisor(plan);
    plan.NonIRABalance = plan.NonIRA;
    plan.IRABalance = plan.IRA;
    plan.PrevTotalFedTax = plan.TotalFedTax;
    plan.TotalFedTax = 0;
}

} // namespace projection_detail

// The law's run: a year loop of its own for each law.
RunEnd RunProjection(Plan& plan, const std::function<void(int age)>& yearDone) {
    return LawOf(plan).Run(plan, yearDone);
}

RunEnd RunProjection(Plan& plan) {
    return LawOf(plan).RunQuietly(plan);
}

const char* StopMessage(RunEnd end) {
    switch (end) {
    case RunEnd::StoppedAtLimit:
        return LimitMessage;
    case RunEnd::StoppedByInflation:
        return InflationMessage;
    case RunEnd::Completed:
        break;
    }
    return nullptr;
}

void CheckFirstAge(const Plan& plan) {
    if (plan.FirstAge < YoungestFirstAge) {
        throw std::invalid_argument("a projection starts at age 60 or later");
    }
}

int ProjectedYears(const Plan& plan) {
    return plan.FirstAge > LastAge ? 0 : LastAge + 1 - plan.FirstAge;
}
