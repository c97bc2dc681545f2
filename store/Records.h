#pragma once
// TRecords: for every roster name, the games won, drawn, lost and abandoned
// against each opponent. Names are display names (the text before a "*"),
// compared without regard to case as the roster compares them.
//
// The file "records.dat" lies beside the roster, which keeps its own format.
// Windows-1252 text, CR LF line ends: the first line "Cubango records 1",
// then one line per player and opponent,
//     <name> TAB <opponent> TAB <won> TAB <drawn> TAB <lost> TAB <abandoned>
// A file that cannot be read whole is never written back.

#include "game/GameValues.h"

#include <QByteArray>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct TTally {
    uint32_t Won = 0;
    uint32_t Drawn = 0;
    uint32_t Lost = 0;
    uint32_t Abandoned = 0;
    friend bool operator==(const TTally&, const TTally&) = default;
};

// Counts stop at the largest a tally holds rather than start again at 0.
constexpr uint32_t MaxCount = UINT32_MAX;

class TRecords {
public:
    // A game between Name1 (slot 1) and Name2 ended with Winner as the game
    // keeps it (FWinner): wnNone a draw, the winner's slot, or wnAbandoned.
    void GameEnded(const std::string& Name1, const std::string& Name2, TWinner Winner);
    // The last game ended was reopened by undo: its result is taken back from
    // the names it was counted for, whoever sits in the seats now. Nothing
    // when no result of this run is there to take back, or it was an
    // abandoned game.
    void GameReopened();

    TTally Against(const std::string& Name, const std::string& Opponent) const;
    TTally Total(const std::string& Name) const;
    // "12 won, 3 drawn, 20 lost", with ", 2 abandoned" when there are any,
    // in the player's language (UTF-8).
    static std::string Summary(const TTally& Tally);

    // Old's games become New's (added to New's own), as player and as opponent;
    // a result that a reopen would take back goes with them.
    void Rename(const std::string& Old, const std::string& New);
    // Name's own games go; other players keep their games against Name.
    void Remove(const std::string& Name);
    // The games between Name and Opponent go, from both players' rows.
    void RemovePair(const std::string& Name, const std::string& Opponent);
    void Clear() { FRows.clear(); }
    bool Empty() const { return FRows.empty(); }

    struct TRow {
        std::string Name;
        std::string Opponent;
        TTally Tally;
    };
    // Every player and opponent with games, in the file's order.
    std::vector<TRow> Rows() const;

    QByteArray ToText() const;
    // Throws std::runtime_error naming the first fault. Rows that name the
    // same players but for case are one row, their counts summed.
    static TRecords FromText(const QByteArray& Text);

private:
    struct TLess {
        bool operator()(const std::string& A, const std::string& B) const;
    };
    using TOpponents = std::map<std::string, TTally, TLess>;
    void Add(const std::string& Name, const std::string& Opponent, uint32_t TTally::*Field,
             int Delta);
    // Winner's result counted once more (Delta +1) or once less (-1) for both players.
    void Count(const std::string& Name1, const std::string& Name2, TWinner Winner, int Delta);
    std::map<std::string, TOpponents, TLess> FRows;

    struct TCounted {
        std::string Name1;
        std::string Name2;
        TWinner Winner;
    };
    // The result of the last game ended, as it was counted.
    std::optional<TCounted> FLastEnded;
};

// The records' file name, in InstallFolder beside the roster.
constexpr const char* RecordsFileName = "records.dat";

// The records file of one run: loaded at start, saved after every change.
// A missing file is an empty record; an unreadable or corrupt one is kept
// as it is and nothing is saved over it this run.
class TRecordsFile {
public:
    void Load(const std::string& Path);
    // Why the last Load could not use its file, for the caller to tell;
    // empty when it could or there was none.
    const std::string& ReadProblem() const { return FReadProblem; }
    // Throws ESaveFailed.
    void Save() const;
    TRecords Records;

private:
    std::string FPath;
    std::string FReadProblem;
    bool FWritable = false;
};
