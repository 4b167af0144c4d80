#include "model/clock.h"

#include <ctime>

#include <gtest/gtest.h>

namespace {

TEST(Clock, CurrentLocalYearIsTodaysYear) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = CurrentLocalYear();
    // The year may turn over between the two reads, on New Year's Eve at midnight.
    EXPECT_TRUE(year == local.tm_year + 1900 || year == local.tm_year + 1901) << year;
}

} // namespace
