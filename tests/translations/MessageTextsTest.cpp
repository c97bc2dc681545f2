// The start's question about a folder setting and the reports of a failed
// save, under German: each is in the player's language throughout, its
// reason from the system included, and none sends a player to re-install
// for a folder of their own.

#include "platform/SafeSave.h"
#include "platform/SafeSaveCalls.h"
#include "settings/GameContext.h"
#include "settings/Language.h"
#include "settings/Startup.h"
#include "store/Roster.h"
#include "tests/support/BoxRecorder.h"
#include "tests/support/TempHome.h"
#include "tests/translations/Catalogues.h"

#include <QDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// Runs the save and returns the text of its exception. A save that succeeds gives "(saved)", which
// shows up as a mismatch in the comparison instead of passing unnoticed.
std::string Failure(const std::function<void()>& Save) {
    try {
        Save();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(saved)";
}

// Fails as the system's write does on a full disk: -1 with the reason in errno, from which the
// expected message takes its last part.
ssize_t FullDiskWrite(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

TEST(MessageTexts, TheFolderQuestionIsInThePlayersLanguage) {
    const TLanguage language(QLocale("de_DE"), BuiltCatalogueFolder());
    TTempHome home;
    QDir().mkpath(home.Path("bin"));
    SetExecutableFolderForTests(home.Path("bin").toStdString());
    home.Write("config/Velworks/CBG.conf",
               "[General]\nDirectory=" + home.Path("gone").toUtf8() + "\n");
    // In place before the startup runs, so the question is recorded and answered with No instead
    // of waiting for a person.
    TBoxRecorder boxes(TMessageAnswer::maNo);
    TGameContext context;
    InitialiseStartup(context);
    // Cleared before the ASSERT, which can leave the test early and would otherwise keep this
    // test's folder set for later ones.
    SetExecutableFolderForTests({});
    ASSERT_EQ(boxes.Texts.size(), 1u);
    EXPECT_EQ(boxes.Texts[0],
              "Der Ordner „" + home.Path("gone").toStdString() +
                  "“ für die Dateien des Spiels existiert nicht.\n\nDer Ordner ist durch die "
                  "Einstellung „Directory“ in „" +
                  home.Path("config/Velworks/CBG.conf").toStdString() +
                  "“ festgelegt. Diese Einstellung vergessen und mit dem üblichen Ordner starten?");
}

TEST(MessageTexts, ASaveThatFailsIsToldInThePlayersLanguage) {
    const TLanguage language(QLocale("de_DE"), BuiltCatalogueFolder());
    TTempHome home;
    QDir().mkpath(home.Path("folder"));
    const QString folder = home.Path("folder");
    const QString file = home.Path("players.dat");
    // Still with the real system calls: the target is an existing folder, and that alone makes the
    // save fail.
    EXPECT_EQ(Failure([&] { SaveFileSafely(folder, "x"); }),
              "„" + folder.toStdString() +
                  "“ kann nicht gespeichert werden: es ist ein Ordner, keine gewöhnliche Datei");
    SaveCalls().Write = FullDiskWrite;
    EXPECT_EQ(Failure([&] { SaveFileSafely(file, "x"); }),
              "„" + file.toStdString() +
                  "“ kann nicht gespeichert werden: Auf dem Datenträger ist kein Platz mehr frei");
    TRoster roster;
    roster.Add("Ann");
    // The roster names the player list in its own sentence but ends with the same system reason as
    // the plain save.
    EXPECT_EQ(Failure([&] { roster.SaveToFile(file.toStdString()); }),
              "Die Spielerliste kann nicht in „" + file.toStdString() +
                  "“ gespeichert werden: Auf dem Datenträger ist kein Platz mehr frei");
    // The replaced call is global and would fail later saves too. The checks above use EXPECT, so
    // a mismatch does not skip this line.
    SaveCalls() = SystemSaveCalls();
}

} // namespace
