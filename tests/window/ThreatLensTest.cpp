// The threat lens in the window: T marks the cells that complete a line of
// three in each player's colour, the marks follow the board, and the choice
// is kept in the settings.

#include "game/Bitboard.h"
#include "game/ThreatFinder.h"
#include "settings/Startup.h"
#include "surfaces/RK8ImageData.h"
#include "tests/window/GameWindow.h"
#include "tests/window/TwoThreats.h"
#include "window/BoardGeometry.h"
#include "window/GameActions.h"

#include <QAction>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int32_t TileSize = 32;

// Whether Player's mark shows on Cell: every pixel of its square is the
// one from the middle of that player's plain tile.
bool MarkShown(TFormCBG& F, const TCellPos& Cell, TOwner Player) {
    const TRect cellBox = CellRect(TCellPos{Cell.X, Cell.Y, Cell.Q});
    const TPoint pos{cellBox.Left, cellBox.Top};
    const TRect to = TThreatLens::MarkRect(pos.X + 1, pos.Y + 1, TileSize, Player);
    TRect plain;
    F.TileRect(TBoardCell{Player, 0}, false, plain);
    const int32_t margin = (TileSize - TThreatLens::MarkSize) / 2;
    for (int y = 0; y < TThreatLens::MarkSize; ++y)
        for (int x = 0; x < TThreatLens::MarkSize; ++x)
            if (F.FWork->GetPixel(TPoint{to.Left + x, to.Top + y}) !=
                F.FTiles->GetPixel(TPoint{plain.Left + margin + x, plain.Top + margin + y}))
                return false;
    return true;
}

TEST(ThreatLens, TMarksTheCellsThatCompleteALineAndFollowsTheBoard) {
    TGameWindow W;
    // On the screen and active, so that the shortcut is live.
    W->show();
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W.Form.get()));
    ASSERT_FALSE(W->Actions->ThreatLens->isChecked()); // off on a fresh start
    PlayTwoThreats(*W);
    const TCellPos Both{4, 1, 1};
    const TCellPos Other{2, 2, 2};
    EXPECT_FALSE(MarkShown(*W, Both, TOwner::owPlayer1));

    QTest::keyClick(W.Form.get(), Qt::Key_T);
    ASSERT_TRUE(W->Actions->ThreatLens->isChecked());
    EXPECT_TRUE(ReadThreatLensSetting());
    EXPECT_TRUE(MarkShown(*W, Both, TOwner::owPlayer1));
    EXPECT_FALSE(MarkShown(*W, Both, TOwner::owPlayer2));
    EXPECT_FALSE(MarkShown(*W, Other, TOwner::owPlayer1));

    // Player 2's third tile of the column: both marks on the one cell.
    W->Game().HumanMove({4, 4, 1});
    EXPECT_TRUE(MarkShown(*W, Both, TOwner::owPlayer1));
    EXPECT_TRUE(MarkShown(*W, Both, TOwner::owPlayer2));

    // The rules page shows no marks, and the game comes back with them.
    W->Game().RulesButtonClick(true);
    EXPECT_FALSE(MarkShown(*W, Both, TOwner::owPlayer1));
    W->Game().RulesButtonClick(false);
    EXPECT_TRUE(MarkShown(*W, Both, TOwner::owPlayer1));
    EXPECT_TRUE(MarkShown(*W, Both, TOwner::owPlayer2));

    // Taken, the cell shows its tile and no mark.
    W->Game().HumanMove(Both);
    EXPECT_FALSE(MarkShown(*W, Both, TOwner::owPlayer1));
    EXPECT_FALSE(MarkShown(*W, Both, TOwner::owPlayer2));

    W->Game().StartButtonClick();
    PlayTwoThreats(*W);
    QTest::keyClick(W.Form.get(), Qt::Key_T);
    EXPECT_FALSE(W->Actions->ThreatLens->isChecked());
    EXPECT_FALSE(ReadThreatLensSetting());
    EXPECT_FALSE(MarkShown(*W, Both, TOwner::owPlayer1));
}

// The marks a fresh look at the game gives Player: none unless the lens is
// on and a game is in play.
uint64_t FreshMarks(TFormCBG& F, TOwner Player) {
    const bool shown =
        F.ThreatLens.On() && F.Game().FGameState == TGameState::gsPlaying && !F.Game().FRulesMode;
    return shown ? TThreatFinder::WinningCells(F.Game().FBoard, Player) : 0;
}

struct TLensStep {
    const char* Name;
    std::function<void(TFormCBG&)> Act;
    bool MarksShow; // so that the comparison is not between two empty sets
};

// The lens looks at the board again only after it changed: after every
// kind of change its marks, and the pictures of the empty cells, are those
// a fresh look gives.
TEST(ThreatLens, MarksStayRightThroughEveryKindOfChange) {
    TGameWindow W;
    W->SetThreatLens(true);
    const std::vector<TLensStep> steps = {
        {"two threats", [](TFormCBG& F) { PlayTwoThreats(F); }, true},
        {"player 2's third tile",
         [](TFormCBG& F) {
             F.Game().HumanMove({4, 4, 1});
         },
         true},
        {"undo", [](TFormCBG& F) { F.Game().Undo(); }, true},
        {"redo", [](TFormCBG& F) { F.Game().Redo(); }, true},
        {"rules page", [](TFormCBG& F) { F.Game().RulesButtonClick(true); }, false},
        {"back from the rules page", [](TFormCBG& F) { F.Game().RulesButtonClick(false); }, true},
        {"lens off", [](TFormCBG& F) { F.SetThreatLens(false); }, false},
        {"lens on", [](TFormCBG& F) { F.SetThreatLens(true); }, true},
        {"player 1 wins",
         [](TFormCBG& F) {
             F.Game().HumanMove({4, 1, 1});
         },
         false},
        {"undo reopens the game", [](TFormCBG& F) { F.Game().Undo(); }, true},
        {"exit", [](TFormCBG& F) { F.Game().ExitButtonClick(); }, false},
        {"a new game", [](TFormCBG& F) { F.Game().StartButtonClick(); }, false},
        {"threats in the new game", [](TFormCBG& F) { PlayTwoThreats(F); }, true},
    };
    for (const TLensStep& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Act(*W);
        for (const TOwner player : {TOwner::owPlayer1, TOwner::owPlayer2}) {
            const uint64_t fresh = FreshMarks(*W, player);
            EXPECT_EQ(W->ThreatLens.Marked(player), fresh) << "player " << int(player);
            for (int flat = 0; flat < CellCount; ++flat) {
                const TCellPos cell = CellOfFlat(flat);
                if (W->Game().FBoard[cell.X][cell.Y][cell.Q].Owner == TOwner::owEmpty) {
                    EXPECT_EQ(MarkShown(*W, cell, player), (fresh & CellBit(flat)) != 0)
                        << "player " << int(player) << " on flat cell " << flat;
                }
            }
        }
        EXPECT_EQ(W->ThreatLens.Marked(TOwner::owPlayer1) != 0, step.MarksShow);
    }
}

TEST(ThreatLens, TheNextStartRemembersItOn) {
    TGameWindow W;
    W->SetThreatLens(true);
    W.Form.reset();
    W.Form = std::make_unique<TFormCBG>(W.Context);
    W->SetActiveForTests(true);
    EXPECT_TRUE(W->Actions->ThreatLens->isChecked());
    PlayTwoThreats(*W);
    EXPECT_TRUE(MarkShown(*W, {4, 1, 1}, TOwner::owPlayer1));
}

} // namespace
