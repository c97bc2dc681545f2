#pragma once
// The colours and the places of the view that every picture family shares.

#include <QColor>
#include <QPoint>
#include <QRect>

namespace art::theme {

// Felt of the table under everything.
inline const QColor Felt{34, 98, 70};
inline const QColor FeltDark{24, 74, 52};
inline const QColor FeltLight{46, 118, 84};

// Wood of the board and the frames.
inline const QColor Wood{178, 120, 68};
inline const QColor WoodLight{210, 158, 100};
inline const QColor WoodDark{128, 80, 42};
inline const QColor WoodDeep{80, 48, 26};

// Text plates: the font's background and its ink. The game erases text by filling
// with the background, so it must stay one flat colour wherever text goes.
inline const QColor Cream{246, 236, 212};
inline const QColor Ink{46, 30, 20};

// Player tiles: orange and blue stay apart for every kind of colour vision.
inline const QColor Orange{242, 130, 26};
inline const QColor OrangeLight{255, 184, 96};
inline const QColor OrangeDark{170, 74, 6};
inline const QColor Blue{38, 102, 210};
inline const QColor BlueLight{112, 170, 250};
inline const QColor BlueDark{18, 52, 132};

// Empty tile and the flashing highlight.
inline const QColor Ivory{234, 224, 198};
inline const QColor IvoryDark{176, 160, 126};
inline const QColor Flash{255, 240, 40};
inline const QColor FlashEdge{160, 0, 64};

// Places in the view the pictures must leave room for.
constexpr QPoint TitleAt{55, 7};
constexpr QPoint RulesAt{6, 149};
constexpr QPoint Player1At{19, 157};
constexpr QPoint Player2At{19, 229};
constexpr QPoint ExchangeAt{86, 218};
constexpr QPoint StartAt{15, 316};
constexpr QPoint ExitAt{15, 346};
constexpr QPoint RulesButtonAt{15, 376};
constexpr QPoint TileSetAt[4] = {{6, 6}, {146, 6}, {6, 91}, {146, 91}};
constexpr QPoint ExampleAt[3] = {{7, 41}, {7, 131}, {7, 150}}; // on the rules page
constexpr int BoardLeft = 238;
constexpr int BoardTop = 54;
constexpr int BlockPitch = 80;
constexpr int BlockSize = 68;
constexpr int CellSize = 34;
// Result line: from y 380 to 405, up to 398 wide, so that its frame closes
// inside the view's right edge.
constexpr QRect ResultStrip{192, 380, 398, 25};
// Name strip of the player panels (button coordinates).
constexpr QRect NameStrip{3, 33, 144, 25};

constexpr QPoint BlockCorner(int x, int y) {
    return {BoardLeft + BlockPitch * (x - 1), BoardTop + BlockPitch * (y - 1)};
}

} // namespace art::theme
