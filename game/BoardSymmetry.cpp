/*
 * Finds the cell permutations that leave the set of winning lines unchanged, and uses them to
 * reduce equivalent positions to one representative. The constructor tests candidates against the
 * masks from LineMasks, and Add stores each one that passes with its inverse and the byte tables
 * that Apply reads. Canonical compares the images of a position made that way. BoardSymmetries
 * builds everything on its first call, and throws unless exactly four symmetries turn up.
 */
#include "game/BoardSymmetry.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

struct TBuiltSymmetries : TBoardSymmetries {
    TBuiltSymmetries() : TBoardSymmetries{} {
        const TLineMasks& M = LineMasks();
        std::vector<uint64_t> Lines(M.Line, M.Line + WinningLineCount);
        std::sort(Lines.begin(), Lines.end());
        std::array<int, 4> Quadrants{0, 1, 2, 3};
        // Every combination of the two mirrors with every quadrant
        // permutation; keep those that map the line set onto itself.
        for (int MirrorX = 0; MirrorX < 2; ++MirrorX)
            for (int MirrorY = 0; MirrorY < 2; ++MirrorY) {
                // Starting from sorted order makes next_permutation go through all 24 orders, so 2
                // * 2 * 24 = 96 candidates are tried. The first has no mirror and unmoved
                // quadrants, which gives the identity index 0, as Canonical assumes.
                std::iota(Quadrants.begin(), Quadrants.end(), 0);
                do {
                    uint8_t Image[CellCount];
                    for (int Flat = 0; Flat < CellCount; ++Flat) {
                        const TCellPos C = CellOfFlat(Flat);
                        const int X = MirrorX ? 5 - C.X : C.X;
                        const int Y = MirrorY ? 5 - C.Y : C.Y;
                        Image[Flat] = uint8_t(FlatCell(X, Y, Quadrants[C.Q - 1] + 1));
                    }
                    if (MapsLinesOntoLines(Image, Lines))
                        Add(Image);
                } while (std::next_permutation(Quadrants.begin(), Quadrants.end()));
            }
        if (Count != SymmetryCount)
            throw std::logic_error("the line set does not have four symmetries");
    }

    // Lines must be sorted for the binary search. One direction is enough: Image is a permutation,
    // so different lines have different images, and if all of them are in the set they fill it.
    static bool MapsLinesOntoLines(const uint8_t* Image, const std::vector<uint64_t>& Lines) {
        for (const uint64_t Line : Lines) {
            uint64_t Mapped = 0;
            for (uint64_t L = Line; L != 0; L &= L - 1)
                Mapped |= CellBit(Image[__builtin_ctzll(L)]);
            if (!std::binary_search(Lines.begin(), Lines.end(), Mapped))
                return false;
        }
        return true;
    }

    void Add(const uint8_t* Image) {
        if (Count == SymmetryCount)
            throw std::logic_error("the line set has more than four symmetries");
        const int S = Count++;
        for (int Flat = 0; Flat < CellCount; ++Flat) {
            Map[S][Flat] = Image[Flat];
            Inverse[S][Image[Flat]] = uint8_t(Flat);
        }
        // Lets Apply map a set with eight lookups instead of going cell by cell. Value 5 in byte 1
        // means cells 8 and 10, so that entry holds the images of these two.
        for (int Byte = 0; Byte < 8; ++Byte)
            for (int Value = 0; Value < 256; ++Value) {
                uint64_t Cells = 0;
                for (int Bit = 0; Bit < 8; ++Bit)
                    if (Value & (1 << Bit))
                        Cells |= CellBit(Image[8 * Byte + Bit]);
                ByteImage[S][Byte][Value] = Cells;
            }
    }
};

} // namespace

TBitboard TBoardSymmetries::Canonical(const TBitboard& B, int& Sym) const {
    TBitboard Best = B;
    Sym = 0;
    // B itself stands for symmetry 0, so the search starts at 1. Only a strictly smaller image
    // replaces the best, so on a tie the lower index stays: the empty board gives Sym 0.
    for (int S = 1; S < Count; ++S) {
        const TBitboard Image = Apply(S, B);
        if (Image.Own[0] < Best.Own[0] ||
            (Image.Own[0] == Best.Own[0] && Image.Own[1] < Best.Own[1])) {
            Best = Image;
            Sym = S;
        }
    }
    return Best;
}

const TBoardSymmetries& BoardSymmetries() {
    static const TBuiltSymmetries Symmetries;
    return Symmetries;
}
