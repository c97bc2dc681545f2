/*
 * Converts between board cells and view pixels, in both directions from the same constants.
 * CellRect and CellAt must agree on the pitches and on the order of Q, or a click would land in
 * another cell than the one drawn.
 */
#include "window/BoardGeometry.h"

namespace {

constexpr int32_t BoardLeft = 238;
constexpr int32_t BoardTop = 54;
// Blocks of two by two cells, with a gap between blocks.
constexpr int32_t BlockPitch = 80;
constexpr int32_t CellPitch = 34;
constexpr int32_t BlockSize = 2 * CellPitch;

bool OnBoard(const TCellPos& C) {
    return C.X >= 1 && C.X <= 4 && C.Y >= 1 && C.Y <= 4 && C.Q >= 1 && C.Q <= 4;
}

} // namespace

TRect CellRect(const TCellPos& Cell) {
    if (!OnBoard(Cell))
        return TRect{};
    const int32_t Left =
        BoardLeft + BlockPitch * (Cell.X - 1) + ((Cell.Q == 2 || Cell.Q == 4) ? CellPitch : 0);
    const int32_t Top =
        BoardTop + BlockPitch * (Cell.Y - 1) + ((Cell.Q == 3 || Cell.Q == 4) ? CellPitch : 0);
    return TRect{Left, Top, Left + CellPitch, Top + CellPitch};
}

bool CellAt(const TPoint& At, TCellPos& Cell) {
    const int32_t DX = At.X - BoardLeft;
    const int32_t DY = At.Y - BoardTop;
    // Tested before dividing: -5 / 80 is 0 in C++, which would pass for the first block.
    if (DX < 0 || DY < 0)
        return false;
    const int32_t BX = DX / BlockPitch;
    const int32_t BY = DY / BlockPitch;
    const int32_t IX = DX - BlockPitch * BX;
    const int32_t IY = DY - BlockPitch * BY;
    // The 12 pixels from 68 to 79 of each pitch are the gap.
    if (BX >= 4 || BY >= 4 || IX >= BlockSize || IY >= BlockSize)
        return false;
    Cell.X = static_cast<uint8_t>(BX + 1);
    Cell.Y = static_cast<uint8_t>(BY + 1);
    Cell.Q = static_cast<uint8_t>(1 + (IX >= CellPitch ? 1 : 0) + (IY >= CellPitch ? 2 : 0));
    return true;
}
