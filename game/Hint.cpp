/*
 * Tries a short proof of a win first and falls back to an Expert search with a node limit, both on
 * a bitboard made from the game's board.
 */
#include "game/Hint.h"

#include "game/CbgGame.h"

bool HintCell(const TCbgGame& Game, TCellPos& Cell, bool* Winning) {
    const TOwner Player = Game.FCurrentPlayer;
    if (!IsPlayer(Player))
        return false;
    const TBitboard Board = TBitboard::FromBoard(Game.FBoard);
    if (Board.Empty() == 0)
        return false;
    const std::optional<TCellPos> Won =
        TPerfectPlayer(Game.FPerfect.Book()).WinningCell(Board, Player, HintExpansions);
    // Set on both outcomes below, but left untouched by the early returns above.
    if (Winning)
        *Winning = Won.has_value();
    if (Won) {
        Cell = *Won;
        return true;
    }
    TSearchLimits Limits;
    Limits.Nodes = HintNodes;
    Cell = TExpertSearch().BestCell(Board, Player, Limits).Cell;
    return true;
}
