/*
 * Builds the translated names and descriptions that are read out for buttons, cells and player
 * panels. NameButtons sets the fixed names once and gives the two player buttons a callback, so
 * that their texts are worked out from the game at each question. The cell and panel functions
 * keep no state, and TAccessibleEvents calls them too, comparing their results to find out what
 * changed. Any difference in wording therefore counts as a change.
 */
#include "a11y/AccessibleTexts.h"

#include "a11y/AccessibleHost.h"
#include "controls/VelButton.h"
#include "game/LevelNames.h"
#include "game/PlayerEntry.h"
#include "store/Windows1252.h"

#include <QCoreApplication>

namespace {

// The context string has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the English text.
QString Tr(const char* Text) {
    return QCoreApplication::translate("AccessibleTexts", Text);
}

// QT_TRANSLATE_NOOP marks a text for the translation tools; Tr looks it up.

// The pictures of the four tile sets, in the order the tile set draws them.
const char* const PictureNames[4][4] = {
    {QT_TRANSLATE_NOOP("AccessibleTexts", "circle"), QT_TRANSLATE_NOOP("AccessibleTexts", "square"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "triangle"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "star")},
    {QT_TRANSLATE_NOOP("AccessibleTexts", "spade"), QT_TRANSLATE_NOOP("AccessibleTexts", "heart"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "diamond"), QT_TRANSLATE_NOOP("AccessibleTexts", "club")},
    {QT_TRANSLATE_NOOP("AccessibleTexts", "apple"), QT_TRANSLATE_NOOP("AccessibleTexts", "pear"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "cherries"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "grapes")},
    {QT_TRANSLATE_NOOP("AccessibleTexts", "sun"), QT_TRANSLATE_NOOP("AccessibleTexts", "cloud"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "umbrella"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "snowflake")},
};
// Indexed by the same set number as the rows of PictureNames, so both tables must keep the same
// order.
const char* const TileSetNames[4] = {QT_TRANSLATE_NOOP("AccessibleTexts", "Shapes tile set"),
                                     QT_TRANSLATE_NOOP("AccessibleTexts", "Card suits tile set"),
                                     QT_TRANSLATE_NOOP("AccessibleTexts", "Fruit tile set"),
                                     QT_TRANSLATE_NOOP("AccessibleTexts", "Weather tile set")};
// Indexed by a cell's Q less one: Q = 1 is top left and Q = 4 is bottom right.
const char* const Places[4] = {QT_TRANSLATE_NOOP("AccessibleTexts", "top left"),
                               QT_TRANSLATE_NOOP("AccessibleTexts", "top right"),
                               QT_TRANSLATE_NOOP("AccessibleTexts", "bottom left"),
                               QT_TRANSLATE_NOOP("AccessibleTexts", "bottom right")};
const char* const Owners[3] = {QT_TRANSLATE_NOOP("AccessibleTexts", "empty"),
                               QT_TRANSLATE_NOOP("AccessibleTexts", "player 1"),
                               QT_TRANSLATE_NOOP("AccessibleTexts", "player 2")};

} // namespace

QString TileSetName(uint8_t Set) {
    return Set < 4 ? Tr(TileSetNames[Set]) : QString();
}

// Call this once the form is set up, as Host.Button gives null before that and the named buttons
// are used directly.
void NameButtons(IAccessibleHost& Host) {
    const std::pair<TButtonId, const char*> names[] = {
        {TButtonId::cmdStart, QT_TRANSLATE_NOOP("AccessibleTexts", "Start")},
        {TButtonId::cmdExit, QT_TRANSLATE_NOOP("AccessibleTexts", "Exit")},
        {TButtonId::cmdRules, QT_TRANSLATE_NOOP("AccessibleTexts", "Rules")},
        {TButtonId::cmdExchange, QT_TRANSLATE_NOOP("AccessibleTexts", "Swap players")},
        {TButtonId::cmdEx1, QT_TRANSLATE_NOOP("AccessibleTexts", "Block lines example")},
        {TButtonId::cmdEx2, QT_TRANSLATE_NOOP("AccessibleTexts", "Picture lines example")},
        {TButtonId::cmdEx3, QT_TRANSLATE_NOOP("AccessibleTexts", "Position lines example")},
    };
    for (const auto& [id, name] : names)
        Host.Button(id)->setAccessibleName(Tr(name));
    Host.Button(TButtonId::cmdExchange)
        ->setToolTip(Tr(QT_TRANSLATE_NOOP("AccessibleTexts", "Swap the two players")));
    // The callback holds the host by reference, so the host must outlive the button's use of it.
    // The slot is copied because the loop variable ends with each pass.
    for (const auto& [slot, id] :
         {std::pair{uint8_t{1}, TButtonId::cmdPlayer1}, {uint8_t{2}, TButtonId::cmdPlayer2}})
        Host.Button(id)->AccessibleText = [&Host, slot](QAccessible::Text T) {
            if (T == QAccessible::Name)
                return PanelName(Host, slot);
            if (T == QAccessible::Description && Host.Game().FGameState == TGameState::gsPlaying)
                return PanelTurn(Host, slot);
            return QString();
        };
    const TButtonId tileSets[4] = {TButtonId::cmdT0, TButtonId::cmdT1, TButtonId::cmdT2,
                                   TButtonId::cmdT3};
    for (uint8_t set = 0; set < 4; ++set) {
        TVelButton* b = Host.Button(tileSets[set]);
        if (!b)
            continue;
        b->setAccessibleName(TileSetName(set));
        b->setToolTip(TileSetName(set));
    }
}

QString CellName(const IAccessibleHost& Host, const TCellPos& Cell) {
    // The position indexes the board directly, so callers must pass a cell that exists.
    const TBoardCell& c = Host.Game().FBoard[Cell.X][Cell.Y][Cell.Q];
    QString picture = Tr(QT_TRANSLATE_NOOP("AccessibleTexts", "blank"));
    // Anything outside 1 to 4 keeps the word "blank". The host then says which tile stands for the
    // picture: set 0, tile 3 reads as "star".
    if (c.Picture >= 1 && c.Picture <= 4) {
        const TPictureTile t = Host.PictureTile(c.Picture);
        if (t.TileSet < 4 && t.TileIndex < 4)
            picture = Tr(PictureNames[t.TileSet][t.TileIndex]);
    }
    const QString owner = c.Owner <= TOwner::owPlayer2 ? Tr(Owners[SlotOf(c.Owner)]) : QString();
    // X = 2, Y = 3, Q = 1 with a star and no owner reads "Block 2, 3, top left: star, empty". The
    // single calls fill the lowest marker left, so X and Y must come first, and the three texts
    // then go in together.
    return Tr(QT_TRANSLATE_NOOP("AccessibleTexts", "Block %1, %2, %3: %4, %5"))
        .arg(Cell.X)
        .arg(Cell.Y)
        .arg(Cell.Q >= 1 && Cell.Q <= 4 ? Tr(Places[Cell.Q - 1]) : QString(), picture, owner);
}

QString PanelName(const IAccessibleHost& Host, uint8_t Slot) {
    // Entries are read at index 1 or 2; this test keeps any other slot from reaching the array.
    if (Slot != 1 && Slot != 2)
        return {};
    const std::string& entry = Host.Game().FPlayerEntry[Slot];
    const QString name = FromWindows1252(EntryDisplayName(entry));
    if (!EntryIsComputer(entry))
        return Tr(QT_TRANSLATE_NOOP("AccessibleTexts", "Player %1: %2, person"))
            .arg(Slot)
            .arg(name);
    const uint8_t level = EntryLevel(entry);
    // Name and level go in with one call. In two calls, a name that contains "%3" would have that
    // part replaced by the level. The level's wording is translated in its own scope, not in the
    // one Tr uses.
    return Tr(QT_TRANSLATE_NOOP("AccessibleTexts", "Player %1: %2, computer, %3"))
        .arg(Slot)
        .arg(name, QCoreApplication::translate(LevelNameScope, LevelWording(level)));
}

QString PanelTurn(const IAccessibleHost& Host, uint8_t Slot) {
    const TCbgGame& game = Host.Game();
    // Without a running game both panels are empty. When the move passes from one player to the
    // other, both texts change, so Update sends an event for each panel.
    if (game.FGameState != TGameState::gsPlaying)
        return {};
    return game.FCurrentPlayer == PlayerOfSlot(Slot)
               ? Tr(QT_TRANSLATE_NOOP("AccessibleTexts", "To move"))
               : Tr(QT_TRANSLATE_NOOP("AccessibleTexts", "Waiting"));
}
