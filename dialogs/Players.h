#pragma once
// TDlgPlayers: the modal dialog that chooses who plays in one slot and edits
// the roster. The main window sets the slot with SetTag and shows it; the
// dialog builds its list from the roster when it opens, and only OK changes
// anything: the slot's entry through SetPlayerEntry and the roster, which is
// rewritten from the list (names equal but for case collapse into one).
//
// Names are Unicode in the dialog and Windows-1252 in the roster; a
// character without a code becomes "?".

#include "dialogs/DialogHooks.h"
#include "dialogs/PlayerInfo.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TCbgGame;
class TRecordsFile;
class TRoster;

namespace Ui {
class DlgPlayers;
}

class TDlgPlayers : public QDialog, public IPlayersDialog {
    Q_OBJECT

public:
    // MainWindow gives and takes the slots' entries; both must outlive every
    // showing of the dialog.
    TDlgPlayers(TCbgGame& MainWindow, TRoster& Roster, QWidget* Parent = nullptr);
    ~TDlgPlayers() override;

    void ShowModalForSlot(uint8_t Slot) override {
        SetTag(Slot);
        exec();
    }

    // The players' records: the selected player's is shown, a rename
    // carries it and a deletion (asked first) drops it. Null: none shown.
    void SetRecords(TRecordsFile* Records) { FRecords = Records; }

    // The slot, 1 or 2, that the next showing is for.
    void SetTag(uint8_t Slot) { FTag = Slot; }
    uint8_t Tag() const { return FTag; }

    // Form events and handlers of the controls; tests call them directly.
    void FormShow();
    void FormHide();
    void SelectEntry(int Index);
    void UpdateControls();
    void CommitName();
    // Asks before OK makes one player of two, when a renamed player now has
    // another's name; sets FMergeRefused when the player said No.
    void AskAboutMerges();
    void cbxNameChange();
    void cbxNameClick();
    void cbxNameDropDown();
    void cbxNameExit();
    void cmdNewClick();
    void cmdDeleteClick();
    void chkAutoClick();
    void scrLevelChange();
    void cmdOKClick();

    bool BuiltInSelected() const { return FBuiltInSelected; }
    const QString& CurrentName() const { return FCurrentName; }
    int Current() const { return FCurrent; }

    // Centred on the screen each time it opens.
    void setVisible(bool Visible) override;

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    // Inserts Name at its place in the case-insensitive order and returns it.
    int AddName(const QString& Name, const TPlayerInfo& Info, int RosterIndex);
    TPlayerInfo Info(int Index) const;
    // The roster entry the item stands for: its name, and its level for a computer.
    std::string ItemEntry(int Index) const;
    void SetInfo(int Index, const TPlayerInfo& Info);
    // The record the controls edit: the selected item's, or the slot's own
    // when nothing is selected.
    TPlayerInfo SelectedInfo() const;
    void SetSelectedInfo(const TPlayerInfo& Info);
    void FocusName();
    // The bar's range and a name under each tick, from the table of levels.
    void MakeLevelBar();
    // The current level's name over the bar, as the bar stands.
    void ShowLevelName();

    // The roster's name of the selected item as it was when the dialog
    // opened; empty for a name added in the dialog.
    std::string OriginalName(int Index) const;
    // The renames and deletions of this showing, into the records.
    void CarryRecords();

    std::unique_ptr<Ui::DlgPlayers> ui;
    QLabel* lblRecord = nullptr;
    std::vector<QLabel*> FTickLabels;
    TRecordsFile* FRecords = nullptr;
    // The roster's entries as the dialog opened, by roster index.
    std::vector<std::string> FOpenedEntries;
    TCbgGame& FMainWindow;
    TRoster& FRoster;
    uint8_t FTag = 1;

    bool FBuiltInSelected = false;
    QString FCurrentName;
    int FCurrent = -1;
    bool FMergeRefused = false; // the last OK was taken back at a merge
    // The slot's entry when it is not in the roster, shown while no item is
    // selected, so that OK without changes keeps the slot as it was.
    TPlayerInfo FUnlisted;
};
