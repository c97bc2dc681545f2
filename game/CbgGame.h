#pragma once
// TCbgGame: the whole game without a window. It holds the board and its
// winning lines, the computer opponent's line-weight scores and the game's
// state machine with its timer step. Every visible effect leaves through
// its view (ICbgView), in cells and named buttons; without one it shows
// nothing. What happens in the game is told to its watchers (IGameWatcher),
// and each slot's moves come from its seat (ISeat).
//
// Fields are public: the window draws from them and tests set up positions
// through them. Arrays keep the board's 1-based addressing.

#include "game/CbgView.h"
#include "game/CellTypes.h"
#include "game/ExpertSearch.h"
#include "game/GameValues.h"
#include "game/GameWatcher.h"
#include "game/MoveHistory.h"
#include "game/Pace.h"
#include "game/PerfectPlayer.h"
#include "game/ResultText.h"
#include "game/Seat.h"

#include <cstdint>
#include <string>
#include <vector>

// The cells that one selection pass of the computer collects, in visit order.
struct TCandidates {
    TCellPos Cells[CellCount];
    int32_t Count = 0;
};

class TCbgGame {
public:
    // Builds the weight tables and puts the pictures on an empty board; every
    // other field starts as 0 or false. Shows nothing until given a view.
    TCbgGame();
    virtual ~TCbgGame() = default;
    TCbgGame(const TCbgGame&) = delete;
    TCbgGame& operator=(const TCbgGame&) = delete;

    // --- Board, pictures and winning lines ---------------------------------

    TBoard FBoard{};
    // FPictureQuadrant[X][Y][P]: the quadrant of block (X, Y) showing picture
    // P, 0 when the block lacks it.
    TCellGrid<uint8_t> FPictureQuadrant{};
    TWinKind FWinKind = TWinKind::wkNone; // of the line last found by CheckWin
    TCellPos FWinCell{};
    // Of the game that ended last: wnNone (a draw), the winner or wnAbandoned.
    TWinner FWinner = TWinner::wnNone;
    TMarkCells FMarkCells{};

    void InitBoard();
    // Every cell empty; pictures and scores stay.
    void ClearOwners();
    static TOwner Opponent(TOwner Player);
    // A coordinate given as 0 runs 1..4; X = -1 selects the anti-diagonal.
    // Picture > 0 makes it a picture line (Q ignored), never complete when a
    // block of it lacks the picture.
    bool LineComplete(int32_t X, int32_t Y, int32_t Q, TOwner Owner, uint8_t Picture) const;
    // Called after a tile was put on Cell: records the first complete line
    // through it in the win record.
    bool CheckWin(const TCellPos& Cell);
    // For a player's Winner: the recorded line into FMarkCells, flashing.
    void MarkWinningLine(TWinner Winner);

    // --- Computer opponent --------------------------------------------------

    TWeights FWeights1{};
    TWeights FWeights2{};
    TScores FScores1{};
    TScores FScores2{};
    // 0 strongest .. 4 weakest of the line weights; 5 Expert; 6 Perfect
    TRangeArray<uint8_t, 1, 2> FLevel{};
    // The Expert's search for headless games, and its budget, which the
    // Perfect level's shares. The Perfect level holds the book, if any.
    TExpertSearch FExpert;
    TSearchLimits FExpertLimits;
    TPerfectPlayer FPerfect;

    void BuildWeightTables();
    // Opening scores, empty board, nobody to move.
    void ResetGame();
    // The scores of the empty board, and nothing else.
    void SetOpeningScores();
    // After (X, Y, Q) got its owner: corrects Player's scores along the lines
    // through it. True when Player's scores are then all 0 (board full).
    bool UpdateScores(uint8_t X, uint8_t Y, uint8_t Q, TOwner Player);
    // UpdateScores for Mover and then for its opponent in one walk over the
    // lines; true when the board is full.
    bool UpdateBothScores(const TCellPos& Cell, TOwner Mover);
    // Chooses a cell for FCurrentPlayer and carries out the move. Does
    // nothing when nobody is to move or no cell is empty.
    void ComputerMove();
    // The move of the seat to move, when it has one: after the pause of a
    // seat that is not the local person's.
    void SeatMove();

    // The cell ComputerMove would play, drawing from the random generator as
    // it does; Passes gets the number of selection passes made. False (and
    // no draw) when nobody is to move or no cell is empty.
    bool ChooseComputerCell(TCellPos& Cell, int32_t& Passes);
    // One selection pass over S: collects the cells of the best score below
    // Upper (cells of score 0 too while nothing positive was seen), lowers
    // MinPositive to the smallest positive score seen, returns the best score.
    static int32_t SelectionPass(const TScores& S, int32_t Upper, int32_t& MinPositive,
                                 TCandidates& Candidates);
    // The Expert's cell for FCurrentPlayer, on a board with an empty cell:
    // The Expert's or the Perfect level's cell for FCurrentPlayer, on a
    // board with an empty cell: the answer of the Expert seat (SetExpertSeat).
    TCellPos ChooseExpertCell();

    // --- Game flow ----------------------------------------------------------

    TGameState FGameState = TGameState::gsIdle;
    TOwner FCurrentPlayer = NobodyToMove;
    TRangeArray<bool, 0, 2> FIsComputer{};
    bool FComputerToMove = false;
    int32_t FThinkDelay = 0;
    TPace FPace = TPace::AsDesigned;
    bool FFlashing = false;
    bool FFlashPhase = false; // look of the next flash step: false highlight, true normal
    int32_t FFlashCount = 0;
    bool FRulesMode = false;
    TExample FExample = TExample::exNone;
    int32_t FExampleDelay = 0;
    bool FTurnBlink = false;
    bool FTurnPhase = false;
    // Shared by all example kinds; -1 until the first example is shown, never reset.
    int32_t FExampleCounter = -1;
    std::string FStatusText;
    TRangeArray<std::string, 1, 2> FPlayerEntry;

    TBoard FSavedBoard{};
    TMarkCells FSavedMarkCells{};
    bool FSavedComputerToMove = false;
    bool FSavedFlashing = false;
    TGameState FSavedState = TGameState::gsIdle;
    TOwner FSavedPlayer = NobodyToMove;

    void SetGameState(TGameState State);
    void SetCurrentPlayer(TOwner Player);
    void SetComputerToMove(bool Value);
    // A click on a cell; ignored outside a game and on the computer's turn.
    void HumanMove(const TCellPos& Cell);
    // The steps shared by both kinds of move, for FCurrentPlayer on an empty cell.
    void CarryOutMove(const TCellPos& Cell);
    void StartMoveFlash(uint8_t X, uint8_t Y, uint8_t Q);
    void StopMoveFlash();
    void FlashStep(bool Finish);
    // Draws the marked cells with the look of Phase; a drawing failure
    // stops the flashing and is not passed on.
    void DrawMarkCells(bool Phase);
    void ShowExample(TExample Kind);
    void SetRulesMode(bool On);
    void SaveGame();
    void RestoreGame();

    // Slot bookkeeping of a new roster entry (name, kind, level), then the
    // name drawing through DrawPlayerName.
    void SetPlayerEntry(uint8_t Slot, const std::string& Entry);

    // Handlers of the window's events. Toggle buttons pass their Checked
    // value as it is after the click; numbered buttons their Tag.
    void StartButtonClick();
    void ExitButtonClick();
    void ExchangeButtonClick();
    void RulesButtonClick(bool Checked);
    void ExButtonClick(TExample Tag, bool Checked);
    void PlayerButtonClick(uint8_t Slot);
    void TileSetButtonClick(uint8_t Tag, bool Checked);
    // One step of the 400 ms game timer.
    void tmrGameTimer();

    // --- Undo and redo ------------------------------------------------------

    TMoveHistory FHistory; // cleared by ResetGame, fed by CarryOutMove

    // Undo works in a game or after one ended by a win or a draw (it then
    // reopens the game), redo only in a game; neither on the rules page.
    bool CanUndo() const;
    bool CanRedo() const;
    // As the player asks for them: the moves of TMoveHistory::UndoSteps and
    // RedoSteps, so against the computer a person is to move afterwards.
    void Undo();
    void Redo();
    // Exactly one move back or forward; false when that is not possible.
    // A computer then to move moves after its usual pause.
    bool TakeBackMove();
    bool RedoMove();
    // The scores recomputed from the opening by the moves made so far.
    void ReplayScores();

    // The entry in Slot (1 or 2), "" for another slot.
    std::string GetPlayerEntry(uint8_t Slot) const;

    // --- View, watchers and seats -------------------------------------------

    // View null: the game shows nothing. Neither it nor a watcher or seat is
    // owned by the game; each must outlive its use or be taken away first.
    void SetView(ICbgView* View);
    ICbgView& View() const { return *FView; }
    void AddWatcher(IGameWatcher* Watcher);
    void RemoveWatcher(IGameWatcher* Watcher);
    // Seat in Slot from outside (a player on another computer); null gives
    // the slot back to its roster entry's kind, a person or the computer.
    void SetSeat(uint8_t Slot, ISeat* Seat);
    // Who plays the Expert level; null: its search on this thread.
    void SetExpertSeat(ISeat* Seat);
    ISeat& Seat(uint8_t Slot);
    // A seat's move came on its own: taken at once when that seat is to
    // move and no flash runs, else at the timer's next step for it.
    void SeatMoveArrived();

private:
    // The seats' and the watchers' share of a change of turn.
    void TurnChanged();
    template <typename F> void Tell(F&& Event) {
        for (IGameWatcher* W : FWatchers)
            Event(*W);
    }

    TNullView FNullView;
    ICbgView* FView = &FNullView;
    std::vector<IGameWatcher*> FWatchers;
    TPersonSeat FPersonSeat;
    TComputerSeat FComputerSeat;
    TExpertSeat FOwnExpertSeat;
    ISeat* FExpertSeat = &FOwnExpertSeat;
    TRangeArray<ISeat*, 1, 2> FSeated{};
    // FWeights1 and FWeights2 by a line's four owners packed two bits each,
    // first cell lowest; derived by BuildWeightTables for the moves' score
    // corrections.
    int32_t FPatternWeights[2][256] = {};
};
