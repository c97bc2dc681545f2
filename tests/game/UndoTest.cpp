// Undo and redo: the record of moves, the scores it restores and the game
// flow around it, against a person and against the computer.

#include "game/MoveHistory.h"
#include "game/Random.h"
#include "tests/game/FakeView.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Every empty cell's incremental score equals the one computed from the
// whole board, and every occupied cell scores 0.
void ExpectScoresFromScratch(const TCbgGame& Game, const std::vector<TLineCells>& Lines) {
    for (uint8_t X = 1; X <= 4; ++X)
        for (uint8_t Y = 1; Y <= 4; ++Y)
            for (uint8_t Q = 1; Q <= 4; ++Q) {
                const TCellPos C{X, Y, Q};
                // An occupied cell must score 0 for both players, not just for the one who holds
                // it.
                const bool Empty = Game.FBoard[X][Y][Q].Owner == TOwner::owEmpty;
                for (uint8_t P = 1; P <= 2; ++P) {
                    const int32_t Kept = (P == 1 ? Game.FScores1 : Game.FScores2)[X][Y][Q];
                    ASSERT_EQ(Kept, Empty ? RecomputeScore(Game, Lines, C, PlayerOfSlot(P)) : 0)
                        << "player " << int(P) << " cell " << CellText(C);
                }
            }
}

TEST(MoveHistory, RandomMovesUndosAndRedosKeepTheScoresExact) {
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 Rng(20261218);
    for (int Round = 0; Round < 40; ++Round) {
        TFakeView Game;
        const std::vector<TLineCells> Lines = AllLines(Game);
        Game.ResetGame();
        Game.StartButtonClick();
        // The scores before each move made, to compare undo against.
        std::vector<std::pair<TScores, TScores>> Before;
        for (int Step = 0; Step < 120; ++Step) {
            // Undo and redo are each drawn one time in five. When the drawn one is not possible
            // the step falls through to a new move, and once the game is over such a step changes
            // nothing.
            const int Action = int(Rng() % 5);
            if (Action == 0 && Game.CanUndo()) {
                ASSERT_TRUE(Game.TakeBackMove());
                // The top of Before holds the scores from just before the last standing move,
                // which is exactly what taking it back must restore.
                ASSERT_TRUE(Game.FScores1 == Before.back().first &&
                            Game.FScores2 == Before.back().second);
                Before.pop_back();
            } else if (Action == 1 && Game.CanRedo()) {
                // A redone move needs its entry again, since the undo popped it; the scores are
                // stored before the move changes them.
                Before.emplace_back(Game.FScores1, Game.FScores2);
                ASSERT_TRUE(Game.RedoMove());
            } else if (Game.FGameState == TGameState::gsPlaying) {
                std::vector<TCellPos> Empty;
                for (uint8_t X = 1; X <= 4; ++X)
                    for (uint8_t Y = 1; Y <= 4; ++Y)
                        for (uint8_t Q = 1; Q <= 4; ++Q)
                            if (Game.FBoard[X][Y][Q].Owner == TOwner::owEmpty)
                                Empty.push_back({X, Y, Q});
                Before.emplace_back(Game.FScores1, Game.FScores2);
                Game.HumanMove(Empty[Rng() % Empty.size()]);
            }
            // Before keeps one entry for each standing move. A refused move or one played twice
            // would break this count.
            ASSERT_EQ(Game.FHistory.Applied(), Before.size());
            ExpectScoresFromScratch(Game, Lines);
            // A fatal assertion inside the helper only leaves the helper, so the test has to stop
            // itself here.
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}

TEST(MoveHistory, StepsOfOneUndoAndOneRedo) {
    struct TCase {
        const char* What;
        std::vector<uint8_t> Movers; // players of the recorded moves
        size_t Applied;              // how many of them stand
        bool Computer1, Computer2;
        // The expected number of moves that one undo or one redo covers, given who is a computer.
        size_t Undo, Redo;
    };
    // Against a computer, one undo goes back to the person's own last move. With 1, 2, 1, 2
    // standing and player 2 a computer that is two moves; with 1, 2, 1 the reply has not come, so
    // it is one. If only the computer's opening stands, that move alone is taken back.
    const TCase Cases[] = {
        {"two people: one move each way", {1, 2, 1, 2}, 3, false, false, 1, 1},
        {"after the computer's reply", {1, 2, 1, 2}, 4, false, true, 2, 0},
        {"while the computer thinks", {1, 2, 1}, 3, false, true, 1, 0},
        {"redo brings the reply along", {1, 2, 1, 2}, 2, false, true, 2, 2},
        {"the computer opened, only it moved", {1}, 1, true, false, 1, 0},
        {"the computer opened", {1, 2, 1}, 3, true, false, 2, 0},
        {"redo after the computer's opening", {1, 2, 1}, 1, true, false, 1, 2},
        {"two computers: one move each way", {1, 2, 1}, 2, true, true, 1, 1},
        {"nothing recorded", {}, 0, false, true, 0, 0},
    };
    for (const TCase& C : Cases) {
        TMoveHistory H;
        // X only gives each move a cell of its own; the longest case has four moves, so it stays
        // on the board.
        uint8_t X = 1;
        for (uint8_t Player : C.Movers)
            H.Record(TCellPos{X++, 1, 1}, PlayerOfSlot(Player));
        // The moves stepped over remain in the record, and they are what RedoSteps counts.
        while (H.Applied() > C.Applied)
            H.StepBack();
        EXPECT_EQ(H.UndoSteps(C.Computer1, C.Computer2), C.Undo) << C.What;
        EXPECT_EQ(H.RedoSteps(C.Computer1, C.Computer2), C.Redo) << C.What;
    }
}

TEST(MoveHistory, RedoingKeepsTheLineAndAnotherMoveDropsIt) {
    TMoveHistory H;
    for (uint8_t X = 1; X <= 3; ++X)
        H.Record(TCellPos{X, 1, 1}, X % 2 ? TOwner::owPlayer1 : TOwner::owPlayer2);
    H.StepBack();
    H.StepBack();
    H.Record(TCellPos{2, 1, 1}, TOwner::owPlayer2); // the move to redo
    EXPECT_EQ(H.Applied(), 2u);
    // One move stood and the recorded second one was repeated, so the third still waits to be
    // redone.
    EXPECT_EQ(H.Moves().size(), 3u);
    H.StepBack();
    // This differs from the recorded second move, so that move and the third are dropped and
    // nothing is left to redo.
    H.Record(TCellPos{4, 4, 4}, TOwner::owPlayer2);
    EXPECT_EQ(H.Applied(), 2u);
    EXPECT_FALSE(H.CanRedo());
    EXPECT_EQ(H.Last().Cell, (TCellPos{4, 4, 4}));
}

// Gives each test its own game and the same random draws, so that a computer's moves do not depend
// on which tests ran before.
struct TUndoFixture : testing::Test {
    TFakeView Game;
    void SetUp() override { SeedRandom(77); }
    void Start(const std::string& Entry1, const std::string& Entry2) {
        SeatPlayers(Game, Entry1, Entry2);
        Game.StartButtonClick();
    }
    // Ticks until the computer has moved; the ticks it took.
    int TickUntilMoved() {
        const size_t Moves = Game.FHistory.Applied();
        int Ticks = 0;
        // The limit of 40 ticks ends the loop when no move comes, so callers check the number of
        // moves themselves.
        while (Game.FHistory.Applied() == Moves && Ticks < 40) {
            Game.tmrGameTimer();
            ++Ticks;
        }
        return Ticks;
    }
    uint8_t Owner(const TCellPos& C) const { return SlotOf(Game.FBoard[C.X][C.Y][C.Q].Owner); }
    // Two people take turns until player 1 owns the row Y = 1, Q = 1.
    void PlayAWinForPlayer1() {
        Start("Human", "Human");
        // Player 2 gets only three cells of the row Q = 4 before player 1's seventh move completes
        // the row Q = 1.
        for (const TCellPos& C :
             {TCellPos{1, 1, 1}, TCellPos{1, 1, 4}, TCellPos{2, 1, 1}, TCellPos{2, 1, 4},
              TCellPos{3, 1, 1}, TCellPos{3, 1, 4}, TCellPos{4, 1, 1}})
            Game.HumanMove(C);
    }
};

using Undo = TUndoFixture;

TEST_F(Undo, AgainstTheComputerTakesBackTheReplyAndYourMove) {
    Start("Human", "Computer*0");
    // The copies are taken after the start and before any move, so they are what undoing both
    // moves must bring back.
    const TBoard Empty = Game.FBoard;
    const TScores S1 = Game.FScores1, S2 = Game.FScores2;
    Game.HumanMove({1, 1, 1});
    TickUntilMoved();
    ASSERT_EQ(Game.FHistory.Applied(), 2u);
    ASSERT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);

    Game.Undo();
    EXPECT_TRUE(Game.FBoard == Empty);
    EXPECT_TRUE(Game.FScores1 == S1 && Game.FScores2 == S2);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);
    EXPECT_FALSE(Game.FComputerToMove);
    // The person's move and the reply went in one undo, so nothing is left to take back.
    EXPECT_FALSE(Game.CanUndo());

    // Redo puts back both moves, and it is the person's turn again.
    const TCellPos Reply = Game.FHistory.Moves()[1].Cell;
    Game.Redo();
    EXPECT_EQ(Owner({1, 1, 1}), 1);
    // Reply was read after the undo, which works because undone moves stay in the record until a
    // different one is made.
    EXPECT_EQ(Owner(Reply), 2);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);
    EXPECT_FALSE(Game.FComputerToMove);
}

TEST_F(Undo, CancelsAPendingComputerMove) {
    Start("Human", "Computer*0");
    Game.HumanMove({2, 3, 4});
    // One tick is too short for the reply, so the undo meets a computer that is still waiting to
    // move.
    Game.tmrGameTimer();
    ASSERT_TRUE(Game.FComputerToMove);
    Game.Undo();
    EXPECT_EQ(Owner({2, 3, 4}), 0);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);
    EXPECT_FALSE(Game.FComputerToMove);
    // The seat tests wait 4 ticks for the flash and 5 for the pause; ten ticks outlast both, so a
    // move that had not been cancelled would show up.
    for (int I = 0; I < 10; ++I)
        Game.tmrGameTimer();
    EXPECT_EQ(Game.FHistory.Applied(), 0u);
}

TEST_F(Undo, AComputerToMoveAfterUndoMovesAfterItsUsualPause) {
    // The computer opened; the only move to take back is its own.
    Start("Computer*0", "Human");
    const int Pause = TickUntilMoved();
    // This rules out that the first count was just the limit of 40 ticks with no move made.
    ASSERT_EQ(Game.FHistory.Applied(), 1u);
    Game.Undo();
    EXPECT_EQ(Game.FHistory.Applied(), 0u);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);
    EXPECT_TRUE(Game.FComputerToMove);
    // An equal count shows that the wait starts afresh after the undo, instead of going on from
    // where it stood.
    EXPECT_EQ(TickUntilMoved(), Pause);
}

TEST_F(Undo, AfterAWinReopensTheGame) {
    PlayAWinForPlayer1();
    ASSERT_EQ(Game.FGameState, TGameState::gsOver);
    ASSERT_EQ(Game.FWinner, TWinner::wnPlayer1);
    EXPECT_FALSE(Game.CanRedo());
    // Forgets the calls made so far, so the lists checked below hold only what the undo did.
    Game.Clear();

    Game.Undo();
    EXPECT_EQ(Game.FGameState, TGameState::gsPlaying);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);
    EXPECT_EQ(Owner({4, 1, 1}), 0);
    EXPECT_FALSE(Game.FFlashing);
    EXPECT_EQ(Game.FStatusText, "");
    EXPECT_EQ(Game.Calls("Erase "), std::vector<std::string>{"Erase 'Human wins'"});
    // The buttons return to their state during play: the game can be left but not started.
    EXPECT_TRUE(Game.Enabled[int(TButtonId::cmdExit)]);
    EXPECT_FALSE(Game.Enabled[int(TButtonId::cmdStart)]);
    EXPECT_EQ(Game.Calls("RedrawBoard").size(), 1u);

    // Redo ends it the same way again.
    Game.Redo();
    // The win comes from replaying the recorded move, so the state, the winner and the text must
    // all return.
    EXPECT_EQ(Game.FGameState, TGameState::gsOver);
    EXPECT_EQ(Game.FWinner, TWinner::wnPlayer1);
    EXPECT_EQ(Game.FStatusText, "Human wins");
}

TEST_F(Undo, NotAfterTheTilesOfAWonGameWereExchanged) {
    PlayAWinForPlayer1();
    // Undo is possible up to here, so it is the exchange that rules it out.
    ASSERT_TRUE(Game.CanUndo());
    Game.ExchangeButtonClick();
    ASSERT_EQ(Owner({1, 1, 1}), 2);
    EXPECT_FALSE(Game.CanUndo());
    // Undo is called although CanUndo refuses, and it must leave the exchanged board and the
    // finished state alone.
    Game.Undo();
    EXPECT_EQ(Owner({4, 1, 1}), 2);
    EXPECT_EQ(Game.FGameState, TGameState::gsOver);
}

TEST_F(Undo, NotAfterExitNorOnTheRulesPageNorBeforeAMove) {
    Start("Human", "Human");
    EXPECT_FALSE(Game.CanUndo());
    Game.HumanMove({1, 1, 1});
    Game.RulesButtonClick(true);
    EXPECT_FALSE(Game.CanUndo());
    // On the rules page the call must do nothing; the move is still there when the page closes and
    // can be undone again.
    Game.Undo();
    Game.RulesButtonClick(false);
    EXPECT_EQ(Owner({1, 1, 1}), 1);
    EXPECT_TRUE(Game.CanUndo());

    Game.ExitButtonClick();
    EXPECT_FALSE(Game.CanUndo());
    // The lower-level call has to refuse as well, not only the check that CanUndo makes.
    EXPECT_FALSE(Game.TakeBackMove());
    EXPECT_EQ(Owner({1, 1, 1}), 1);

    // A new game forgets the old one's moves.
    Game.StartButtonClick();
    EXPECT_FALSE(Game.CanUndo());
    // The record itself is asked, so the answer does not depend on the state of the game around
    // it.
    EXPECT_FALSE(Game.FHistory.CanRedo());
}

} // namespace
