#pragma once
// The game's view as a screenshot shows it, and where the cells of its board
// lie, in view pixels; cells count from 1 as the game does.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

// Board geometry in view pixels: the middle of a cell's tile.
inline QPoint CellCentre(int X, int Y, int Q) {
    return QPoint(238 + 80 * (X - 1) + (Q == 2 || Q == 4 ? 34 : 0) + 17,
                  54 + 80 * (Y - 1) + (Q == 3 || Q == 4 ? 34 : 0) + 17);
}

// The line of a player panel that shows the player's name, inside the
// focus mark that the panels show.
inline QRect PlayerNameLine(int Seat) {
    return QRect(19 + 8, (Seat == 1 ? 157 : 229) + 35, 134, 20);
}

// The view as it is on the screen, cut out of a screenshot.
struct TView {
    QImage Image;
    bool SameAt(const TView& Other, const QRect& R) const {
        for (int y = R.top(); y <= R.bottom(); ++y)
            for (int x = R.left(); x <= R.right(); ++x)
                if (Image.pixel(x, y) != Other.Image.pixel(x, y))
                    return false;
        return true;
    }
    bool CellLooksAsIn(const TView& Other, int X, int Y, int Q) const {
        const QPoint c = CellCentre(X, Y, Q);
        return SameAt(Other, QRect(c.x() - 12, c.y() - 12, 24, 24));
    }
    // A cell as X, Y and Q.
    using TCell = std::array<int, 3>;
    // The cells that look different here than in Other, in board order.
    std::vector<TCell> ChangedCells(const TView& Other) const {
        std::vector<TCell> cells;
        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 4; ++Y)
                for (int Q = 1; Q <= 4; ++Q)
                    if (!CellLooksAsIn(Other, X, Y, Q))
                        cells.push_back({X, Y, Q});
        return cells;
    }
    int CellsChangedFrom(const TView& Other) const {
        return static_cast<int>(ChangedCells(Other).size());
    }
    // The colour of a cell's tile near its top edge, above the picture and
    // below the keyboard cursor's ring: the owner's colour whatever the
    // picture, and another for an empty or highlighted cell.
    QRgb TileColour(int X, int Y, int Q) const {
        return Image.pixel(CellCentre(X, Y, Q) - QPoint(0, 13));
    }
    // The line under the board where the result is written.
    bool ResultLineAsIn(const TView& Other) const {
        return SameAt(Other, QRect(192, 380, 400, 25));
    }
};
