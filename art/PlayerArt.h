#pragma once
// The two player panels (two frames each: normal, pressed) and their turn indicators.

#include "art/ArtPicture.h"

namespace art {

constexpr int PlayerWidth = 150;
constexpr int PlayerHeight = 60;
constexpr int IndicatorWidth = 92;
constexpr int IndicatorHeight = 24;
constexpr QPoint IndicatorAt{29, 7};

ArtPicture MakePlayerPanel(int slot);            // "player1", "player2"
ArtPicture MakeTurnIndicator(int slot, bool on); // "p1turn", "p1turnx", ...

} // namespace art
