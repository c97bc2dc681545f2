#pragma once
// The symmetries of the line set: cell permutations that map every winning
// line onto a winning line. Mirroring the block columns (X -> 5-X), the
// block rows (Y -> 5-Y) or both, each with the quadrants mapped to match the
// pictures; they are found from the line table itself at first use, so a
// picture table that allowed other maps would show up as a different count.

#include "game/Bitboard.h"

#include <cstdint>

inline constexpr int SymmetryCount = 4; // the identity first

struct TBoardSymmetries {
    uint8_t Map[SymmetryCount][CellCount]; // the image of each flat cell
    uint8_t Inverse[SymmetryCount][CellCount];
    int Count = 0;

    uint64_t Apply(int S, uint64_t Cells) const {
        uint64_t Image = 0;
        for (int Byte = 0; Byte < 8; ++Byte)
            Image |= ByteImage[S][Byte][(Cells >> (8 * Byte)) & 0xFF];
        return Image;
    }
    TBitboard Apply(int S, const TBitboard& B) const {
        TBitboard Image;
        Image.Own[0] = Apply(S, B.Own[0]);
        Image.Own[1] = Apply(S, B.Own[1]);
        return Image;
    }
    // The image of B that is smallest by (Own[0], Own[1]); Sym gets the
    // symmetry that maps B onto it.
    TBitboard Canonical(const TBitboard& B, int& Sym) const;

    // The images of the cells of byte Byte, by that byte's value.
    uint64_t ByteImage[SymmetryCount][8][256];
};

const TBoardSymmetries& BoardSymmetries();
