/*
 * Hashes the 64 cell owners, then the player to move and the state; both sides must feed the bytes
 * in this same order to get equal digests.
 */
#include "net/BoardDigest.h"

uint64_t BoardDigest(const TCbgGame& Game) {
    // FNV-1a: no secret is involved, only accidental disagreement.
    uint64_t Hash = 14695981039346656037ull;
    const auto Add = [&Hash](uint8_t Byte) {
        Hash ^= Byte;
        Hash *= 1099511628211ull;
    };
    for (uint8_t X = 1; X <= 4; ++X)
        for (uint8_t Y = 1; Y <= 4; ++Y)
            for (uint8_t Q = 1; Q <= 4; ++Q)
                Add(uint8_t(Game.FBoard[X][Y][Q].Owner));
    Add(uint8_t(Game.FCurrentPlayer));
    Add(uint8_t(Game.FGameState));
    return Hash;
}
