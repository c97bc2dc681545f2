#include "platform/Registry.h"
#include "platform/TerminationSignals.h"
#include "tests/support/ScratchNodes.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QLockFile>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>

#include <gtest/gtest.h>

namespace {

const char* const CbgKey = "Software\\Velworks\\CBG";
const char* const DevKey = "Software\\Velworks";

TEST(Registry, KeysMapOntoOneFileEach) {
    TTempHome home;
    EXPECT_EQ(TRegistry::FileForKey(CbgKey), home.Path("config/Velworks/CBG.conf").toStdString());
    EXPECT_EQ(TRegistry::FileForKey(DevKey), home.Path("config/Velworks.conf").toStdString());
    EXPECT_EQ(TRegistry::FileForKey("Software"), "");
    EXPECT_EQ(TRegistry::FileForKey("Hardware\\Velworks\\CBG"), "");
}

TEST(Registry, OpeningWithoutCreatingNeedsTheFile) {
    TTempHome home;
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(DevKey, false));
    EXPECT_FALSE(reg.KeyIsOpen());
    EXPECT_FALSE(QFileInfo::exists(home.Path("config/Velworks.conf")));

    EXPECT_TRUE(reg.OpenKey(CbgKey, true));
    EXPECT_TRUE(QFileInfo::exists(home.Path("config/Velworks/CBG.conf")));
    reg.CloseKey();
    EXPECT_TRUE(reg.OpenKey(CbgKey, false));
}

// A settings file that is a FIFO would block the start; a device or a link
// to one would be replaced by the first save. Such a key does not open and
// the node stays as it was.
TEST(Registry, AKeyWhoseFileIsNotAFileDoesNotOpen) {
    using namespace ScratchNodes;
    const struct {
        const char* Name;
        std::function<bool(const QString&, const TTempHome&)> Make;
    } cases[] = {
        {"FIFO", [](const QString& f, const TTempHome&) { return MakeFifo(f); }},
        {"folder", [](const QString& f, const TTempHome&) { return QDir().mkpath(f); }},
        {"link to a device",
         [](const QString& f, const TTempHome& h) {
             return MakeCharDevice(h.Path("null"), MemoryMajor, NullMinor) &&
                    QFile::link(h.Path("null"), f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempHome home;
        QDir().mkpath(home.Path("config/Velworks"));
        const QString file = home.Path("config/Velworks/CBG.conf");
        if (!c.Make(file, home)) {
            std::printf("[ SKIPPED  ] %s cannot be made here\n", c.Name);
            continue;
        }
        const TNode before = NodeAt(file);
        TRegistry reg;
        EXPECT_FALSE(reg.OpenKey(CbgKey, true));
        EXPECT_FALSE(reg.WriteBool("SplashScreen", true));
        EXPECT_EQ(NodeAt(file), before);
    }
}

TEST(Registry, ClosedKeyReadsAndWritesNothing) {
    TTempHome home;
    TRegistry reg;
    std::string s = "keep";
    bool b = true;
    EXPECT_FALSE(reg.ReadString("Directory", s));
    EXPECT_FALSE(reg.ReadBool("SplashScreen", b));
    EXPECT_FALSE(reg.WriteBool("SplashScreen", false));
    EXPECT_EQ(s, "keep");
    EXPECT_TRUE(b);
}

// What a hand-written settings file reads as: failures leave the default.
struct TStoredValue {
    const char* Line;
    bool StringOk;
    const char* String;
    bool BoolOk;
    bool Bool;
};

const TStoredValue StoredValues[] = {
    {"V=1", true, "1", true, true},
    {"V=0", true, "0", true, false},
    {"V=7", true, "7", true, true},
    {"V=-1", true, "-1", true, true},
    {"V=true", true, "true", false, false},
    {"V=4294967296", true, "4294967296", false, false},
    {"V=/home/ann/cbg", true, "/home/ann/cbg", false, false},
    {"V=\"/home/ann, bob\"", true, "/home/ann, bob", false, false},
    {"V=a, b", false, "", false, false}, // a list, not a string
    {"W=1", false, "", false, false},    // no value V at all
};

TEST(Registry, StoredValuesReadAsTheirType) {
    for (const TStoredValue& c : StoredValues) {
        SCOPED_TRACE(c.Line);
        TTempHome home;
        home.Write("config/Velworks/CBG.conf", QByteArray("[General]\n") + c.Line + "\n");
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(CbgKey, false));
        std::string s = "default";
        EXPECT_EQ(reg.ReadString("V", s), c.StringOk);
        EXPECT_EQ(s, c.StringOk ? c.String : "default");
        bool b = true;
        EXPECT_EQ(reg.ReadBool("V", b), c.BoolOk);
        EXPECT_EQ(b, c.BoolOk ? c.Bool : true);
    }
}

TEST(Registry, BooleanIsWrittenAsAnInteger) {
    TTempHome home;
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(CbgKey, true));
        EXPECT_TRUE(reg.WriteBool("SplashScreen", false));
        EXPECT_TRUE(reg.WriteString("Directory", "/opt/cbg"));
    }
    const QByteArray text = home.Read("config/Velworks/CBG.conf");
    EXPECT_NE(text.indexOf("SplashScreen=0"), -1) << text.constData();

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(CbgKey, false));
    bool b = true;
    std::string s;
    EXPECT_TRUE(reg.ReadBool("SplashScreen", b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(reg.ReadString("Directory", s));
    EXPECT_EQ(s, "/opt/cbg");
}

// Far beyond a write that does not wait, far below the 30 s QSettings
// waits before it calls a lock stale.
constexpr std::chrono::seconds NoHang{10};

// A copy killed during a save leaves the settings' lock file, empty: the next
// write takes it at once. While a live copy holds it, a termination signal
// ends the wait and the write is given up.
TEST(Registry, ALockNobodyHoldsIsTakenAtOnceAndASignalEndsTheWaitForALiveOne) {
    TTempHome home;
    const QString lock = home.Path("config/Velworks/CBG.conf.lock");
    home.Write("config/Velworks/CBG.conf.lock", "");
    const auto write = [](const char* Value) {
        return std::async(std::launch::async, [Value] {
            TRegistry reg;
            return reg.OpenKey(CbgKey, true) && reg.WriteString("Directory", Value);
        });
    };
    auto left = write("/left");
    ASSERT_EQ(left.wait_for(NoHang), std::future_status::ready);
    EXPECT_TRUE(left.get());
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_TRUE(home.Read("config/Velworks/CBG.conf").contains("Directory=/left"));

    QLockFile live(lock); // held by this process, through its own open file
    ASSERT_TRUE(live.tryLock(0));
    QuitOnTerminationSignals();
    std::raise(SIGTERM);
    auto held = write("/held");
    ASSERT_EQ(held.wait_for(NoHang), std::future_status::ready);
    EXPECT_FALSE(held.get());
    EXPECT_TRUE(QFileInfo::exists(lock));
    EXPECT_TRUE(home.Read("config/Velworks/CBG.conf").contains("Directory=/left"));
}

} // namespace
