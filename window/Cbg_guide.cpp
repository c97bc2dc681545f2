// The main window's guidance and keeping of the game: the status line, the
// commands' enabled states and the context menu, the hint, the records and
// the game saved over an exit. Each is a class of its own; this is where
// the window wires them to the game.

#include "controls/EventErrors.h"
#include "controls/VelButton.h"
#include "game/Hint.h"
#include "game/PlayerEntry.h"
#include "platform/MessageBox.h"
#include "settings/GameContext.h"
#include "settings/Language.h"
#include "settings/PlayerChoices.h"
#include "store/Records.h"
#include "store/SavedGame.h"
#include "store/SavedGameFile.h"
#include "ui_FormCBG.h"
#include "window/Cbg_main.h"
#include "window/ContextMenu.h"
#include "window/GameActions.h"
#include "window/StatusLine.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>

namespace {

// The manual's folders, from the program folder: beside the program in a
// build, under share/doc in an installed tree (lib/cubango, or Debian's
// lib/games/cubango). Each holds index.html in English and
// index.<language>.html in each language it is translated into.
const char* const ManualPlaces[] = {"manual", "../../share/doc/cubango/manual",
                                    "../../../share/doc/cubango/manual"};

// The two are joined as they stand, so the install folder has to end with its own separator.
std::string InstallPath(const TGameContext& Context, const char* Name) {
    return Context.InstallFolder + Name;
}

// A file that cannot be kept is told; the game goes on.
template <class TKeep> void TellFailure(TKeep Keep) {
    try {
        Keep();
    } catch (const std::exception& e) {
        ShowMessageBox(TMessageKind::mkError, e.what());
    }
}

} // namespace

// Needs Actions and the ui to exist already, and must run before SetUpGuide, which uses the
// Records made here. Each command wired through the local helper runs inside RunEventHandler and
// flushes the display after its handler returns.
void TFormCBG::WireGuide() {
    Status = new TStatusLine(this);
    Status->OnChanged = [this] { RunEventHandler([this] { FlushDisplay(); }); };
    Records = std::make_unique<TRecordsFile>();
    const auto on = [this](QAction* Action, auto Handler) {
        // Handler is captured by value, because the helper's own parameter is gone when the action
        // fires. Giving this as context ends the connection with the window.
        connect(Action, &QAction::triggered, this, [this, Handler] {
            RunEventHandler([this, Handler] {
                Handler();
                FlushDisplay();
            });
        });
    };
    on(Actions->Undo, [this] {
        // The hint is cancelled while the game still stands at the position it was shown for; Redo
        // keeps the same order.
        Hint.Cancel(FGame);
        FGame.Undo();
    });
    on(Actions->Redo, [this] {
        Hint.Cancel(FGame);
        FGame.Redo();
    });
    on(Actions->Hint, [this] { ShowHint(); });
    // Clicking the button itself keeps the menu command and the button on one path.
    on(Actions->Players1, [this] { ui->cmdPlayer1->Click(); });
    on(Actions->Players2, [this] { ui->cmdPlayer2->Click(); });
    on(Actions->About, [this] {
        if (AboutDialog)
            AboutDialog->ShowModal();
    });
    on(Actions->Statistics, [this] {
        if (StatisticsDialog)
            StatisticsDialog->ShowModal();
    });
    on(Actions->Manual, [this] { OpenManual(); });
    on(Actions->Keys,
       [this] { ShowMessageBox(TMessageKind::mkPlain, Actions->KeyList().toStdString()); });
    ContextMenu = new TContextMenu(*Actions, this);
}

// The records come before the saved game, and the roster must be filled by now, since
// ResumeSavedGame looks both seats up in it.
void TFormCBG::SetUpGuide() {
    Records->Load(InstallPath(FContext, RecordsFileName));
    if (!Records->ReadProblem().empty())
        ShowMessageBox(
            TMessageKind::mkError,
            tr("The players' records \"%1\" cannot be read: %2. This game leaves the file as "
               "it is and saves no results this time; check the file and start the game again.")
                .arg(QString::fromStdString(InstallPath(FContext, RecordsFileName)),
                     QString::fromStdString(Records->ReadProblem()))
                .toStdString());
    ResumeSavedGame();
}

void TFormCBG::UpdateGuide() {
    // Lets the window call this before WireGuide has made the status line.
    if (!Actions || !Status)
        return;
    Status->Refresh(FGame);
    const bool Playing = FGame.FGameState == TGameState::gsPlaying && !FGame.FRulesMode;
    const TOwner P = FGame.FCurrentPlayer;
    Actions->Start->setEnabled(!FGame.FRulesMode);
    Actions->ExitGame->setEnabled(!FGame.FRulesMode && FGame.FGameState == TGameState::gsPlaying);
    Actions->Statistics->setEnabled(StatisticsDialog != nullptr);
    Actions->Undo->setEnabled(FGame.CanUndo());
    Actions->Redo->setEnabled(FGame.CanRedo());
    // IsPlayer has to be tested before P indexes FIsComputer, as the current owner may be no
    // player. A hint is for a person to move, not for the computer.
    Actions->Hint->setEnabled(Playing && IsPlayer(P) && !FGame.FIsComputer[P]);
    Actions->Players1->setEnabled(!FGame.FRulesMode && PlayersDialog);
    Actions->Players2->setEnabled(!FGame.FRulesMode && PlayersDialog);
    Actions->About->setEnabled(AboutDialog != nullptr);
}

void TFormCBG::ShowContextMenu(const QPoint& Global) {
    // Brings the enabled states up to date right before the menu shows them.
    UpdateGuide();
    ContextMenu->popup(Global);
}

void TFormCBG::NewGame() {
    if (FGame.FRulesMode)
        return;
    if (FGame.FGameState == TGameState::gsPlaying) {
        ui->cmdExit->Click();
        // Still playing after the Exit click means the game was kept, so no new one is started
        // over it.
        if (FGame.FGameState == TGameState::gsPlaying)
            return;
    }
    ui->cmdStart->Click();
}

void TFormCBG::WirePace() {
    const bool quick = ReadChoice(PaceChoice, false);
    // The pace and the check mark are set before the signal is connected, so restoring the choice
    // does not write it back to the settings.
    FGame.FPace = quick ? TPace::Quick : TPace::AsDesigned;
    (quick ? Actions->PaceQuick : Actions->PaceAsDesigned)->setChecked(true);
    // One signal serves both ways: toggled on gives Quick, toggled off gives AsDesigned.
    connect(Actions->PaceQuick, &QAction::toggled, this, [this](bool Quick) {
        RunEventHandler([this, Quick] { SetPace(Quick ? TPace::Quick : TPace::AsDesigned); });
    });
}

void TFormCBG::SetPace(TPace Pace) {
    FGame.FPace = Pace;
    WriteChoice(PaceChoice, Pace == TPace::Quick);
}

// Tries the places in order and takes the first folder with a page, the current language's before
// the English one. A translated page in a later folder therefore loses to an English one in an
// earlier folder.
void TFormCBG::OpenManual() {
    QString page;
    for (const char* place : ManualPlaces) {
        const QString folder = QString::fromStdString(FContext.ProgramFolder) + place;
        const QString own = folder + QStringLiteral("/index.%1.html").arg(CurrentLanguage());
        page = QFileInfo::exists(own) ? own : folder + "/index.html";
        if (QFileInfo::exists(page))
            break;
    }
    // With no page found, page still holds the English path of the last place, and that is the one
    // the message names.
    if (!QFileInfo::exists(page))
        throw std::runtime_error(tr("The manual is not installed: %1")
                                     .arg(QDir::toNativeSeparators(QDir::cleanPath(page)))
                                     .toStdString());
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void TFormCBG::KeepSeats() const {
    // The display name is kept, not the whole entry; SeatKeptPlayers finds the entry again by that
    // name.
    for (uint8_t slot : {uint8_t{1}, uint8_t{2}})
        WriteChoiceText(SeatChoices[slot], EntryDisplayName(FGame.FPlayerEntry[slot]));
}

void TFormCBG::SeatKeptPlayers() {
    for (uint8_t slot : {uint8_t{2}, uint8_t{1}}) {
        const std::string name = ReadChoiceText(SeatChoices[slot]);
        if (name.empty())
            continue;
        // The first roster entry whose name compares equal takes the seat. A name that has left
        // the roster changes nothing, so the seat keeps the player it had.
        for (int i = 0; i < Roster.Count(); ++i)
            if (TRoster::CompareText(EntryDisplayName(Roster.Strings(i)), name) == 0) {
                FGame.SetPlayerEntry(slot, Roster.Strings(i));
                break;
            }
    }
}

void TFormCBG::ShowHint() {
    // Checked here too, because the action's enabled state is only as fresh as the last
    // UpdateGuide.
    if (FGame.FRulesMode || FGame.FGameState != TGameState::gsPlaying)
        return;
    if (Status->NoteWaitForComputer(FGame))
        return;
    TCellPos Cell;
    bool Winning = false;
    if (!HintCell(FGame, Cell, &Winning))
        return;
    Hint.Show(FGame, Cell);
    if (Winning)
        Status->NoteWinningMove(FGame);
}

// The saved game follows the records: with a result counted its game goes,
// and a reopened game, whose result was taken back, is kept again.
void TFormCBG::GameFinished(TWinner Winner) {
    Hint.Cancel(FGame);
    // Both names are read from the seats at this moment; GameReopened passes none and relies on
    // what the records remember.
    Records->Records.GameEnded(EntryDisplayName(FGame.FPlayerEntry[1]),
                               EntryDisplayName(FGame.FPlayerEntry[2]), Winner);
    SaveRecords();
    // SavedGame is null until ResumeSavedGame has run. The records are saved first, and since
    // SaveRecords reports its own failure, the saved game is cleared even when that save fails.
    if (SavedGame)
        TellFailure([this] { SavedGame->Clear(); });
}

void TFormCBG::GameReopened(TWinner) {
    // From the names it was counted for, whoever sits in the seats now.
    Records->Records.GameReopened();
    SaveRecords();
    if (SavedGame)
        TellFailure([this] { SavedGame->Save(SavedGameText(FGame, ShownTiles())); });
}

void TFormCBG::SaveRecords() {
    TellFailure([this] { Records->Save(); });
}

void TFormCBG::ResumeSavedGame() {
    // Made before the read, because the other methods take a null SavedGame to mean there is
    // nothing to keep up to date.
    SavedGame = std::make_unique<TSavedGameFile>(InstallPath(FContext, SavedGameFileName));
    try {
        const std::optional<TSavedGame> Saved = SavedGame->Read();
        if (!Saved)
            return;
        // Both seats are checked before the restore, so a game with an unknown player is turned
        // down while FGame is still untouched.
        for (const std::string& Seat : {Saved->Seat1, Saved->Seat2})
            if (Roster.IndexOf(Seat) < 0)
                throw std::runtime_error("its player \"" + Seat + "\" is not in the roster");
        RestoreSavedGame(FGame, *Saved);
        // Reached only when the restore did not throw.
        SavedGame->Resumed();
        // An older file leaves the tiles dealt at the start.
        if (Saved->Tiles)
            ShowTiles(*Saved->Tiles);
    } catch (const std::exception& e) {
        // The exception ends here, so the start goes on, with a line on stderr instead of a
        // message box.
        std::fprintf(stderr, "cubango: the saved game in \"%s\" is left as it is: %s\n",
                     InstallPath(FContext, SavedGameFileName).c_str(), e.what());
    }
}

TSavedTiles TFormCBG::ShownTiles() const {
    TSavedTiles Tiles;
    Tiles.SetsOn = FTileSets;
    // Pictures count from 1 on the form and from 0 in the saved tiles; ShowTiles shifts them back
    // the same way.
    for (int P = 1; P <= PictureCount; ++P)
        Tiles.Pictures[size_t(P - 1)] = FPictureTiles[P];
    return Tiles;
}

void TFormCBG::ShowTiles(const TSavedTiles& Tiles) {
    FTileSets = Tiles.SetsOn;
    // Bit n of the mask stands for set n: a mask of 5 checks the buttons of sets 0 and 2 and
    // unchecks the others.
    for (uint8_t Set = 0; Set < TileSetCount; ++Set)
        TileSetButton(Set)->SetChecked((FTileSets >> Set) & 1);
    for (int P = 1; P <= PictureCount; ++P)
        FPictureTiles[P] = Tiles.Pictures[size_t(P - 1)];
    // Redrawn after both the sets and the pictures are in place, so the board is not drawn from a
    // mix of old and new tiles.
    RedrawBoard();
    FlushDisplay();
}

void TFormCBG::KeepGameForNextStart() {
    // Nothing when the start did not get as far as the saved game.
    if (!SavedGame)
        return;
    // A game no longer in progress clears the file, so the next start does not bring it back.
    // There is no TellFailure here: what Save or Clear throws goes on to the caller.
    if (GameInProgress(FGame))
        SavedGame->Save(SavedGameText(FGame, ShownTiles()));
    else
        SavedGame->Clear();
}
