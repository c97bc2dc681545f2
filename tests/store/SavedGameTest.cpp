// The game kept over an exit: its text, the checks that make a saved game
// trustworthy, and restoring it with its undo history.

#include "store/SavedGame.h"
#include "game/CbgGame.h"
#include "store/SavedGameFile.h"
#include "tests/support/TempHome.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Both seats move through HumanMove, so a seat set to a computer has to be switched to manual play
// before this is called.
void Play(TCbgGame& Game, std::initializer_list<TCellPos> Cells) {
    for (const TCellPos& C : Cells)
        Game.HumanMove(C);
}

// The second and third sets on, each showing two pictures.
const TSavedTiles TwoSets{0b0110, {{{1, 2}, {2, 0}, {1, 3}, {2, 1}}}};

TEST(SavedGame, TextHoldsSeatsMovesAndTheRedoLine) {
    TCbgGame Game;
    Game.ResetGame();
    Game.SetPlayerEntry(1, "Ann");
    Game.SetPlayerEntry(2, "Computer*3");
    Game.StartButtonClick();
    Game.FIsComputer[2] = false; // played by hand here
    Play(Game, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    // Takes back 333 but keeps it for redo, which leaves two moves made and player 1 to move.
    Game.TakeBackMove();
    ASSERT_TRUE(GameInProgress(Game));
    // The number after "moves" counts the moves that stand; cells beyond it are the redo line.
    // Here 2 covers 111 and 222, and 333 can be redone. The tiles line has one switch per set,
    // then set and tile as two digits: {1, 2} is written as 12.
    EXPECT_EQ(SavedGameText(Game, TwoSets), "Cubango saved game 2\nseat1 Ann\nseat2 Computer*3\n"
                                            "tiles 0110 12 20 13 21\nmoves 2 111 222 333\n");

    const TSavedGame Saved = ParseSavedGame(SavedGameText(Game, TwoSets));
    EXPECT_EQ(Saved.Tiles, TwoSets);
    TCbgGame Restored;
    // Restoring works on a new game object, with no reset or start before it.
    RestoreSavedGame(Restored, Saved);
    EXPECT_TRUE(Restored.FBoard == Game.FBoard);
    EXPECT_TRUE(Restored.FScores1 == Game.FScores1 && Restored.FScores2 == Game.FScores2);
    EXPECT_EQ(Restored.FCurrentPlayer, TOwner::owPlayer1);
    EXPECT_EQ(Restored.FPlayerEntry[2], "Computer*3");
    EXPECT_TRUE(Restored.CanRedo());
    // Two moves were restored, so two steps back must empty the undo history.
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
    // Opening the rules page during a game does not end it, so the game must still be saved.
    Game.RulesButtonClick(true);
    EXPECT_TRUE(GameInProgress(Game));
    // No entries were set in this test, so the seat lines hold nothing after the space.
    EXPECT_EQ(SavedGameText(Game, TwoSets),
              "Cubango saved game 2\nseat1 \nseat2 \ntiles 0110 12 20 13 21\nmoves 1 111\n");
    Game.RulesButtonClick(false);
    Game.ExitButtonClick();
    EXPECT_FALSE(GameInProgress(Game));
}

// The parser checks meaning as well as form. Cell digits run from 1 to 4, so 151 is no cell; set
// and tile digits run from 0 to 3, so 42 and 04 are refused. A count may not exceed the cells
// listed. Once a set is switched on, tiles must come from sets that are on. The tiles 02 00 13 10
// are refused although they differ as pairs, as the second digit 0 comes twice.
TEST(SavedGame, UntrustworthyTextIsRefused) {
    const struct {
        const char* What;
        const char* Text;
    } Cases[] = {
        {"empty", ""},
        {"another version", "Cubango saved game 3\nseat1 A\nseat2 B\nmoves 0\n"},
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
        {"tiles in version 1",
         "Cubango saved game 1\nseat1 A\nseat2 B\ntiles 1000 02 00 03 01\nmoves 0\n"},
        {"no tiles in version 2", "Cubango saved game 2\nseat1 A\nseat2 B\nmoves 0\n"},
        {"tiles after the moves",
         "Cubango saved game 2\nseat1 A\nseat2 B\nmoves 0\ntiles 1000 02 00 03 01\n"},
        {"a switch not 0 or 1",
         "Cubango saved game 2\nseat1 A\nseat2 B\ntiles 1020 02 00 03 01\nmoves 0\n"},
        {"three switches",
         "Cubango saved game 2\nseat1 A\nseat2 B\ntiles 100 02 00 03 01\nmoves 0\n"},
        {"three tiles", "Cubango saved game 2\nseat1 A\nseat2 B\ntiles 1000 02 00 03\nmoves 0\n"},
        {"a tile beyond the set",
         "Cubango saved game 2\nseat1 A\nseat2 B\ntiles 1000 02 00 04 01\nmoves 0\n"},
        {"a set beyond the four",
         "Cubango saved game 2\nseat1 A\nseat2 B\ntiles 0000 42 00 03 01\nmoves 0\n"},
        {"a set switched off",
         "Cubango saved game 2\nseat1 A\nseat2 B\ntiles 1000 12 00 03 01\nmoves 0\n"},
        {"one picture twice",
         "Cubango saved game 2\nseat1 A\nseat2 B\ntiles 1100 02 00 13 10\nmoves 0\n"},
    };
    // In the win cases the first seat holds 111, 211, 311 and 411, a full line completed by the
    // seventh move. A count of 7 is thus a finished game, and a count of 8 plays 444 after the
    // end.
    for (const auto& C : Cases)
        EXPECT_THROW(ParseSavedGame(C.Text), std::runtime_error) << C.What;
    // The same win taken back by one move is a game in progress.
    EXPECT_NO_THROW(ParseSavedGame(
        "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 6 111 114 211 214 311 314 411\n"));
    // With no set switched on, a deal takes tiles from any set.
    EXPECT_NO_THROW(ParseSavedGame(
        "Cubango saved game 2\nseat1 A\nseat2 B\ntiles 0000 32 00 13 21\nmoves 0\n"));
}

TEST(SavedGame, CrLfLineEndsReadAsLf) {
    for (const QByteArray& Lf :
         {QByteArray("Cubango saved game 1\nseat1 A\nseat2 B\nmoves 1 111 222\n"),
          QByteArray("Cubango saved game 2\nseat1 A\nseat2 B\n"
                     "tiles 0110 12 20 13 21\nmoves 1 111 222\n")}) {
        SCOPED_TRACE(Lf.toStdString());
        // replace works in place, so it is done on a copy and the LF text stays for comparison.
        QByteArray CrLf = Lf;
        CrLf.replace("\n", "\r\n");
        const TSavedGame FromLf = ParseSavedGame(Lf);
        TSavedGame FromCrLf;
        ASSERT_NO_THROW(FromCrLf = ParseSavedGame(CrLf));
        // A carriage return left on a line would show up here as part of the seat name.
        EXPECT_EQ(FromCrLf.Seat1, FromLf.Seat1);
        EXPECT_EQ(FromCrLf.Seat2, FromLf.Seat2);
        EXPECT_EQ(FromCrLf.Tiles, FromLf.Tiles);
        EXPECT_EQ(FromCrLf.Moves, FromLf.Moves);
        // One move is made and 222 waits for redo, so the count must survive separately from the
        // list of cells.
        EXPECT_EQ(FromCrLf.Made, FromLf.Made);
    }
}

// The file is cleared only where this run kept a game, and a link stays a
// link; a file holding no game, with either line end, resumes nothing.
TEST(SavedGameFile, ClearsOnlyAGameThisRunKeptThere) {
    // The table below points into this array, so it must stay alive and unchanged while the cases
    // run.
    const QByteArray Game = "Cubango saved game 1\nseat1 A\nseat2 B\nmoves 1 111\n";
    const struct {
        const char* What;
        bool Linked;
        bool Saved;       // by this run, before the clearing
        // A linked file is not removed: it is left with only the version line, which holds no
        // game. A plain file is deleted.
        const char* Left; // in the file the name leads to; null: no file
    } Cases[] = {
        {"another run's file", false, false, Game.constData()},
        {"another run's file through a link", true, false, Game.constData()},
        {"this run's file", false, true, nullptr},
        {"this run's file through a link", true, true, "Cubango saved game 2\n"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        TTempHome Home;
        const QString Name = Home.Path("savedgame.dat");
        // Without a link the name and the target are the same path.
        const QString Target = C.Linked ? Home.Path("elsewhere.dat") : Name;
        Home.Write(C.Linked ? "elsewhere.dat" : "savedgame.dat", Game);
        if (C.Linked) {
            ASSERT_TRUE(QFile::link(Target, Name));
        }
        TSavedGameFile File(Name.toStdString());
        // Reading a game does not make it this run's own: in the cases without a save, the
        // clearing that follows leaves it in place.
        ASSERT_TRUE(File.Read().has_value());
        if (C.Saved)
            File.Save(Game);
        File.Clear();
        EXPECT_EQ(QFileInfo(Name).isSymLink(), C.Linked);
        // Checked at the target, because the link itself has its own check above.
        EXPECT_EQ(QFileInfo::exists(Target), C.Left != nullptr);
        if (C.Left) {
            EXPECT_EQ(Home.Read(C.Linked ? "elsewhere.dat" : "savedgame.dat"), C.Left);
        }
        // True only where the game was left untouched; a missing file and a bare version line both
        // give no game.
        EXPECT_EQ(File.Read().has_value(), C.Left == Game);
        // Cleared once; what comes after is another run's doing.
        Home.Write(C.Linked ? "elsewhere.dat" : "savedgame.dat", Game);
        // The earlier clearing used up this run's claim, so a game written since then stays, even
        // in the cases that saved one.
        File.Clear();
        EXPECT_TRUE(File.Read().has_value());
    }
    TTempHome Home;
    Home.Write("savedgame.dat", "Cubango saved game 2\r\n");
    EXPECT_FALSE(TSavedGameFile(Home.Path("savedgame.dat").toStdString()).Read().has_value());
}

} // namespace
