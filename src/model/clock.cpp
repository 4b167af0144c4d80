/*
 * Converts the system clock to local time; tm_year counts from 1900.
 */
#include "model/clock.h"

#include <ctime>

int CurrentLocalYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}
