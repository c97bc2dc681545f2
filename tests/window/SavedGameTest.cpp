// The game kept over an exit: its text, the checks that make a saved game
// trustworthy, and restoring it with its undo history.

#include "window/SavedGame.h"
#include "game/CbgGame.h"

#include <gtest/gtest.h>

namespace {

// The game itself passes the turn after each move, so the cells belong to players 1 and 2
// alternately.
void Play(TCbgGame& Game, std::initializer_list<TCellPos> Cells) {
    for (const TCellPos& C : Cells)
        Game.HumanMove(C);
}

TEST(SavedGame, TextHoldsSeatsMovesAndTheRedoLine) {
    TCbgGame Game;
    Game.ResetGame();
    Game.SetPlayerEntry(1, "Ann");
    Game.SetPlayerEntry(2, "Computer*3");
    Game.StartButtonClick();
    // Cleared after the start, so that HumanMove may play slot 2 as well. The entry keeps its
    // text, and the saved seat still names the computer.
    Game.FIsComputer[2] = false; // played by hand here
    Play(Game, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    // Leaves two moves played and the third one open to redo.
    Game.TakeBackMove();
    ASSERT_TRUE(GameInProgress(Game));
    // The count gives the moves played; cells listed beyond it are the redo line. Here 2 stands
    // before three cells, so 333 is the one taken back. The digits of a cell are column, row and
    // quadrant.
    EXPECT_EQ(SavedGameText(Game),
              "Cubango saved game 1\nseat1 Ann\nseat2 Computer*3\nmoves 2 111 222 333\n");

    const TSavedGame Saved = ParseSavedGame(SavedGameText(Game));
    TCbgGame Restored;
    RestoreSavedGame(Restored, Saved);
    EXPECT_TRUE(Restored.FBoard == Game.FBoard);
    EXPECT_TRUE(Restored.FScores1 == Game.FScores1 && Restored.FScores2 == Game.FScores2);
    // After two moves it is player 1's turn again.
    EXPECT_EQ(Restored.FCurrentPlayer, 1);
    EXPECT_EQ(Restored.FPlayerEntry[2], "Computer*3");
    EXPECT_TRUE(Restored.CanRedo());
    // Two steps back reach the empty board, which shows that the restored history holds both moves
    // and nothing before them.
    Restored.TakeBackMove();
    Restored.TakeBackMove();
    EXPECT_FALSE(Restored.CanUndo());
}

TEST(SavedGame, NotInProgressWhenIdleOrOverButBehindTheRulesPage) {
    TCbgGame Game;
    Game.ResetGame();
    EXPECT_FALSE(GameInProgress(Game));
    Game.StartButtonClick();
    Game.HumanMove({1, 1, 1});
    Game.RulesButtonClick(true);
    // The rules page covers a running game without ending it, so the game still counts as in
    // progress and can be saved.
    EXPECT_TRUE(GameInProgress(Game));
    EXPECT_EQ(SavedGameText(Game), "Cubango saved game 1\nseat1 \nseat2 \nmoves 1 111\n");
    Game.RulesButtonClick(false);
    Game.ExitButtonClick();
    EXPECT_FALSE(GameInProgress(Game));
}

TEST(SavedGame, UntrustworthyTextIsRefused) {
    const struct {
        const char* What;
        const char* Text;
    } Cases[] = {
        {"empty", ""},
        {"another version", "Cubango saved game 2\nseat1 A\nseat2 B\nmoves 0\n"},
        {"a line short", "Cubango saved game 1\nseat1 A\nmoves 0\n"},
        {"a line more", "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 0\nmore\n"},
        {"seats swapped", "Cubango saved game 1\nseat2 A\nseat1 B\nmoves 0\n"},
        {"an empty seat", "Cubango saved game 1\nseat1 \nseat2 B\nmoves 0\n"},
        {"no count", "Cubango saved game 1\nseat1 A\nseat2 B\nmoves \n"},
        {"count too big", "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 2 111\n"},
        {"negative count", "Cubango saved game 1\nseat1 A\nseat2 B\nmoves -1 111\n"},
        {"not a cell", "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 1 151\n"},
        {"a cell twice", "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 2 111 111\n"},
        {"moves after a win",
         "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 8 111 114 211 214 311 314 411 444\n"},
        {"a game that ended",
         "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 7 111 114 211 214 311 314 411\n"},
    };
    // In the two cases about a win, player 1 takes 111, 211, 311 and 411 and completes the line
    // with the seventh move. A count of 8 plays on after it and a count of 7 stops on it, so both
    // are refused. The cell 151 fails because its row, 5, is beyond the four rows.
    for (const auto& C : Cases)
        EXPECT_THROW(ParseSavedGame(C.Text), std::runtime_error) << C.What;
    // The same win taken back by one move is a game in progress.
    EXPECT_NO_THROW(ParseSavedGame(
        "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 6 111 114 211 214 311 314 411\n"));
}

} // namespace
