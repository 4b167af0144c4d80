#pragma once

#include "model/ages.h"

#include <array>
#include <cassert>

// One value per age of the taxpayer, 60 to 110; the entry of age a stands for the year in which
// the taxpayer is a.
template <typename T> class AgeSchedule {
public:
    static constexpr int FirstAge = YoungestFirstAge;
    static constexpr int LastAge = ::LastAge;

    T& operator[](int age) {
        assert(age >= FirstAge && age <= LastAge);
        return values_[static_cast<std::size_t>(age - FirstAge)];
    }
    const T& operator[](int age) const {
        assert(age >= FirstAge && age <= LastAge);
        return values_[static_cast<std::size_t>(age - FirstAge)];
    }

    friend bool operator==(const AgeSchedule&, const AgeSchedule&) = default;

private:
    std::array<T, LastAge - FirstAge + 1> values_{};
};
