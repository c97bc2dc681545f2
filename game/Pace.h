#pragma once
// The computer's pace: as designed, its move comes after the player's move
// has flashed twice and a pause of five timer ticks; quick, on the tick that
// ends one flash, under a second in all.

#include <cstdint>

enum class TPace : uint8_t { AsDesigned, Quick };

// The flash steps of a move (each step one look, highlighted or normal).
constexpr int32_t MoveFlashSteps(TPace Pace) {
    return Pace == TPace::Quick ? 2 : 4;
}
// The timer ticks the computer waits once the flash is over; it moves on the
// last, or with the flash's last step when there are none.
constexpr int32_t ThinkTicks(TPace Pace) {
    return Pace == TPace::Quick ? 0 : 5;
}
