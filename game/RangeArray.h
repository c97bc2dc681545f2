#pragma once
// A fixed array indexed Lo..Hi, so the game keeps the board's own 1-based
// addressing: FBoard[X][Y][Q] with X, Y, Q in 1..4. Copyable and comparable
// like a plain array (the rules page saves the board by assignment).
//
// An index outside Lo..Hi is a fault of the game, not of its input: it
// aborts with the index in debug builds and wherever CBG_RANGE_CHECKS is
// defined (the game's tests and the developer presets build that way), and
// costs nothing in an optimised release build.

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#if !defined(NDEBUG) || defined(CBG_RANGE_CHECKS)
#define CBG_RANGE_CHECKED 1
#else
#define CBG_RANGE_CHECKED 0
#endif

[[noreturn]] inline void RangeArrayFault(int I, int Lo, int Hi) {
    std::fprintf(stderr, "TRangeArray: index %d outside %d..%d\n", I, Lo, Hi);
    std::abort();
}

template <typename T, int Lo, int Hi> struct TRangeArray {
    static_assert(Lo <= Hi);
    static constexpr int Low = Lo;
    static constexpr int High = Hi;

    T Items[Hi - Lo + 1];

    T& operator[](int I) {
        Check(I);
        return Items[I - Lo];
    }
    const T& operator[](int I) const {
        Check(I);
        return Items[I - Lo];
    }
    // The game's named one-byte values (owners, winners) index by their number.
    template <typename E>
    requires std::is_enum_v<E> T& operator[](E I) { return (*this)[int(I)]; }
    template <typename E>
    requires std::is_enum_v<E>
    const T& operator[](E I) const { return (*this)[int(I)]; }
    friend bool operator==(const TRangeArray&, const TRangeArray&) = default;

private:
    static void Check([[maybe_unused]] int I) {
        if constexpr (CBG_RANGE_CHECKED)
            if (I < Lo || I > Hi)
                RangeArrayFault(I, Lo, Hi);
    }
};
