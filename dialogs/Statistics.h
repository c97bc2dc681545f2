#pragma once
// TDlgStatistics: the records as a table, one row for each player and
// opponent, with the games won, drawn, lost and abandoned from the player's
// side. The selected row's games (both players' sides of them) or every
// row can be cleared, each after a question; the file is saved at once.

#include "dialogs/DialogHooks.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class TRecordsFile;

class TDlgStatistics : public QDialog, public IStatisticsDialog {
    Q_OBJECT

public:
    // Records must outlive the dialog.
    TDlgStatistics(TRecordsFile& Records, QWidget* Parent = nullptr);

    void ShowModal() override;

    // The table from the records as they stand; tests call the handlers too.
    void Fill();
    void cmdClearRowClick();
    void cmdClearAllClick();

private:
    void Save();

    TRecordsFile& FRecords;
    QTableWidget* FTable = nullptr;
    QPushButton* FClearRow = nullptr;
    QPushButton* FClearAll = nullptr;
};
