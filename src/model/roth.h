#pragma once

// A Roth IRA beside the Non-IRA savings and the IRA. Its balance grows untaxed, pays what the
// other two cannot of a year's need, never has required withdrawals, and under "to a Roth IRA"
// takes the planned early IRA withdrawals as conversions, which are taxed as IRA withdrawals in
// the year they are made.

#include <algorithm>
#include <cstdint>

struct Plan;

// Where the planned early IRA withdrawals go: into the Non-IRA savings (at start, and always
// under a law without a Roth) or into the Roth IRA as conversions.
enum class EarlyDestination : std::uint8_t { Savings, Roth };

// Whether the plan's law keeps a Roth balance (2026 law; the 1998 tables have none, and ignore
// the opening Roth balance and the destination).
bool LawHasRoth(const Plan& plan);
// Whether a run keeps a Roth balance and the results show it: under a law with a Roth, while the
// opening Roth balance is not zero or early withdrawals go to a Roth IRA.
bool ShowsRoth(const Plan& plan);
// Whether the planned early withdrawals are conversions into the Roth IRA.
bool ConvertsToRoth(const Plan& plan);

// The year's conversion: the planned amount, at most the IRA balance after the year's interest;
// 0 when nothing is planned. Single precision, as the balances.
inline float YearConversion(float planned, float iraAfterInterest) {
    return planned > 0 ? std::min(planned, iraAfterInterest) : 0.0f;
}

// What the Roth gives of a year's need: the part the Non-IRA savings and the IRA left unmet, up
// to the Roth's balance; 0 when they met it.
inline float RothShare(float need, float nonIRAWithdraw, float iraWithdraw, float rothBalance) {
    const float unmet = static_cast<float>(double(need) - nonIRAWithdraw - iraWithdraw);
    return unmet > 0 ? std::min(unmet, rothBalance) : 0.0f;
}
