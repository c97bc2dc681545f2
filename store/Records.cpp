/*
 * Keeps the results between players as a map from player to opponent to tally, and reads and
 * writes them as text. Each game is entered twice, once from either side, so the two rows mirror
 * each other until one is removed. Names pass through StoredName and are compared by
 * TRoster::CompareText, so case and tabs do not split a player in two. The last result is
 * remembered so that one reopen can take it back. TRecordsFile must Load before it can Save, and
 * its Save writes only if that Load found a usable file or none.
 */
#include "store/Records.h"

#include "game/CellTypes.h"
#include "game/GameValues.h"
#include "platform/ReadFile.h"
#include "platform/SafeSave.h"
#include "store/Roster.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <stdexcept>

namespace {

// Written by ToText and demanded exactly by FromText: with another text here, files already saved
// would be refused.
const char* const Header = "Cubango records 1";

// Compares before adding, since A + B itself could wrap. With A one below MaxCount and B = 3, A is
// above MaxCount - 3 and the result is MaxCount.
uint32_t Sum(uint32_t A, uint32_t B) {
    return A > MaxCount - B ? MaxCount : A + B;
}

// Only the sign of Delta counts; the step is one. A result taken back after its row was removed
// finds 0 and stays there instead of wrapping to MaxCount.
uint32_t Adjusted(uint32_t Value, int Delta) {
    if (Delta < 0)
        return Value > 0 ? Value - 1 : 0;
    return Sum(Value, 1);
}

// Digits only; a count beyond what a tally holds is read as the most it holds.
uint32_t ParseCount(const QByteArray& Field, int Line) {
    if (Field.isEmpty() ||
        !std::all_of(Field.begin(), Field.end(), [](char C) { return C >= '0' && C <= '9'; }))
        throw std::runtime_error("line " + std::to_string(Line) + ": '" + Field.toStdString() +
                                 "' is not a count");
    // With digits only, the conversion can fail just by exceeding 64 bits. Such a number reads as
    // MaxCount, and so does 4294967296, which converts but is one too many for a tally.
    bool Ok = false;
    const qulonglong Value = Field.toULongLong(&Ok);
    return Ok && Value <= MaxCount ? uint32_t(Value) : MaxCount;
}

void Merge(TTally& Into, const TTally& From) {
    Into.Won = Sum(Into.Won, From.Won);
    Into.Drawn = Sum(Into.Drawn, From.Drawn);
    Into.Lost = Sum(Into.Lost, From.Lost);
    Into.Abandoned = Sum(Into.Abandoned, From.Abandoned);
}

// A name as the records keep it: a tab would split the file's line, and a
// hand-edited roster may hold one. Every look-up goes through it too.
std::string StoredName(std::string Name) {
    std::replace(Name.begin(), Name.end(), '\t', ' ');
    return Name;
}

} // namespace

// Names that differ only in case are one key, and the map keeps the spelling it was given first.
bool TRecords::TLess::operator()(const std::string& A, const std::string& B) const {
    return TRoster::CompareText(A, B) < 0;
}

void TRecords::Add(const std::string& AnyName, const std::string& AnyOpponent,
                   uint32_t TTally::*Field, int Delta) {
    const std::string Name = StoredName(AnyName);
    const std::string Opponent = StoredName(AnyOpponent);
    // Creates the row and the tally where they are missing, even when counting down; the clean-up
    // below removes them again if they stay at zero.
    TTally& T = FRows[Name][Opponent];
    T.*Field = Adjusted(T.*Field, Delta);
    // No all-zero tally and no empty row may stay behind, or Empty, Rows and the saved file would
    // show players without games. T refers into the erased entry and must not be used after this.
    if (T == TTally{}) {
        FRows[Name].erase(Opponent);
        if (FRows[Name].empty())
            FRows.erase(Name);
    }
}

// Enters one result from both sides: a win for slot 1 is Won in Name1's row and Lost in Name2's.
// The same call with Delta -1 undoes it exactly, short of the limits at 0 and MaxCount.
void TRecords::Count(const std::string& Name1, const std::string& Name2, TWinner Winner,
                     int Delta) {
    switch (Winner) {
    case TWinner::wnNone:
        Add(Name1, Name2, &TTally::Drawn, Delta);
        Add(Name2, Name1, &TTally::Drawn, Delta);
        break;
    case TWinner::wnPlayer1:
        Add(Name1, Name2, &TTally::Won, Delta);
        Add(Name2, Name1, &TTally::Lost, Delta);
        break;
    case TWinner::wnPlayer2:
        Add(Name2, Name1, &TTally::Won, Delta);
        Add(Name1, Name2, &TTally::Lost, Delta);
        break;
    // Takes wnAbandoned and every value not named above.
    default:
        Add(Name1, Name2, &TTally::Abandoned, Delta);
        Add(Name2, Name1, &TTally::Abandoned, Delta);
        break;
    }
}

void TRecords::GameEnded(const std::string& Name1, const std::string& Name2, TWinner Winner) {
    Count(Name1, Name2, Winner, +1);
    // Replaces the result before it, so only the latest game can be taken back.
    FLastEnded = TCounted{Name1, Name2, Winner};
}

void TRecords::GameReopened() {
    if (!FLastEnded)
        return;
    // Copied out and cleared before counting, so a second call finds nothing and cannot take the
    // same result back twice.
    const TCounted Last = std::move(*FLastEnded);
    FLastEnded.reset();
    // An abandoned game is never reopened.
    if (Last.Winner != TWinner::wnAbandoned)
        Count(Last.Name1, Last.Name2, Last.Winner, -1);
}

TTally TRecords::Against(const std::string& Name, const std::string& Opponent) const {
    const auto Row = FRows.find(StoredName(Name));
    if (Row == FRows.end())
        return {};
    const auto It = Row->second.find(StoredName(Opponent));
    return It == Row->second.end() ? TTally{} : It->second;
}

TTally TRecords::Total(const std::string& Name) const {
    // Hides the function Sum in here; the adding, with its upper limit, is done by Merge.
    TTally Sum;
    const auto Row = FRows.find(StoredName(Name));
    if (Row == FRows.end())
        return Sum;
    for (const auto& [Opponent, T] : Row->second)
        Merge(Sum, T);
    return Sum;
}

std::string TRecords::Summary(const TTally& T) {
    // Abandoned games are named only where there are some.
    QString S =
        (T.Abandoned > 0
             ? QCoreApplication::translate("Records", "%1 won, %2 drawn, %3 lost, %4 abandoned")
             : QCoreApplication::translate("Records", "%1 won, %2 drawn, %3 lost"))
            .arg(T.Won)
            .arg(T.Drawn)
            .arg(T.Lost);
    // The shorter text has no %4, and QString::arg warns when there is no marker left to fill.
    if (T.Abandoned > 0)
        S = S.arg(T.Abandoned);
    return S.toStdString();
}

void TRecords::Rename(const std::string& AnyOld, const std::string& AnyNew) {
    const std::string Old = StoredName(AnyOld);
    const std::string New = StoredName(AnyNew);
    // An exact comparison, so a change of case alone still goes through.
    if (Old == New)
        return;
    // Built beside FRows because map keys cannot be changed in place and New may have games
    // already. If Old has won 3 against Bob and New 2, New ends with 5, and Bob's two losing
    // tallies become one of 5.
    std::map<std::string, TOpponents, TLess> Next;
    for (const auto& [Name, Opponents] : FRows) {
        const std::string& N = TRoster::CompareText(Name, Old) == 0 ? New : Name;
        for (const auto& [Opponent, T] : Opponents) {
            const std::string& O = TRoster::CompareText(Opponent, Old) == 0 ? New : Opponent;
            // A key equal but for case keeps its first spelling in a map: drop it first.
            auto& Row = Next[N];
            // Old's and New's games meet here. A plain emplace would leave the tally already there
            // and lose T.
            if (auto It = Row.find(O); It != Row.end()) {
                TTally Sum = It->second;
                Merge(Sum, T);
                Row.erase(It);
                Row.emplace(O, Sum);
            } else {
                Row.emplace(O, T);
            }
        }
    }
    // The new spelling as the key, also where only the case changed.
    if (auto It = Next.find(New); It != Next.end() && It->first != New) {
        TOpponents Row = std::move(It->second);
        Next.erase(It);
        Next.emplace(New, std::move(Row));
    }
    FRows = std::move(Next);
    // These names are kept as GameEnded got them, so they need StoredName before the comparison.
    // Without this step a reopen would count down under the old name and leave the result in New's
    // row.
    if (FLastEnded)
        for (std::string* Name : {&FLastEnded->Name1, &FLastEnded->Name2})
            if (TRoster::CompareText(StoredName(*Name), Old) == 0)
                *Name = New;
}

// FLastEnded is left alone: a later reopen still takes the result from the opponent's row, while
// Name's side stays at 0.
void TRecords::Remove(const std::string& Name) {
    FRows.erase(StoredName(Name));
}

void TRecords::RemovePair(const std::string& Name, const std::string& Opponent) {
    // Both directions, since each game stands in two rows. A row left empty goes too, as in Add.
    for (const auto& [A, B] : {std::pair(Name, Opponent), std::pair(Opponent, Name)}) {
        const auto Row = FRows.find(StoredName(A));
        if (Row == FRows.end())
            continue;
        Row->second.erase(StoredName(B));
        if (Row->second.empty())
            FRows.erase(Row);
    }
}

// Sorted by player, then opponent, without regard to case; ToText walks the maps in the same
// order.
std::vector<TRecords::TRow> TRecords::Rows() const {
    std::vector<TRow> Out;
    for (const auto& [Name, Opponents] : FRows)
        for (const auto& [Opponent, T] : Opponents)
            Out.push_back({Name, Opponent, T});
    return Out;
}

QByteArray TRecords::ToText() const {
    QByteArray Text(Header);
    Text.append("\r\n");
    for (const auto& [Name, Opponents] : FRows)
        for (const auto& [Opponent, T] : Opponents) {
            Text.append(Name.data(), qsizetype(Name.size()));
            Text.append('\t');
            Text.append(Opponent.data(), qsizetype(Opponent.size()));
            for (uint32_t N : {T.Won, T.Drawn, T.Lost, T.Abandoned})
                Text.append('\t').append(QByteArray::number(N));
            Text.append("\r\n");
        }
    return Text;
}

TRecords TRecords::FromText(const QByteArray& Text) {
    QByteArray Unified = Text;
    Unified.replace("\r\n", "\n");
    QList<QByteArray> Lines = Unified.split('\n');
    // The last line end leaves one empty piece, which is dropped. A blank line anywhere else stays
    // and fails the test for six fields; an empty text ends with no lines and fails the header
    // test.
    if (!Lines.isEmpty() && Lines.back().isEmpty())
        Lines.removeLast();
    if (Lines.isEmpty() || Lines[0] != Header)
        throw std::runtime_error("it does not start with \"" + std::string(Header) + "\"");
    TRecords R;
    for (int I = 1; I < Lines.size(); ++I) {
        const QList<QByteArray> F = Lines[I].split('\t');
        if (F.size() != 6 || F[0].isEmpty() || F[1].isEmpty())
            throw std::runtime_error("line " + std::to_string(I + 1) +
                                     " is not name, opponent and four counts");
        // The first spelling of a name stays its key, as the look-ups find it.
        Merge(R.FRows[F[0].toStdString()][F[1].toStdString()],
              TTally{ParseCount(F[2], I + 1), ParseCount(F[3], I + 1), ParseCount(F[4], I + 1),
                     ParseCount(F[5], I + 1)});
    }
    return R;
}

namespace {
// Far above the rows of any real group of players (a row is at most two
// names of 200 characters and four counts); a larger file is not records,
// and reading it whole would hold up the start and take its size in memory.
constexpr qint64 MaxRecordsBytes = 4 << 20;
} // namespace

void TRecordsFile::Load(const std::string& Path) {
    FPath = Path;
    // Stays false until the file proves missing or readable, so a failed Load leaves empty Records
    // that Save will not write over the file.
    FWritable = false;
    FReadProblem.clear();
    Records = TRecords{};
    const QFileInfo Info(QString::fromStdString(Path));
    // QFileInfo::exists follows links and is false for a link whose target is gone. Such a link
    // goes on to the read instead of passing for a missing file.
    if (!Info.exists() && !Info.isSymLink()) {
        FWritable = true;
        return;
    }
    try {
        // Assigned only once the whole text has parsed; if reading or parsing throws, Records
        // stays empty rather than half filled.
        Records = TRecords::FromText(ReadRegularFile(
            Info.filePath(), TReadLimit{MaxRecordsBytes, "it is larger than the 4 MiB the records "
                                                         "of any players take"}));
        FWritable = true;
    } catch (const std::exception& E) {
        FReadProblem = E.what();
    }
}

// Returns silently when there is nothing it may write, including before the first Load; the caller
// learns the reason from ReadProblem.
void TRecordsFile::Save() const {
    if (!FWritable || FPath.empty())
        return;
    SaveFileSafely(QString::fromStdString(FPath), Records.ToText());
}
