#include "store/Roster.h"

#include "game/PlayerEntry.h"
#include "platform/ReadFile.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// The small letter of a Windows-1252 code; other codes stay as they are.
unsigned char Fold(unsigned char C) {
    if (C >= 'A' && C <= 'Z')
        return C + 32;
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7)
        return C + 32;
    switch (C) {
    case 0x8A: // S caron
    case 0x8C: // OE
    case 0x8E: // Z caron
        return C + 16;
    case 0x9F: // Y diaeresis
        return 0xFF;
    default:
        return C;
    }
}

} // namespace

int TRoster::CompareText(const std::string& A, const std::string& B) {
    const size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        const int a = Fold(static_cast<unsigned char>(A[i]));
        const int b = Fold(static_cast<unsigned char>(B[i]));
        if (a != b)
            return a - b;
    }
    return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

TRoster::TPlace TRoster::Find(const std::string& Text) const {
    const auto it = std::lower_bound(
        FItems.begin(), FItems.end(), Text,
        [](const TItem& I, const std::string& T) { return CompareText(I.Text, T) < 0; });
    return {static_cast<int>(it - FItems.begin()),
            it != FItems.end() && CompareText(it->Text, Text) == 0};
}

int TRoster::IndexOf(const std::string& Text) const {
    const TPlace place = Find(Text);
    return place.Found ? place.Index : -1;
}

int TRoster::Add(const std::string& Text, bool BuiltIn) {
    const TPlace place = Find(Text);
    if (!place.Found)
        FItems.insert(FItems.begin() + place.Index, TItem{Text, BuiltIn});
    return place.Index;
}

void TRoster::Delete(int Index) {
    FItems.erase(FItems.begin() + Index);
}

bool TRoster::LoadFromFile(const std::string& File) {
    FItems.clear();
    FReadProblem.clear();
    struct stat st {};
    if (::stat(QFile::encodeName(QString::fromStdString(File)).constData(), &st) != 0) {
        // Only a file that is not there is a first run; a folder that may
        // not be searched hides a roster that may well exist.
        if (errno != ENOENT)
            FReadProblem = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        FReadProblem = "it is a folder";
        return false;
    }
    QByteArray data;
    try {
        data = ReadRegularFile(QString::fromStdString(File));
    } catch (const EReadFailed& e) {
        FReadProblem = e.what();
        return false;
    }
    std::vector<TItem> items;
    qsizetype start = 0;
    int line = 0;
    // A name longer than the game gives one came from elsewhere; cutting it
    // would make another player of it.
    int tooLong = 0;
    auto flush = [&](qsizetype end) {
        ++line;
        if (end <= start)
            return;
        std::string text(data.constData() + start, size_t(end - start));
        if (tooLong == 0 && EntryDisplayName(text).size() > size_t(MaxNameLength))
            tooLong = line;
        items.push_back({std::move(text), false});
    };
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            flush(i);
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    flush(data.size());
    if (tooLong != 0) {
        FReadProblem = "line " + std::to_string(tooLong) + " holds a name longer than " +
                       std::to_string(MaxNameLength) + " characters";
        return false;
    }
    // Sorted once rather than inserted one by one, which is quadratic; the
    // stable sort keeps the first of equal entries first, as adding them
    // in file order would.
    std::stable_sort(items.begin(), items.end(), [](const TItem& A, const TItem& B) {
        return CompareText(A.Text, B.Text) < 0;
    });
    items.erase(std::unique(items.begin(), items.end(),
                            [](const TItem& A, const TItem& B) {
                                return CompareText(A.Text, B.Text) == 0;
                            }),
                items.end());
    FItems = std::move(items);
    return true;
}

void TRoster::SaveToFile(const std::string& File) const {
    QByteArray text;
    for (const TItem& item : FItems) {
        text.append(item.Text.data(), static_cast<qsizetype>(item.Text.size()));
        text.append("\r\n");
    }
    try {
        SaveFileSafely(QString::fromStdString(File), text);
    } catch (const ESaveFailed& e) {
        throw std::runtime_error(
            QCoreApplication::translate("Roster", "Cannot save the player list to \"%1\": %2")
                .arg(QString::fromStdString(File), QString::fromStdString(e.Reason()))
                .toStdString());
    }
}

TStartingEntries LoadRoster(TRoster& Roster, const std::string& File) {
    Roster.LoadFromFile(File);
    TStartingEntries entries;
    for (int i = 0; i < Roster.Count(); ++i) {
        if (TRoster::CompareText(Roster.Strings(i).substr(0, 9), "Computer*") == 0) {
            Roster.SetBuiltIn(i, true);
            entries.Slot2 = Roster.Strings(i);
            break;
        }
    }
    if (entries.Slot2.empty()) {
        Roster.Add("Computer*2", true);
        entries.Slot2 = "Computer*2";
    }
    Roster.SetBuiltIn(Roster.Add("Human", true), true);
    entries.Slot1 = "Human";
    return entries;
}

void SaveRoster(TRoster& Roster, const std::string& File) {
    // Writing now would put the built-in entries over the players in it.
    if (!Roster.ReadProblem().empty())
        return;
    for (const char* builtIn : {"Computer*2", "Human"}) {
        const int i = Roster.IndexOf(builtIn);
        if (i >= 0)
            Roster.Delete(i);
    }
    Roster.SaveToFile(File);
}
