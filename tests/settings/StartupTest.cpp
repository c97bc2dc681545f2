/*
 * Runs the steps that settle a start against a throwaway home: finding the program and
 * installation folders, reading and writing the splash setting, checking for the data file and
 * judging the display's colour depth. Tables of cases feed most tests. For the settings, each case
 * builds a new home, writes the settings files, calls the start's functions on that home's context
 * and compares the context and the files left behind. Message boxes go to a recorder, which must
 * exist before the call that may ask, since it also supplies the answer. The executable folder and
 * the current folder belong to the whole process, so both are put back after use.
 */
#include "settings/Startup.h"
#include "app/DisplayCheck.h"
#include "platform/MessageBox.h"
#include "settings/GameContext.h"
#include "tests/support/BoxRecorder.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// A temporary home with an executable folder "bin" in it.
struct TStartupHome : TTempHome {
    // What a start in this home settles.
    TGameContext Context;
    TStartupHome() {
        QDir().mkpath(Path("bin"));
        SetExecutableFolderForTests(Path("bin").toStdString());
    }
    // The executable folder is set outside this object, so it must be reset here. This body runs
    // before the base class's destructor, so the setting is gone before the home is.
    ~TStartupHome() { SetExecutableFolderForTests({}); }
    // The context's folders are compared as exact strings and end in a separator, so "bin" becomes
    // the home's path plus "/bin/".
    std::string Folder(const QString& Sub) const { return Path(Sub).toStdString() + "/"; }
    // "$H" in Text stands for the home's path.
    QByteArray Expand(const char* Text) const {
        // With a home at /tmp/h, "Directory=$H/inst" becomes "Directory=/tmp/h/inst".
        return QByteArray(Text).replace("$H", Path().toUtf8());
    }
    // CBG.conf and Velworks.conf with one expanded key each; nullptr leaves
    // that file out.
    void WriteSettings(const char* CbgConf, const char* VelworksConf) const {
        // nullptr and an empty value are different cases: "DevHome=" still writes its file, with a
        // key that has no value.
        if (CbgConf)
            Write("config/Velworks/CBG.conf", "[General]\n" + Expand(CbgConf) + "\n");
        if (VelworksConf)
            Write("config/Velworks.conf", "[General]\n" + Expand(VelworksConf) + "\n");
    }
};

struct TFolderCase {
    const char* Name;
    const char* CbgConf;      // nullptr: no key
    const char* VelworksConf; // nullptr: no key
    const char* MakeFolder;   // created below the home, or nullptr
    const char* Program;      // expected, below the home
    const char* Install;
};

// A Directory that exists moves only the installation folder, while DevHome moves both folders to
// its CBG subfolder. In the fifth row "gone" is never created, so dev/CBG serves for both; in the
// sixth, inst exists and the program stays in bin.
const TFolderCase FolderCases[] = {
    {"no keys", nullptr, nullptr, nullptr, "bin", "bin"},
    {"Directory without separator", "Directory=$H/inst", nullptr, "inst", "bin", "inst"},
    {"Directory with separator", "Directory=$H/inst/", nullptr, "inst", "bin", "inst"},
    {"DevHome, no Directory", nullptr, "DevHome=$H/dev", "dev/CBG", "dev/CBG", "dev/CBG"},
    {"DevHome, Directory missing", "Directory=$H/gone", "DevHome=$H/dev", "dev/CBG", "dev/CBG",
     "dev/CBG"},
    {"Directory wins over DevHome", "Directory=$H/inst", "DevHome=$H/dev", "inst", "bin", "inst"},
    {"empty DevHome", nullptr, "DevHome=", nullptr, "bin", "bin"},
    {"Directory of another type", "Directory=1, 2", nullptr, nullptr, "bin", "bin"},
};

TEST(LocateFolders, FindsProgramAndInstallationFolders) {
    for (const TFolderCase& c : FolderCases) {
        SCOPED_TRACE(c.Name);
        TStartupHome home;
        home.WriteSettings(c.CbgConf, c.VelworksConf);
        // Whether the folder exists decides the outcome, so it has to be there before
        // LocateFolders runs.
        if (c.MakeFolder)
            QDir().mkpath(home.Path(c.MakeFolder));
        ASSERT_NO_THROW(LocateFolders(home.Context));
        EXPECT_EQ(home.Context.ProgramFolder, home.Folder(c.Program));
        EXPECT_EQ(home.Context.InstallFolder, home.Folder(c.Install));
        // This holds for rows that wrote no CBG.conf too, such as "no keys": the file must be
        // there afterwards.
        EXPECT_TRUE(QFileInfo::exists(home.Path("config/Velworks/CBG.conf")));
        // Bites only in rows without a VelworksConf, where looking for DevHome must not leave a
        // new file behind. Rows that wrote the file pass whatever happens to it.
        EXPECT_FALSE(c.VelworksConf == nullptr &&
                     QFileInfo::exists(home.Path("config/Velworks.conf")));
    }
}

struct TMissingCase {
    const char* Name;
    const char* CbgConf;
    const char* VelworksConf;
    const char* Named; // the folder the message names, below the home
};

// Neither row creates its folder. In the second the message must name dev/CBG, the subfolder that
// was needed, and not the dev folder that the setting holds.
const TMissingCase MissingCases[] = {
    {"Directory missing, no DevHome", "Directory=$H/gone", nullptr, "gone"},
    {"DevHome without CBG", nullptr, "DevHome=$H/dev", "dev/CBG"},
};

TEST(LocateFolders, MissingInstallationFolderIsAnError) {
    for (const TMissingCase& c : MissingCases) {
        SCOPED_TRACE(c.Name);
        TStartupHome home;
        home.WriteSettings(c.CbgConf, c.VelworksConf);
        // Caught by hand because the text is compared as well as the type. If nothing is thrown,
        // the line after the call records the failure.
        try {
            LocateFolders(home.Context);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // Re-installing would not bring back a folder the setting names.
            EXPECT_EQ(std::string(e.what()), "The folder \"" + home.Path(c.Named).toStdString() +
                                                 "\" for the game's files does not exist.");
        }
    }
}

// A folder setting that names no folder is named with its settings file;
// forgetting it lets the start go on as if it had never been set, and
// keeping it ends the start after that one box.
TEST(Startup, ABadFolderSettingCanBeForgottenFromTheMessage) {
    const struct {
        const char* Name;
        const char* CbgConf;
        const char* VelworksConf;
        const char* File; // made below the home, in the folder's place
        const char* Setting;
        const char* SettingsFile;
    } cases[] = {
        {"Directory missing", "Directory=$H/gone", nullptr, nullptr, "Directory",
         "config/Velworks/CBG.conf"},
        {"Directory is a file", "Directory=$H/plain", nullptr, "plain", "Directory",
         "config/Velworks/CBG.conf"},
        {"DevHome without CBG", nullptr, "DevHome=$H/dev", nullptr, "DevHome",
         "config/Velworks.conf"},
    };
    for (const auto& c : cases) {
        // Each case runs once per answer, in a new home each time, because a yes removes the key
        // from the settings file.
        for (const TMessageAnswer answer : {TMessageAnswer::maYes, TMessageAnswer::maNo}) {
            SCOPED_TRACE(std::string(c.Name) +
                         (answer == TMessageAnswer::maYes ? ", yes" : ", no"));
            TStartupHome home;
            home.WriteSettings(c.CbgConf, c.VelworksConf);
            if (c.File)
                home.Write(c.File, "not a folder");
            TBoxRecorder boxes(answer);
            InitialiseStartup(home.Context);
            // Stops the test unless exactly one box came up, as the lines below read the first
            // entry of both lists.
            ASSERT_EQ(boxes.Texts.size(), 1u);
            EXPECT_EQ(boxes.Kinds[0], TMessageKind::mkYesNoWarning);
            const std::string& text = boxes.Texts[0];
            // With a start position of 0, rfind can match only at the very beginning of the text.
            EXPECT_EQ(text.rfind("The folder \"", 0), 0u) << text;
            EXPECT_NE(text.find("\"" + std::string(c.Setting) + "\" in \"" +
                                home.Path(c.SettingsFile).toStdString() + "\""),
                      std::string::npos)
                << text;
            // Read before FinaliseStartup, so that it shows what the answer alone did to the file.
            const bool kept = home.Read(c.SettingsFile).contains(QByteArray(c.Setting) + "=");
            if (answer == TMessageAnswer::maYes) {
                EXPECT_FALSE(home.Context.StartupFailed);
                EXPECT_FALSE(kept);
                EXPECT_EQ(home.Context.InstallFolder, home.Folder("bin"));
            } else {
                EXPECT_TRUE(home.Context.StartupFailed);
                EXPECT_TRUE(kept);
            }
            // Called after a failed start as well; the splash value must reach CBG.conf even when
            // the bad setting was in Velworks.conf.
            FinaliseStartup(home.Context);
            // The setting is written in every case once the settings were read.
            EXPECT_NE(home.Read("config/Velworks/CBG.conf").indexOf("SplashScreen=1"), -1);
        }
    }
}

// Relative settings mean the folder the game was started from, both when
// they are checked and when they are used after the start moves to the
// program folder.
TEST(LocateFolders, RelativeSettingsAreTakenFromTheStartingFolderOnce) {
    const struct {
        const char* Name;
        const char* CbgConf;
        const char* VelworksConf;
        const char* MakeFolder;
        const char* Program;
        const char* Install;
    } cases[] = {
        {"Directory", "Directory=inst", nullptr, "inst", "bin", "inst"},
        {"Directory with dots", "Directory=./x/../inst/", nullptr, "inst", "bin", "inst"},
        {"DevHome", nullptr, "DevHome=dev", "dev/CBG", "dev/CBG", "dev/CBG"},
    };
    const QString started = QDir::currentPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TStartupHome home;
        home.WriteSettings(c.CbgConf, c.VelworksConf);
        QDir().mkpath(home.Path(c.MakeFolder));
        // The path ./x/../inst/ passes through x, so x must exist for the file system to follow it
        // as written.
        QDir().mkpath(home.Path("x"));
        ASSERT_TRUE(QDir::setCurrent(home.Path()));
        ASSERT_NO_THROW(LocateFolders(home.Context));
        // bin has no inst of its own, so an InstallFolder left relative would now point to
        // bin/inst and fail the isDir check below.
        QDir::setCurrent(home.Path("bin"));
        // InstallFolder may keep its dots, so it is cleaned before comparing. cleanPath also drops
        // the final separator, which is why one is added back.
        EXPECT_EQ(QDir::cleanPath(QString::fromStdString(home.Context.InstallFolder)) + "/",
                  QString::fromStdString(home.Folder(c.Install)));
        EXPECT_EQ(home.Context.ProgramFolder, home.Folder(c.Program));
        EXPECT_TRUE(QFileInfo(QString::fromStdString(home.Context.InstallFolder)).isDir());
        // Leaves the home before it is destroyed at the end of this round.
        QDir::setCurrent(started);
    }
}

struct TSplashCase {
    const char* Stored; // nullptr: no value
    bool Read;
};

const TSplashCase SplashCases[] = {
    {nullptr, true},
    {"SplashScreen=0", false},
    {"SplashScreen=1", true},
    {"SplashScreen=true", true}, // another type keeps the default
};

TEST(SplashSetting, ReadsTheStoredIntegerAndWritesItBack) {
    for (const TSplashCase& c : SplashCases) {
        SCOPED_TRACE(c.Stored ? c.Stored : "none");
        TStartupHome home;
        if (c.Stored)
            home.Write("config/Velworks/CBG.conf", QByteArray("[General]\n") + c.Stored + "\n");
        // Starts from the opposite of the expected value, so a read that leaves the field alone
        // fails. With nothing stored it starts false and must become true.
        home.Context.ShowSplashScreen = !c.Read;
        ReadSplashSetting(home.Context);
        EXPECT_EQ(home.Context.ShowSplashScreen, c.Read);
        home.Context.ShowSplashScreen = false;
        WriteSplashSetting(home.Context);
        EXPECT_NE(home.Read("config/Velworks/CBG.conf").indexOf("SplashScreen=0"), -1);
    }
}

TEST(CheckDataFiles, NamesTheMissingFileWithoutItsFolder) {
    TStartupHome home;
    // Set by hand, since LocateFolders is not called here.
    home.Context.ProgramFolder = home.Folder("bin");
    {
        // The inner block ends this recorder before the second one is made, which then starts with
        // no boxes.
        TBoxRecorder boxes;
        EXPECT_FALSE(CheckDataFiles(home.Context));
        ASSERT_EQ(boxes.Texts.size(), 1u);
        EXPECT_EQ(boxes.Kinds[0], TMessageKind::mkError);
        EXPECT_EQ(boxes.Texts[0], "Sorry! Cubango cannot find the needed file \"cbg.rk8\".");
    }
    // One byte is enough for the check to pass: the file has to be there, but its content is not
    // judged.
    home.Write("bin/cbg.rk8", "x");
    TBoxRecorder boxes;
    EXPECT_TRUE(CheckDataFiles(home.Context));
    EXPECT_TRUE(boxes.Texts.empty());
}

struct TDisplayCase {
    int Bits;
    TMessageAnswer Answer;
    bool GoesOn;
    size_t Boxes;
};

// Four bits give 16 colours, where the answer decides; one bit is refused after a single box. From
// 8 bits up no box appears, so the answer in those rows is never used.
const TDisplayCase DisplayCases[] = {
    {1, TMessageAnswer::maOK, false, 1}, {4, TMessageAnswer::maYes, true, 1},
    {4, TMessageAnswer::maNo, false, 1}, {8, TMessageAnswer::maOK, true, 0},
    {24, TMessageAnswer::maOK, true, 0}, {32, TMessageAnswer::maOK, true, 0},
};

TEST(DisplayCheck, RefusesMonochromeAndAsksOnSixteenColours) {
    for (const TDisplayCase& c : DisplayCases) {
        SCOPED_TRACE(c.Bits);
        TBoxRecorder boxes(c.Answer);
        EXPECT_EQ(DisplayIsUsable(c.Bits), c.GoesOn);
        EXPECT_EQ(boxes.Texts.size(), c.Boxes);
        // A wrong box count above does not stop the test, so the list is checked before its first
        // entry is read.
        if (c.Bits == 1 && !boxes.Texts.empty()) {
            EXPECT_EQ(boxes.Texts[0], "This program cannot be played on a monochrome display.");
        }
        if (c.Bits == 4 && !boxes.Texts.empty()) {
            EXPECT_EQ(boxes.Kinds[0], TMessageKind::mkYesNoWarning);
        }
    }
}

} // namespace
