// Where the roster goes when the program folder is read-only for the
// player: the user's own data folder, registered as the "Directory"
// setting; a writable program folder keeps it as before.

#include "settings/UserDataFolder.h"
#include "platform/Registry.h"
#include "settings/GameContext.h"
#include "settings/Startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

// A fresh home: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a
// temporary folder and are put back afterwards. XDG_DATA_HOME is left unset
// unless given.
class TUserHome {
public:
    explicit TUserHome(std::optional<QString> DataHome = Sub("data")) {
        for (TSaved& s : FSaved) {
            s.Had = qEnvironmentVariableIsSet(s.Name);
            s.Value = qgetenv(s.Name);
        }
        qputenv("HOME", Path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        if (DataHome)
            qputenv("XDG_DATA_HOME", Expand(*DataHome).toUtf8());
        else
            qunsetenv("XDG_DATA_HOME");
        QDir().mkpath(Path("bin"));
        SetExecutableFolderForTests(Path("bin").toStdString());
    }
    ~TUserHome() {
        SetExecutableFolderForTests({});
        for (const TSaved& s : FSaved) {
            if (s.Had)
                qputenv(s.Name, s.Value);
            else
                qunsetenv(s.Name);
        }
    }
    // "$H/" at the start of Text stands for the home.
    static QString Sub(const char* Text) { return QString("$H/") + Text; }
    QString Expand(const QString& Text) const {
        return Text.startsWith("$H/") ? Path(Text.mid(3)) : Text;
    }
    QString Path(const QString& Sub = {}) const {
        return Sub.isEmpty() ? FDir.path() : FDir.path() + "/" + Sub;
    }
    // Left so: an empty folder is removed all the same.
    void MakeReadOnly(const QString& Sub) const {
        QFile::setPermissions(Path(Sub), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    std::string Folder(const QString& Sub) const { return Path(Sub).toStdString() + "/"; }
    QByteArray Settings() const {
        QFile f(Path("config/Velworks/CBG.conf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    struct TSaved {
        const char* Name;
        bool Had = false;
        QByteArray Value;
    };
    QTemporaryDir FDir;
    TSaved FSaved[3] = {
        {"HOME", false, {}}, {"XDG_CONFIG_HOME", false, {}}, {"XDG_DATA_HOME", false, {}}};
};

struct TDataHomeCase {
    const char* Name;
    std::optional<QString> DataHome;
    const char* Expected; // below the home
};

TEST(UserDataFolder, FollowsXdgDataHome) {
    const TDataHomeCase cases[] = {
        {"unset", std::nullopt, ".local/share/Velworks/CBG"},
        {"empty", QString(), ".local/share/Velworks/CBG"},
        {"absolute", TUserHome::Sub("data"), "data/Velworks/CBG"},
        {"absolute with separator", TUserHome::Sub("data/"), "data/Velworks/CBG"},
        // Relative values do not count: the folder must not depend on where
        // the game was started from.
        {"relative", QString("data"), ".local/share/Velworks/CBG"},
    };
    for (const TDataHomeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TUserHome home(c.DataHome);
        EXPECT_EQ(UserDataFolder(), home.Folder(c.Expected));
        EXPECT_FALSE(QDir(home.Path(c.Expected)).exists()) << "looking made the folder";
    }
}

TEST(UserDataFolder, WritableFolders) {
    TUserHome home;
    QFile(home.Path("file")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(FolderIsWritable(home.Folder("bin")));
    EXPECT_FALSE(FolderIsWritable(home.Folder("gone")));
    EXPECT_FALSE(FolderIsWritable(home.Path("file").toStdString()));
    EXPECT_FALSE(FolderIsWritable(""));
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    home.MakeReadOnly("bin");
    EXPECT_FALSE(FolderIsWritable(home.Folder("bin")));
}

TEST(InstallFolderWithoutSetting, WritableProgramFolderStaysTheInstallationFolder) {
    TUserHome home;
    TRegistry reg;
    EXPECT_EQ(InstallFolderWithoutSetting(home.Folder("bin"), true, reg), home.Folder("bin"));
    EXPECT_FALSE(QDir(home.Path("data")).exists());
    EXPECT_FALSE(home.Settings().contains("Directory"));
}

TEST(InstallFolderWithoutSetting, ReadOnlyProgramFolderGivesTheUserFolderAndRegistersIt) {
    TUserHome home;
    TRegistry reg;
    const std::string user = home.Folder("data/Velworks/CBG");
    EXPECT_EQ(InstallFolderWithoutSetting(home.Folder("bin"), false, reg), user);
    EXPECT_TRUE(QDir(home.Path("data/Velworks/CBG")).exists());
    std::string directory;
    ASSERT_TRUE(reg.OpenKey("Software\\Velworks\\CBG", false));
    EXPECT_TRUE(reg.ReadString("Directory", directory));
    reg.CloseKey();
    EXPECT_EQ(directory, user);

    // A folder already there, with a roster in it, is taken as it is.
    QFile roster(home.Path("data/Velworks/CBG/players.dat"));
    ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
    roster.write("Zoe\r\n");
    roster.close();
    EXPECT_EQ(InstallFolderWithoutSetting(home.Folder("bin"), false, reg), user);
    EXPECT_EQ(QFile(home.Path("data/Velworks/CBG/players.dat")).size(), 5);
}

TEST(InstallFolderWithoutSetting, UserFolderThatCannotBeMadeIsNotRegistered) {
    // A file where the data home should be: the folder cannot be made.
    TUserHome home(TUserHome::Sub("file"));
    QFile(home.Path("file")).open(QIODevice::WriteOnly);
    TRegistry reg;
    EXPECT_EQ(InstallFolderWithoutSetting(home.Folder("bin"), false, reg),
              home.Folder("file/Velworks/CBG"));
    EXPECT_FALSE(home.Settings().contains("Directory"));
}

// The whole start-up search, as the game runs it.
TEST(LocateFolders, WritableProgramFolderWithoutSettingKeepsTheRosterThere) {
    TGameContext context;
    TUserHome home;
    ASSERT_NO_THROW(LocateFolders(context));
    EXPECT_EQ(context.ProgramFolder, home.Folder("bin"));
    EXPECT_EQ(context.InstallFolder, home.Folder("bin"));
    EXPECT_FALSE(QDir(home.Path("data")).exists());
    EXPECT_FALSE(home.Settings().contains("Directory"));
}

TEST(LocateFolders, ReadOnlyProgramFolderUsesTheUserFolderFromThenOn) {
    TGameContext context;
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TUserHome home;
    home.MakeReadOnly("bin");
    ASSERT_NO_THROW(LocateFolders(context));
    EXPECT_EQ(context.ProgramFolder, home.Folder("bin"));
    EXPECT_EQ(context.InstallFolder, home.Folder("data/Velworks/CBG"));
    EXPECT_TRUE(home.Settings().contains("Directory")) << home.Settings().constData();

    // The next run reads the setting like any installer's.
    context.InstallFolder.clear();
    ASSERT_NO_THROW(LocateFolders(context));
    EXPECT_EQ(context.InstallFolder, home.Folder("data/Velworks/CBG"));
}

// The folder the game registered is made again when a player deleted it;
// any other missing "Directory" still stops the start.
TEST(LocateFolders, DeletedUserFolderComesBackButNoOtherMissingFolder) {
    TGameContext context;
    struct TCase {
        const char* Directory;
        bool Starts;
    };
    for (const TCase& c : {TCase{"data/Velworks/CBG/", true}, TCase{"data/Velworks/CBG", true},
                           TCase{"data/Velworks/Other/", false}}) {
        SCOPED_TRACE(c.Directory);
        TUserHome home;
        QDir().mkpath(home.Path("config/Velworks"));
        QFile f(home.Path("config/Velworks/CBG.conf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[General]\nDirectory=" + home.Path(c.Directory) + "\n").toUtf8());
        f.close();
        if (c.Starts) {
            ASSERT_NO_THROW(LocateFolders(context));
            EXPECT_EQ(context.InstallFolder, home.Folder("data/Velworks/CBG"));
            EXPECT_TRUE(QDir(home.Path("data/Velworks/CBG")).exists());
        } else {
            EXPECT_THROW(LocateFolders(context), std::runtime_error);
            EXPECT_FALSE(QDir(home.Path("data/Velworks/Other")).exists());
        }
    }
}

TEST(LocateFolders, DevHomeStillWinsOverTheUserFolder) {
    TGameContext context;
    TUserHome home;
    QDir().mkpath(home.Path("dev/CBG"));
    QDir().mkpath(home.Path("config"));
    QFile f(home.Path("config/Velworks.conf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("[General]\nDevHome=" + home.Path("dev") + "\n").toUtf8());
    f.close();
    if (geteuid() != 0)
        home.MakeReadOnly("bin");
    ASSERT_NO_THROW(LocateFolders(context));
    EXPECT_EQ(context.ProgramFolder, home.Folder("dev/CBG"));
    EXPECT_EQ(context.InstallFolder, home.Folder("dev/CBG"));
    EXPECT_FALSE(QDir(home.Path("data")).exists());
}

} // namespace
