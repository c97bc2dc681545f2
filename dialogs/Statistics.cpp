/*
 * Shows the stored records as a table in a modal dialog and removes one pairing or all of them on
 * request. The constructor builds the widgets once and leaves the table empty; Fill copies the
 * records into it, and both ShowModal and the removals go through Fill. The click handlers ask
 * first, then change FRecords.Records and call Save, which refreshes the table and writes the
 * file. A record to remove is identified by the names in the selected row, not by its position in
 * the records.
 */
#include "dialogs/Statistics.h"

#include "dialogs/DialogFonts.h"
#include "dialogs/Guarded.h"
#include "dialogs/ScreenCentre.h"
#include "platform/MessageBox.h"
#include "store/Records.h"
#include "store/Windows1252.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The count columns must stay last and in the order of the counts array in Fill, which is indexed
// by c - colWon: colLost is 4, so it reads counts[4 - 2], the third entry. The header labels
// follow the same order.
enum TColumn { colPlayer, colOpponent, colWon, colDrawn, colLost, colAbandoned, ColumnCount };
constexpr int DialogWidth = 560;
constexpr int DialogHeight = 340;

// Makes a cell that can be selected but not edited, since its flags leave out Qt::ItemIsEditable.
// The item belongs to nobody until setItem hands it to the table, which then deletes it.
QTableWidgetItem* Cell(const QString& Text, Qt::Alignment Alignment) {
    auto* item = new QTableWidgetItem(Text);
    item->setTextAlignment(Alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TDlgStatistics::TDlgStatistics(TRecordsFile& Records, QWidget* Parent)
    : QDialog(Parent), FRecords(Records) {
    setObjectName("DlgStatistics");
    setWindowTitle(tr("Statistics"));
    setFont(DialogFont(TFontFamily::ffSans, 11));
    resize(DialogWidth, DialogHeight);

    FTable = new QTableWidget(0, ColumnCount, this);
    FTable->setObjectName("tblRecords");
    FTable->setHorizontalHeaderLabels(
        {tr("Player"), tr("Opponent"), tr("Won"), tr("Drawn"), tr("Lost"), tr("Abandoned")});
    FTable->setAccessibleName(tr("Games of each player against each opponent"));
    FTable->verticalHeader()->hide();
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the buttons instead of stepping through the cells.
    FTable->setTabKeyNavigation(false);
    FTable->horizontalHeader()->setSectionResizeMode(colPlayer, QHeaderView::Stretch);
    FTable->horizontalHeader()->setSectionResizeMode(colOpponent, QHeaderView::Stretch);
    for (int c = colWon; c < ColumnCount; ++c)
        FTable->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);

    FClearRow = new QPushButton(tr("Clear &row"), this);
    FClearRow->setObjectName("cmdClearRow");
    FClearAll = new QPushButton(tr("Clear &all"), this);
    FClearAll->setObjectName("cmdClearAll");
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->setObjectName("cmdClose");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FClearRow);
    buttons->addWidget(FClearAll);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTable);
    layout->addLayout(buttons);

    connect(FClearRow, &QPushButton::clicked, this,
            Guarded(this, &TDlgStatistics::cmdClearRowClick));
    connect(FClearAll, &QPushButton::clicked, this,
            Guarded(this, &TDlgStatistics::cmdClearAllClick));
    // The Close button has the reject role, so its click arrives as the box's rejected signal.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // currentRow is -1 while no cell is current, and that disables the button.
    connect(FTable, &QTableWidget::itemSelectionChanged, this,
            [this] { FClearRow->setEnabled(FTable->currentRow() >= 0); });
}

void TDlgStatistics::ShowModal() {
    Fill();
    CentreOnScreen(*this);
    exec();
}

void TDlgStatistics::Fill() {
    const auto rows = FRecords.Records.Rows();
    FTable->clearContents();
    FTable->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const auto& row = rows[size_t(r)];
        FTable->setItem(r, colPlayer, Cell(FromWindows1252(row.Name), Qt::AlignLeft));
        FTable->setItem(r, colOpponent, Cell(FromWindows1252(row.Opponent), Qt::AlignLeft));
        const uint32_t counts[] = {row.Tally.Won, row.Tally.Drawn, row.Tally.Lost,
                                   row.Tally.Abandoned};
        for (int c = colWon; c < ColumnCount; ++c)
            FTable->setItem(r, c, Cell(QString::number(counts[c - colWon]), Qt::AlignRight));
    }
    // A refill leaves no row chosen, so a second click on the row button cannot remove whatever
    // moved into the old place. The button is disabled directly as well, because the selection
    // signal need not come when nothing was selected before.
    FTable->setCurrentCell(-1, -1);
    FClearRow->setEnabled(false);
    FClearAll->setEnabled(!rows.empty());
}

void TDlgStatistics::cmdClearRowClick() {
    const int r = FTable->currentRow();
    if (r < 0)
        return;
    // The texts are copied out of the items here, since the refill in Save deletes those items.
    const QString name = FTable->item(r, colPlayer)->text();
    const QString opponent = FTable->item(r, colOpponent)->text();
    const QString question =
        tr("Clear the games between %1 and %2 from the records?").arg(name, opponent);
    if (ShowMessageBox(TMessageKind::mkYesNoWarning, question.toStdString()) !=
        TMessageAnswer::maYes)
        return;
    // The table holds converted text, so the names go back to Windows-1252, the encoding Fill read
    // them in.
    FRecords.Records.RemovePair(ToWindows1252(name), ToWindows1252(opponent));
    Save();
}

void TDlgStatistics::cmdClearAllClick() {
    if (ShowMessageBox(TMessageKind::mkYesNoWarning,
                       tr("Clear every player's games from the records?").toStdString()) !=
        TMessageAnswer::maYes)
        return;
    FRecords.Records.Clear();
    Save();
}

void TDlgStatistics::Save() {
    // Refreshing comes before writing, so the table matches the records in memory even if the
    // write fails.
    Fill();
    FRecords.Save();
}
