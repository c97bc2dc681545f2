/*
 * Builds the translated words a screen reader speaks for the window's buttons, seats and board
 * cells. NameButtons gives the command and tile set buttons fixed names, but hangs a callback on
 * the two player buttons that calls PanelName and PanelTurn at each query. CellName and PanelName
 * read the form's state when called, so nothing here has to be refreshed after a move. Values
 * outside a table turn into an empty text or "blank" instead of indexing past its end.
 */
#include "window/AccessibleTexts.h"

#include "controls/VelButton.h"
#include "game/PlayerEntry.h"
#include "ui_FormCBG.h"
#include "window/Cbg_main.h"
#include "window/Windows1252.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* Text) {
    return QCoreApplication::translate("AccessibleTexts", Text);
}

// The pictures of the four tile sets, in the order the tile set draws them.
const char* const PictureNames[4][4] = {
    {"circle", "square", "triangle", "star"},
    {"spade", "heart", "diamond", "club"},
    {"apple", "pear", "cherries", "grapes"},
    {"sun", "cloud", "umbrella", "snowflake"},
};
const char* const TileSetNames[4] = {"Shapes tile set", "Card suits tile set", "Fruit tile set",
                                     "Weather tile set"};
// Indexed by Q - 1: Q counts from left to right, then down.
const char* const Places[4] = {"top left", "top right", "bottom left", "bottom right"};
const char* const Owners[3] = {"empty", "player 1", "player 2"};
// Level 0 is the strongest of the line-weight levels.
const char* const LevelNames[ExpertLevel + 1] = {"Hardest", "Hard",    "Medium",
                                                 "Easy",    "Easiest", "Expert"};

} // namespace

QString TileSetName(uint8_t Set) {
    return Set < 4 ? Tr(TileSetNames[Set]) : QString();
}

void NameButtons(TFormCBG& Form) {
    Ui::FormCBG& ui = *Form.ui;
    const std::pair<TVelButton*, const char*> names[] = {
        {ui.cmdStart, "Start"},
        {ui.cmdExit, "Exit"},
        {ui.cmdRules, "Rules"},
        {ui.cmdExchange, "Swap players"},
        {ui.cmdEx1, "Block lines example"},
        {ui.cmdEx2, "Picture lines example"},
        {ui.cmdEx3, "Position lines example"},
    };
    for (const auto& [button, name] : names)
        button->setAccessibleName(Tr(name));
    ui.cmdExchange->setToolTip(Tr("Swap the two players"));
    // The callback keeps a reference to the form, so the form must outlive these callbacks. The
    // slot is copied, as the loop variable is gone by the time of a query.
    for (uint8_t slot : {1, 2})
        Form.PlayerButton(slot)->AccessibleText = [&Form, slot](QAccessible::Text T) {
            if (T == QAccessible::Name)
                return PanelName(Form, slot);
            if (T == QAccessible::Description && Form.FGameState == gsPlaying)
                return PanelTurn(Form, slot);
            return QString();
        };
    for (uint8_t set = 0; set < 4; ++set) {
        TVelButton* b = Form.FTileSetButtons[set];
        // A set without a button is passed over; the others still get their names.
        if (!b)
            continue;
        b->setAccessibleName(TileSetName(set));
        b->setToolTip(TileSetName(set));
    }
}

QString CellName(TFormCBG& Form, const TCellPos& Cell) {
    const TBoardCell& c = Form.FBoard[Cell.X][Cell.Y][Cell.Q];
    QString picture = Tr("blank");
    // Pictures count from 1; any other value keeps the word "blank".
    if (c.Picture >= 1 && c.Picture <= 4) {
        const TPictureTile& t = Form.FPictureTiles[c.Picture];
        if (t.TileSet < 4 && t.TileIndex < 4)
            picture = Tr(PictureNames[t.TileSet][t.TileIndex]);
    }
    const QString owner = c.Owner <= 2 ? Tr(Owners[c.Owner]) : QString();
    // A free cell with X 2, Y 3, Q 4 that shows tile 3 of set 0 reads "Block 2, 3, bottom right:
    // star, empty".
    return Tr("Block %1, %2, %3: %4, %5")
        .arg(Cell.X)
        .arg(Cell.Y)
        .arg(Cell.Q >= 1 && Cell.Q <= 4 ? Tr(Places[Cell.Q - 1]) : QString(), picture, owner);
}

QString PanelName(const TFormCBG& Form, uint8_t Slot) {
    if (Slot != 1 && Slot != 2)
        return {};
    const std::string& entry = Form.FPlayerEntry[Slot];
    const QString name = FromWindows1252(EntryDisplayName(entry));
    if (!EntryIsComputer(entry))
        return Tr("Player %1: %2, person").arg(Slot).arg(name);
    const uint8_t level = EntryLevel(entry);
    // Name and level go in with one arg call, so a "%3" inside a player's name is not taken for
    // the level's place.
    return Tr("Player %1: %2, computer, %3")
        .arg(Slot)
        .arg(name, level <= ExpertLevel ? Tr(LevelNames[level]) : QString());
}

QString PanelTurn(const TFormCBG& Form, uint8_t Slot) {
    if (Form.FGameState != gsPlaying)
        return {};
    return Form.FCurrentPlayer == Slot ? Tr("To move") : Tr("Waiting");
}
