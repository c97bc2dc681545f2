#pragma once
// The words assistive technology reads for the window: the buttons' names,
// the tile sets' names, each cell's name, each player panel's name and turn.

#include "game/CellTypes.h"

#include <QString>

class IAccessibleHost;

// "Shapes tile set" and so on, for tile set 0..3.
QString TileSetName(uint8_t Set);
// The buttons' accessible names (the player panels' following their
// players) and the tile-set buttons' tooltips.
void NameButtons(IAccessibleHost& Host);
// "Block 2, 3, top left: star, empty".
QString CellName(const IAccessibleHost& Host, const TCellPos& Cell);
// "Player 1: Ann, computer, Hard" or "Player 2: Bob, person".
QString PanelName(const IAccessibleHost& Host, uint8_t Slot);
// "To move" or "Waiting" while a game runs, else empty.
QString PanelTurn(const IAccessibleHost& Host, uint8_t Slot);
