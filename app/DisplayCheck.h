#pragma once
// The display check of the program entry: a monochrome display is refused,
// a 16-colour one needs the player's consent.

// Bits per pixel times planes of the primary screen (planes are always 1).
int DisplayColourBits();
// Shows the box that ColourBits calls for; true when the program goes on.
bool DisplayIsUsable(int ColourBits);
