#include "game/BoardTables.h"

// One group of four quadrants per block; each line is one block row Y.
const uint8_t BoardPictures[64] = {
    0, 1, 2, 3, 2, 0, 3, 1, 3, 0, 1, 4, 1, 3, 4, 0, // Y = 1
    3, 2, 1, 0, 1, 3, 4, 2, 4, 1, 2, 3, 0, 4, 3, 1, // Y = 2
    0, 3, 4, 2, 3, 2, 1, 4, 2, 4, 3, 1, 4, 1, 2, 0, // Y = 3
    2, 4, 3, 0, 4, 0, 2, 3, 1, 0, 4, 2, 0, 2, 1, 4, // Y = 4
};

uint8_t CellPicture(int X, int Y, int Q) {
    return BoardPictures[(Y - 1) * 16 + (X - 1) * 4 + (Q - 1)];
}

const TCellGrid<uint8_t>& PictureQuadrants() {
    static const TCellGrid<uint8_t> Table = [] {
        TCellGrid<uint8_t> PQ{};
        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 4; ++Y)
                for (int Q = 1; Q <= 4; ++Q)
                    if (const uint8_t P = CellPicture(X, Y, Q); P != 0)
                        PQ[X][Y][P] = uint8_t(Q);
        return PQ;
    }();
    return Table;
}

const uint8_t ExamplePictures[20] = {2, 3, 2, 3, 1, 4, 1, 4, 1, 3, 1, 3, 2, 4, 2, 4, 1, 2, 3, 4};
