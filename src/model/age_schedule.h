#pragma once

#include <algorithm>
#include <array>
#include <cassert>

// One value per age of the taxpayer, 60 to 110; the entry of age a stands for the year in which
// the taxpayer is a.
template <typename T> class AgeSchedule {
public:
    static constexpr int FirstAge = 60;
    static constexpr int LastAge = 110;

    T& operator[](int age) {
        assert(age >= FirstAge && age <= LastAge);
        return values_[static_cast<std::size_t>(age - FirstAge)];
    }
    const T& operator[](int age) const {
        assert(age >= FirstAge && age <= LastAge);
        return values_[static_cast<std::size_t>(age - FirstAge)];
    }

    // Sets the entries of the ages from `from` to `to`, both included; none when from > to.
    void Fill(int from, int to, const T& value) {
        if (from > to) {
            return;
        }
        assert(from >= FirstAge && to <= LastAge);
        std::fill(values_.begin() + (from - FirstAge), values_.begin() + (to - FirstAge + 1),
                  value);
    }

    friend bool operator==(const AgeSchedule&, const AgeSchedule&) = default;

private:
    std::array<T, LastAge - FirstAge + 1> values_{};
};
