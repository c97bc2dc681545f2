#pragma once
// A fixed array indexed Lo..Hi, so the game keeps the board's own 1-based
// addressing: FBoard[X][Y][Q] with X, Y, Q in 1..4. Copyable and comparable
// like a plain array (the rules page saves the board by assignment).

#include <cassert>

template <typename T, int Lo, int Hi> struct TRangeArray {
    static_assert(Lo <= Hi);
    static constexpr int Low = Lo;
    static constexpr int High = Hi;

    T Items[Hi - Lo + 1];

    T& operator[](int I) {
        assert(I >= Lo && I <= Hi);
        return Items[I - Lo];
    }
    const T& operator[](int I) const {
        assert(I >= Lo && I <= Hi);
        return Items[I - Lo];
    }
    friend bool operator==(const TRangeArray&, const TRangeArray&) = default;
};
