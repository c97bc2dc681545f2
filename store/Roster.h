#pragma once
// The roster of named players: entry texts in Windows-1252 ("Human",
// "Computer*2"), kept sorted without regard to case. An entry equal to one
// already present, ignoring case, is not added. Each entry carries a
// built-in mark; the Players dialog neither renames nor deletes built-in
// entries. Entry texts are parsed by game/PlayerEntry.h.

#include <string>
#include <vector>

// The longest name a player may have, in characters: the saved game, which
// holds both seats' names, stays well within its size limit.
constexpr int MaxNameLength = 200;

class TRoster {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& Strings(int Index) const { return FItems.at(Index).Text; }
    bool IsBuiltIn(int Index) const { return FItems.at(Index).BuiltIn; }
    void SetBuiltIn(int Index, bool BuiltIn) { FItems.at(Index).BuiltIn = BuiltIn; }

    // The index of Text, compared without regard to case; -1 when absent.
    int IndexOf(const std::string& Text) const;
    // Inserts Text at its sorted place and returns that index; for a text
    // already present (ignoring case) nothing changes and the index of the
    // present one is returned.
    int Add(const std::string& Text, bool BuiltIn = false);
    void Delete(int Index);
    void Clear() { FItems.clear(); }

    // Replaces the entries by the lines of File (CR LF, LF or CR line ends;
    // empty lines skipped, the first of entries equal but for case kept),
    // none built in, in n log n. A missing or unreadable file leaves the
    // roster empty and returns false. Anything but a missing file that is not
    // read to its end (no permission, a folder, a device, a read error), and
    // a name longer than MaxNameLength, also sets ReadProblem.
    bool LoadFromFile(const std::string& File);
    // Why the last LoadFromFile did not read its file completely; empty when
    // it did or the file did not exist. Such a roster must not be written
    // back over the file it came from.
    const std::string& ReadProblem() const { return FReadProblem; }
    // Writes one entry per line, CR LF ends, in sorted order, replacing File
    // only once the whole text is on disk: a failure leaves the previous
    // file as it was. Throws std::runtime_error naming File on failure.
    void SaveToFile(const std::string& File) const;

    // The order of the roster: Windows-1252 letters compared by their small
    // form. Negative, 0 or positive like strcmp.
    static int CompareText(const std::string& A, const std::string& B);

private:
    struct TItem {
        std::string Text;
        bool BuiltIn = false;
    };
    // Where Text is in the roster's order, or would go, and whether an
    // entry equal to it (ignoring case) is there.
    struct TPlace {
        int Index;
        bool Found;
    };
    TPlace Find(const std::string& Text) const;
    std::vector<TItem> FItems;
    std::string FReadProblem;
};

// The roster's file name, in InstallFolder.
constexpr const char* RosterFileName = "players.dat";

// Fills Roster at start-up and returns the entries for slots 1 and 2: the
// first entry starting with "Computer*" (ignoring case) becomes the built-in
// computer, or "Computer*2" is added; "Human" is added as built-in. A file
// that was there but could not be read completely leaves the built-in
// entries alone, and Roster.ReadProblem() says why, for the caller to tell.
struct TStartingEntries {
    std::string Slot1;
    std::string Slot2;
};
TStartingEntries LoadRoster(TRoster& Roster, const std::string& File);
// At exit: drops the entries "Computer*2" and "Human" (ignoring case), then
// saves the rest, unless the roster's file was not read completely: that
// file is left as it is. Throws like TRoster::SaveToFile.
void SaveRoster(TRoster& Roster, const std::string& File);
