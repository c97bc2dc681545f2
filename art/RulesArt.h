#pragma once
// The rules page, drawn at (6, 149) while the rules are shown; the three example
// buttons sit on it.

#include "art/ArtPicture.h"

namespace art {

constexpr int RulesWidth = 184;
constexpr int RulesHeight = 225;

ArtPicture MakeRules();
// The page as drawn, for the example buttons that sit on it.
const QImage& RulesImage();

} // namespace art
