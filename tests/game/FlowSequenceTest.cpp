// Long random sequences of what a player can do (clicks on cells and on the
// buttons that are there to click, the Players dialog, timer ticks, the
// window losing the focus, a tile that cannot be drawn), with the game's
// rules checked after every event. Seeded, so a failure repeats; the trace
// of the last events shows how it came about.

#include "game/Random.h"
#include "tests/game/FakeView.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace {

constexpr uint32_t FirstSeed = 20261218;
constexpr int Sequences = 120;
constexpr int SequenceBlocks = 4;
constexpr int EventsPerSequence = 1500;
constexpr size_t TraceLength = 24;

// People more often than the computer, whose turns take no clicks.
const char* const Entries[] = {"Ann", "Bob", "Carl", "Robo*0", "Robo*4"};

class TSequence {
public:
    explicit TSequence(uint32_t Seed) : FRandom(Seed), FCareful(Seed % 2 == 0) {
        SeedRandom(Seed);
        FGame.ResetGame();
        FGame.SetPlayerEntry(2, Pick(Entries));
        FGame.SetPlayerEntry(1, Pick(Entries));
        // As the window comes up: nothing started, so Start is enabled.
        FGame.Enabled[int(TButtonId::cmdStart)] = true;
        FLines = AllLines(FGame);
    }

    // One event; the first rule then broken, "" when all hold.
    std::string Step() {
        FGame.Clear();
        const int32_t Counter = FGame.FExampleCounter;
        const std::string Event = RunEvent();
        if (Event.empty())
            return {};
        FTrace.push_back(Event);
        if (FTrace.size() > TraceLength)
            FTrace.pop_front();
        // One event shows at most one new example line: a bigger step of the
        // shared counter passes over a line that is never shown.
        if (Counter >= 0 && FGame.FExampleCounter != Counter &&
            FGame.FExampleCounter != (Counter + 9) % 702)
            return "the example counter went from " + std::to_string(Counter) + " to " +
                   std::to_string(FGame.FExampleCounter);
        return Broken();
    }

    std::string Trace() const {
        std::string Text;
        for (const std::string& E : FTrace)
            Text += "  " + E + "\n";
        return Text;
    }

private:
    TFakeView FGame;
    TCbgGame FScratch; // holds the real board for recomputing scores
    TCbgGame FChecked; // the last board and scores found to agree
    std::vector<TLineCells> FLines;
    std::mt19937 FRandom;
    bool FCareful;
    std::deque<std::string> FTrace;
    // What leaving the rules page must bring back.
    struct TKept {
        TBoard Board;
        TGameState State;
        TOwner Player;
        TWinner Winner;
        bool ComputerToMove, Flashing;
        std::string Status;
    } FKept{};

    int Below(int N) { return std::uniform_int_distribution<int>(0, N - 1)(FRandom); }
    template <size_t N> const char* Pick(const char* const (&Items)[N]) { return Items[Below(N)]; }
    // Start and Exit stand beside the board except on the rules page; the
    // game enables and disables them.
    bool Clickable(TButtonId B) const { return !FGame.FRulesMode && FGame.Enabled[int(B)]; }

    // Mostly an empty cell; in a careful sequence the one the computer
    // would choose (a person's level counts as its strongest), so that many
    // games fill the board and end drawn.
    TCellPos ChooseCell() {
        TCellPos C{uint8_t(1 + Below(4)), uint8_t(1 + Below(4)), uint8_t(1 + Below(4))};
        if (Below(10) == 0)
            return C;
        int32_t Passes = 0;
        if (FCareful && FGame.ChooseComputerCell(C, Passes))
            return C;
        for (int Try = 0; Try < 64 && FGame.FBoard[C.X][C.Y][C.Q].Owner != TOwner::owEmpty; ++Try)
            C = {uint8_t(1 + Below(4)), uint8_t(1 + Below(4)), uint8_t(1 + Below(4))};
        return C;
    }

    // Each event returns what it did, or "" when it cannot happen now (its
    // button hidden or disabled, no game to click in).
    std::string Tick() {
        FGame.tmrGameTimer();
        return "tick";
    }
    std::string Click() {
        // The board takes clicks only during a game.
        if (FGame.FGameState != TGameState::gsPlaying)
            return {};
        const TCellPos C = ChooseCell();
        FGame.HumanMove(C);
        return "click " + CellText(C);
    }
    std::string Start() {
        if (!Clickable(TButtonId::cmdStart))
            return {};
        FGame.StartButtonClick();
        return "Start";
    }
    std::string Exit() {
        if (!Clickable(TButtonId::cmdExit))
            return {};
        FGame.ExitButtonClick();
        return "Exit";
    }
    std::string Exchange() {
        if (FGame.FRulesMode)
            return {};
        FGame.ExchangeButtonClick();
        return "Exchange";
    }
    std::string Rules() {
        const bool On = !FGame.FRulesMode;
        if (On)
            FKept = {FGame.FBoard,          FGame.FGameState, FGame.FCurrentPlayer, FGame.FWinner,
                     FGame.FComputerToMove, FGame.FFlashing,  FGame.FStatusText};
        FGame.RulesButtonClick(On);
        return On ? "Rules on" : "Rules off";
    }
    std::string Example() {
        if (!FGame.FRulesMode)
            return {};
        const uint8_t Tag = uint8_t(1 + Below(3));
        bool& Checked = FGame.Checked[int(TButtonId::cmdEx1) + Tag - 1];
        Checked = !Checked; // a toggle button changes before it reports the click
        FGame.ExButtonClick(TExample(Tag), Checked);
        return "example " + std::to_string(Tag) + (Checked ? " on" : " off");
    }
    std::string Players() {
        if (FGame.FRulesMode)
            return {};
        const uint8_t Slot = uint8_t(1 + Below(2));
        const char* Entry = Pick(Entries);
        FGame.SetPlayerEntry(Slot, Entry);
        return "slot " + std::to_string(Slot) + " " + Entry;
    }
    std::string Focus() {
        FGame.Active = !FGame.Active;
        return FGame.Active ? "window active" : "window inactive";
    }
    std::string TileFails() {
        FGame.FailDrawTileAt = FGame.DrawTileCalls + 1 + Below(4);
        return "tile " + std::to_string(FGame.FailDrawTileAt - FGame.DrawTileCalls) + " fails";
    }

    std::string RunEvent() {
        // Weights per thousand: games long enough to fill the board, the
        // rest now and then.
        static constexpr struct {
            int Weight;
            std::string (TSequence::*Run)();
        } Events[] = {
            {400, &TSequence::Tick},    {460, &TSequence::Click},   {30, &TSequence::Start},
            {3, &TSequence::Exit},      {20, &TSequence::Exchange}, {25, &TSequence::Rules},
            {40, &TSequence::Example},  {12, &TSequence::Players},  {6, &TSequence::Focus},
            {4, &TSequence::TileFails},
        };
        int Roll = Below(1000);
        for (const auto& E : Events) {
            if (Roll < E.Weight)
                return (this->*E.Run)();
            Roll -= E.Weight;
        }
        return {};
    }

    std::string Broken() {
        const TFakeView& G = FGame;
        const std::vector<std::string> Wrong = G.MisdrawnCells();
        if (!Wrong.empty())
            return "cell " + Wrong.front() + " drawn with an owner it does not have";
        if (G.FComputerToMove && (G.FGameState != TGameState::gsPlaying || G.FRulesMode ||
                                  !G.FIsComputer[G.FCurrentPlayer]))
            return "a computer move pending outside the computer's turn";
        if (G.FGameState == TGameState::gsPlaying && !IsPlayer(G.FCurrentPlayer))
            return "nobody to move in a game";
        if (G.FFlashing && !G.FRulesMode) {
            const int Count = G.FGameState == TGameState::gsPlaying ? 1 : 4;
            if (G.FGameState == TGameState::gsIdle ||
                (Count == 4 && G.FWinner != TWinner::wnPlayer1 && G.FWinner != TWinner::wnPlayer2))
                return "flashing with no last move or winning line";
            // The last move's player while it flashes, the winner's line after.
            const TOwner Flashing = Count == 1 ? G.FHistory.Last().Player : OwnerOf(G.FWinner);
            for (int I = 1; I <= Count; ++I) {
                const TCellPos& C = G.FMarkCells[I];
                if (G.FBoard[C.X][C.Y][C.Q].Owner != Flashing)
                    return "flashing cell " + CellText(C) + " not the flashing player's";
            }
        }
        if (G.FGameState == TGameState::gsOver && G.FWinner == TWinner::wnNone &&
            G.FStatusText != "It's a draw!")
            return "a draw without its text";
        if (G.FRulesMode) {
            for (int X = 1; X <= 4; ++X)
                for (int Y = 1; Y <= 4; ++Y)
                    for (int Q = 1; Q <= 4; ++Q)
                        if (G.FBoard[X][Y][Q].Owner != TOwner::owEmpty)
                            return "a tile on the rules page";
        } else if (FTrace.back() == "Rules off") {
            if (!(G.FBoard == FKept.Board) || G.FGameState != FKept.State ||
                G.FCurrentPlayer != FKept.Player || G.FWinner != FKept.Winner ||
                G.FComputerToMove != FKept.ComputerToMove || G.FFlashing != FKept.Flashing ||
                G.FStatusText != FKept.Status)
                return "the rules page did not bring the game back";
        }
        return ScoresBroken();
    }

    // During a game, the scores against a recomputation from the board,
    // which is aside while the rules page is shown. (After a game they are
    // not used again before the next Start resets them.)
    std::string ScoresBroken() {
        const TGameState State = FGame.FRulesMode ? FGame.FSavedState : FGame.FGameState;
        if (State != TGameState::gsPlaying)
            return {};
        FScratch.FBoard = FGame.FRulesMode ? FGame.FSavedBoard : FGame.FBoard;
        // Most events change neither; the recomputation is the slow part.
        if (FScratch.FBoard == FChecked.FBoard && FGame.FScores1 == FChecked.FScores1 &&
            FGame.FScores2 == FChecked.FScores2)
            return {};
        for (uint8_t X = 1; X <= 4; ++X)
            for (uint8_t Y = 1; Y <= 4; ++Y)
                for (uint8_t Q = 1; Q <= 4; ++Q)
                    for (uint8_t P = 1; P <= 2; ++P) {
                        const TCellPos C{X, Y, Q};
                        const int32_t Kept = (P == 1 ? FGame.FScores1 : FGame.FScores2)[X][Y][Q];
                        const int32_t Want =
                            FScratch.FBoard[X][Y][Q].Owner != TOwner::owEmpty
                                ? 0
                                : RecomputeScore(FScratch, FLines, C, PlayerOfSlot(P));
                        if (Kept != Want)
                            return "score of " + CellText(C) + " for " + std::to_string(P) +
                                   " is " + std::to_string(Kept) + ", not " + std::to_string(Want);
                    }
        FChecked.FBoard = FScratch.FBoard;
        FChecked.FScores1 = FGame.FScores1;
        FChecked.FScores2 = FGame.FScores2;
        return {};
    }
};

// The sequences in blocks, so that the test runner can run them side by side.
class FlowSequences : public testing::TestWithParam<int> {};

TEST_P(FlowSequences, EveryRuleHoldsAfterEveryEvent) {
    for (int S = GetParam(); S < Sequences; S += SequenceBlocks) {
        const uint32_t Seed = FirstSeed + uint32_t(S);
        TSequence Sequence(Seed);
        for (int E = 0; E < EventsPerSequence; ++E) {
            const std::string Broken = Sequence.Step();
            ASSERT_EQ(Broken, "") << "seed " << Seed << ", event " << E << ", after:\n"
                                  << Sequence.Trace();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlowSequences, testing::Range(0, SequenceBlocks));

} // namespace
