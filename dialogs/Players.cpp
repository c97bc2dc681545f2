#include "dialogs/Players.h"

#include "dialogs/DialogFonts.h"
#include "dialogs/Guarded.h"
#include "dialogs/NameValidator.h"
#include "dialogs/ScreenCentre.h"
#include "game/CbgGame.h"
#include "game/LevelNames.h"
#include "game/PlayerEntry.h"
#include "platform/MessageBox.h"
#include "store/Records.h"
#include "store/Roster.h"
#include "store/Windows1252.h"

#include "ui_DlgPlayers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int InfoRole = Qt::UserRole;
// The roster position an item came from while the dialog is open; -1 for
// names added in the dialog.
constexpr int RosterIndexRole = Qt::UserRole + 1;
// Room for a level's name in two lines under its tick.
constexpr int TickLabelHeight = 28;

// The bar's positions are the levels weakest first; an entry of a level
// the table lacks shows at the middle level.
constexpr uint8_t MiddleLevel = 2;

uint8_t LevelAt(int Position) {
    const auto levels = LevelsWeakestFirst();
    return levels[static_cast<size_t>(std::clamp(Position, 0, int(levels.size()) - 1))].Level;
}

int PositionOf(uint8_t Level) {
    const int at = LevelPosition(Level);
    return at >= 0 ? at : LevelPosition(MiddleLevel);
}

QString LevelName(uint8_t Level) {
    return QCoreApplication::translate(LevelNameScope, LevelWording(Level));
}

// A roster entry as the dialog shows it. A person gets the middle level, so
// that ticking the box starts there.
TPlayerInfo InfoOfEntry(const std::string& Entry, bool BuiltIn) {
    TPlayerInfo info;
    info.IsComputer = EntryIsComputer(Entry);
    info.IsBuiltIn = BuiltIn;
    info.Level = info.IsComputer ? EntryLevel(Entry) : MiddleLevel;
    return info;
}

void InsertItem(QComboBox& List, int At, const QString& Name, const TPlayerInfo& Info,
                int RosterIndex) {
    List.insertItem(At, Name);
    List.setItemData(At, QVariant::fromValue(std::make_shared<TPlayerInfo>(Info)), InfoRole);
    List.setItemData(At, RosterIndex, RosterIndexRole);
}

} // namespace

TDlgPlayers::TDlgPlayers(TCbgGame& MainWindow, TRoster& Roster, QWidget* Parent)
    : QDialog(Parent), ui(std::make_unique<Ui::DlgPlayers>()), FMainWindow(MainWindow),
      FRoster(Roster) {
    ui->setupUi(this);
    lblRecord = new QLabel(this);
    lblRecord->setObjectName("lblRecord");
    // Under New and Delete, as wide as the name field: a record with games
    // abandoned, or in a longer language, needs the room, and the level
    // bar's labels take the rows above it.
    const QRect buttons = ui->cmdNew->geometry();
    lblRecord->setGeometry(ui->cbxName->x(), buttons.bottom() + 1, ui->cbxName->width(), 13);
    setFont(DialogFont(TFontFamily::ffSans, 11));
    // The form's size: the controls are placed for it.
    setFixedSize(size());
    ui->cbxName->setValidator(new TNameValidator(this));
    MakeLevelBar();

    connect(ui->cbxName, &TNameComboBox::Change, this, Guarded(this, &TDlgPlayers::cbxNameChange));
    connect(ui->cbxName, &QComboBox::activated, this, Guarded(this, &TDlgPlayers::cbxNameClick));
    connect(ui->cbxName, &TNameComboBox::DropDown, this,
            Guarded(this, &TDlgPlayers::cbxNameDropDown));
    connect(ui->cbxName, &TNameComboBox::Exit, this, Guarded(this, &TDlgPlayers::cbxNameExit));
    connect(ui->cmdNew, &QPushButton::clicked, this, Guarded(this, &TDlgPlayers::cmdNewClick));
    connect(ui->cmdDelete, &QPushButton::clicked, this,
            Guarded(this, &TDlgPlayers::cmdDeleteClick));
    connect(ui->chkAuto, &QCheckBox::clicked, this, Guarded(this, &TDlgPlayers::chkAutoClick));
    connect(ui->scrLevel, &QSlider::valueChanged, this,
            Guarded(this, &TDlgPlayers::scrLevelChange));
    // The dialog closes with OK even when passing the choice on fails, but
    // stays open when the player takes back a rename that would merge two.
    connect(ui->cmdOK, &QPushButton::clicked, this, [this] {
        Guarded(this, &TDlgPlayers::AskAboutMerges)();
        if (FMergeRefused) {
            FocusName();
            return;
        }
        Guarded(this, &TDlgPlayers::cmdOKClick)();
        accept();
    });
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TDlgPlayers::~TDlgPlayers() = default;

void TDlgPlayers::MakeLevelBar() {
    QSlider& bar = *ui->scrLevel;
    const auto levels = LevelsWeakestFirst();
    bar.setRange(0, int(levels.size()) - 1);
    // Each name centred under its tick, as wide as the space between two
    // ticks, in two lines where it needs them.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    const int handle = bar.style()->pixelMetric(QStyle::PM_SliderLength, &option, &bar);
    const int span = bar.width() - handle;
    const int step = span / std::max(1, int(levels.size()) - 1);
    for (size_t i = 0; i < levels.size(); ++i) {
        const int centre =
            bar.x() + handle / 2 +
            QStyle::sliderPositionFromValue(bar.minimum(), bar.maximum(), int(i), span);
        auto* tick = new QLabel(LevelName(levels[i].Level), this);
        tick->setObjectName(QStringLiteral("lblTick%1").arg(i));
        tick->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        tick->setWordWrap(true);
        tick->setGeometry(centre - step / 2, bar.geometry().bottom() + 1, step, TickLabelHeight);
        FTickLabels.push_back(tick);
    }
    bar.setAccessibleName(tr("Strength"));
    QFont bold = ui->lblLevel->font();
    bold.setBold(true);
    ui->lblLevel->setFont(bold);
}

void TDlgPlayers::ShowLevelName() {
    const QString name = LevelName(LevelAt(ui->scrLevel->value()));
    ui->lblLevel->setText(name);
    ui->scrLevel->setAccessibleDescription(name);
}

void TDlgPlayers::setVisible(bool Visible) {
    if (Visible && !isVisible())
        CentreOnScreen(*this);
    QDialog::setVisible(Visible);
}

void TDlgPlayers::showEvent(QShowEvent* Event) {
    if (!Event->spontaneous())
        Guarded(this, &TDlgPlayers::FormShow)();
    QDialog::showEvent(Event);
}

void TDlgPlayers::hideEvent(QHideEvent* Event) {
    QDialog::hideEvent(Event);
    if (!Event->spontaneous())
        Guarded(this, &TDlgPlayers::FormHide)();
}

int TDlgPlayers::AddName(const QString& Name, const TPlayerInfo& Info, int RosterIndex) {
    // After the equal names, as a sorted list box adds them. Renamed items
    // keep their places, so the list need not be in order: take the first
    // item that sorts after Name.
    const std::string key = ToWindows1252(Name);
    int at = 0;
    while (at < ui->cbxName->count() &&
           TRoster::CompareText(ToWindows1252(ui->cbxName->itemText(at)), key) <= 0)
        ++at;
    InsertItem(*ui->cbxName, at, Name, Info, RosterIndex);
    return at;
}

TPlayerInfo TDlgPlayers::Info(int Index) const {
    return *ui->cbxName->itemData(Index, InfoRole).value<TPlayerInfoRef>();
}

void TDlgPlayers::SetInfo(int Index, const TPlayerInfo& Info) {
    // Not setItemData: QComboBox would put the item's text back into the
    // name field over what the user is typing.
    *ui->cbxName->itemData(Index, InfoRole).value<TPlayerInfoRef>() = Info;
}

TPlayerInfo TDlgPlayers::SelectedInfo() const {
    const int index = ui->cbxName->currentIndex();
    return index >= 0 ? Info(index) : FUnlisted;
}

void TDlgPlayers::SetSelectedInfo(const TPlayerInfo& Info) {
    const int index = ui->cbxName->currentIndex();
    if (index >= 0)
        SetInfo(index, Info);
    else
        FUnlisted = Info;
}

void TDlgPlayers::FocusName() {
    ui->cbxName->setFocus(Qt::OtherFocusReason);
    ui->cbxName->lineEdit()->selectAll();
}

void TDlgPlayers::FormShow() {
    setWindowTitle(tr("Select Player #%1").arg(FTag));

    // Sorted by name once, equal names in roster order as AddName would
    // place them one by one; that, for a long roster, is quadratic.
    struct TRow {
        QString Name;
        std::string Key; // compared as AddName compares
        TPlayerInfo Info;
        int RosterIndex;
    };
    std::vector<TRow> rows;
    rows.reserve(size_t(FRoster.Count()));
    FOpenedEntries.clear();
    FOpenedEntries.reserve(size_t(FRoster.Count()));
    for (int i = 0; i < FRoster.Count(); ++i) {
        const std::string& entry = FRoster.Strings(i);
        FOpenedEntries.push_back(entry);
        const QString name = FromWindows1252(EntryDisplayName(entry));
        rows.push_back({name, ToWindows1252(name), InfoOfEntry(entry, FRoster.IsBuiltIn(i)), i});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TRow& A, const TRow& B) {
        return TRoster::CompareText(A.Key, B.Key) < 0;
    });
    ui->cbxName->clear();
    for (const TRow& row : rows)
        InsertItem(*ui->cbxName, ui->cbxName->count(), row.Name, row.Info, row.RosterIndex);
    // A list box starts without a selection; QComboBox picks its first item.
    ui->cbxName->setCurrentIndex(-1);

    FCurrent = -1;
    FUnlisted = TPlayerInfo{false, false, 0};
    const std::string entry = FMainWindow.GetPlayerEntry(FTag);
    const int rosterIndex = FRoster.IndexOf(entry);
    // The list is sorted by name and the roster by entry text ("Ann B"
    // before "Ann*3"), so find the item by where it came from.
    const int index = rosterIndex < 0 ? -1 : ui->cbxName->findData(rosterIndex, RosterIndexRole);
    if (index >= 0) {
        SelectEntry(index);
    } else {
        // A name typed in without a roster entry: show it, unselected, so
        // that OK keeps the slot as it is.
        FUnlisted = InfoOfEntry(entry, false);
        ui->cbxName->setEditText(FromWindows1252(EntryDisplayName(entry)));
        UpdateControls();
    }
    ui->cmdOK->setFocus(Qt::OtherFocusReason);
}

void TDlgPlayers::FormHide() {
    ui->cbxName->clear();
}

void TDlgPlayers::SelectEntry(int Index) {
    if (Index == FCurrent)
        return;
    FCurrent = Index;
    ui->cbxName->setCurrentIndex(Index);
    if (Index >= 0) {
        FCurrentName = ui->cbxName->itemText(Index);
        ui->cbxName->setEditText(FCurrentName);
    }
    UpdateControls();
}

void TDlgPlayers::UpdateControls() {
    const TPlayerInfo info = SelectedInfo();
    // Handlers react to the user only, not to the controls being set here.
    const QSignalBlocker blockLevel(ui->scrLevel);
    ui->chkAuto->setChecked(info.IsComputer);
    ui->chkAuto->setEnabled(!info.IsBuiltIn);
    ui->cmdDelete->setEnabled(!info.IsBuiltIn);
    ui->lblBuiltIn->setVisible(info.IsBuiltIn);
    ui->scrLevel->setVisible(info.IsComputer);
    ui->lblLevel->setVisible(info.IsComputer);
    for (QLabel* tick : FTickLabels)
        tick->setVisible(info.IsComputer);
    ui->scrLevel->setValue(PositionOf(info.Level));
    ShowLevelName();
    FBuiltInSelected = info.IsBuiltIn;
    const int index = ui->cbxName->currentIndex();
    lblRecord->setVisible(FRecords && index >= 0);
    if (FRecords && index >= 0)
        lblRecord->setText(QString::fromStdString(
            TRecords::Summary(FRecords->Records.Total(OriginalName(index)))));
}

std::string TDlgPlayers::OriginalName(int Index) const {
    const int at = ui->cbxName->itemData(Index, RosterIndexRole).toInt();
    if (at < 0 || at >= static_cast<int>(FOpenedEntries.size()))
        return {};
    return EntryDisplayName(FOpenedEntries[static_cast<size_t>(at)]);
}

void TDlgPlayers::CarryRecords() {
    if (!FRecords)
        return;
    std::vector<bool> kept(FOpenedEntries.size(), false);
    std::vector<std::pair<std::string, std::string>> renames;
    for (int i = 0; i < ui->cbxName->count(); ++i) {
        const int at = ui->cbxName->itemData(i, RosterIndexRole).toInt();
        if (at < 0 || at >= static_cast<int>(kept.size()))
            continue;
        kept[static_cast<size_t>(at)] = true;
        const std::string now = ToWindows1252(ui->cbxName->itemText(i));
        const std::string was = OriginalName(i);
        if (now != was)
            renames.emplace_back(was, now);
    }
    for (size_t at = 0; at < kept.size(); ++at)
        if (!kept[at])
            FRecords->Records.Remove(EntryDisplayName(FOpenedEntries[at]));
    for (const auto& [was, now] : renames)
        FRecords->Records.Rename(was, now);
    if (renames.empty() && std::all_of(kept.begin(), kept.end(), [](bool k) { return k; }))
        return;
    try {
        FRecords->Save();
    } catch (const std::exception& e) {
        ShowMessageBox(TMessageKind::mkError, e.what());
    }
}

void TDlgPlayers::AskAboutMerges() {
    CommitName();
    FMergeRefused = false;
    for (int i = 0; i < ui->cbxName->count() && !FMergeRefused; ++i) {
        const std::string now = ToWindows1252(ui->cbxName->itemText(i));
        const std::string was = OriginalName(i);
        // A new player, an unchanged one, or one whose name only changed case.
        if (was.empty() || TRoster::CompareText(now, was) == 0)
            continue;
        for (int j = 0; j < ui->cbxName->count(); ++j) {
            if (j == i || TRoster::CompareText(ToWindows1252(ui->cbxName->itemText(j)), now) != 0)
                continue;
            const QString question =
                tr("%1 is renamed to %2, the name of another player: the two become one player, "
                   "with their records added together. Rename %1 all the same?")
                    .arg(FromWindows1252(was), ui->cbxName->itemText(j));
            FMergeRefused = ShowMessageBox(TMessageKind::mkYesNoWarning, question.toStdString()) !=
                            TMessageAnswer::maYes;
            break;
        }
    }
}

void TDlgPlayers::CommitName() {
    if (FCurrent < 0 || FCurrent >= ui->cbxName->count())
        return;
    const QString text = ui->cbxName->currentText();
    if (text != ui->cbxName->itemText(FCurrent))
        ui->cbxName->setItemText(FCurrent, text);
}

void TDlgPlayers::cbxNameChange() {
    if (FBuiltInSelected)
        ui->cbxName->setEditText(FCurrentName);
}

void TDlgPlayers::cbxNameClick() {
    FCurrent = ui->cbxName->currentIndex();
    FCurrentName = ui->cbxName->itemText(FCurrent);
    UpdateControls();
}

void TDlgPlayers::cbxNameDropDown() {
    CommitName();
}

void TDlgPlayers::cbxNameExit() {
    CommitName();
}

void TDlgPlayers::cmdNewClick() {
    const int index = AddName(QStringLiteral("(New Player)"), TPlayerInfo{false, false, 2}, -1);
    FCurrent = -1;
    SelectEntry(index);
    FocusName();
}

void TDlgPlayers::cmdDeleteClick() {
    int index = ui->cbxName->currentIndex();
    if (index >= 0) {
        const QString question = tr("Delete %1 from the players, with the record of their games?")
                                     .arg(ui->cbxName->itemText(index));
        if (ShowMessageBox(TMessageKind::mkYesNoWarning, question.toStdString()) !=
            TMessageAnswer::maYes)
            return;
        ui->cbxName->removeItem(index);
        if (index >= ui->cbxName->count())
            --index;
    }
    FCurrent = -1;
    SelectEntry(index);
    FocusName();
}

void TDlgPlayers::chkAutoClick() {
    TPlayerInfo info = SelectedInfo();
    info.IsComputer = ui->chkAuto->isChecked();
    SetSelectedInfo(info);
    UpdateControls();
    FocusName();
}

void TDlgPlayers::scrLevelChange() {
    TPlayerInfo info = SelectedInfo();
    info.Level = LevelAt(ui->scrLevel->value());
    SetSelectedInfo(info);
    ShowLevelName();
}

void TDlgPlayers::cmdOKClick() {
    CommitName();

    std::string entry = ToWindows1252(ui->cbxName->currentText());
    if (ui->chkAuto->isChecked())
        entry += "*" + std::to_string(LevelAt(ui->scrLevel->value()));
    FMainWindow.SetPlayerEntry(FTag, entry);

    // The other seat's player may have been renamed or given another level
    // here: it plays on, and is saved, as the list now has it.
    const uint8_t other = FTag == 1 ? 2 : 1;
    const int seated = FRoster.IndexOf(FMainWindow.GetPlayerEntry(other));
    const int otherItem = seated < 0 ? -1 : ui->cbxName->findData(seated, RosterIndexRole);

    CarryRecords();
    FRoster.Clear();
    for (int i = 0; i < ui->cbxName->count(); ++i) {
        const TPlayerInfo info = Info(i);
        const int at = FRoster.Add(ItemEntry(i), info.IsBuiltIn);
        // A built-in name that collapsed into an equal one keeps its
        // protection.
        if (info.IsBuiltIn)
            FRoster.SetBuiltIn(at, true);
    }
    if (otherItem >= 0 && ItemEntry(otherItem) != FMainWindow.GetPlayerEntry(other))
        FMainWindow.SetPlayerEntry(other, ItemEntry(otherItem));

    SelectEntry(-1);
}

std::string TDlgPlayers::ItemEntry(int Index) const {
    const TPlayerInfo info = Info(Index);
    std::string text = ToWindows1252(ui->cbxName->itemText(Index));
    if (info.IsComputer)
        text += "*" + std::to_string(info.Level);
    return text;
}
