#include "game/BoardTables.h"

// One group of four quadrants per block; each line is one block row Y.
const uint8_t BoardPictures[64] = {
    0, 1, 2, 3, 2, 0, 3, 1, 3, 0, 1, 4, 1, 3, 4, 0, // Y = 1
    3, 2, 1, 0, 1, 3, 4, 2, 4, 1, 2, 3, 0, 4, 3, 1, // Y = 2
    0, 3, 4, 2, 3, 2, 1, 4, 2, 4, 3, 1, 4, 1, 2, 0, // Y = 3
    2, 4, 3, 0, 4, 0, 2, 3, 1, 0, 4, 2, 0, 2, 1, 4, // Y = 4
};

const uint8_t ExamplePictures[20] = {2, 3, 2, 3, 1, 4, 1, 4, 1, 3, 1, 3, 2, 4, 2, 4, 1, 2, 3, 4};
