// The sounds' switch in the window: on at a fresh start, M turns them off
// and on, and the choice and a volume are kept in the settings.

#include "settings/Startup.h"
#include "sound/SoundPlayer.h"
#include "tests/window/GameWindow.h"
#include "window/GameActions.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString SettingsFile = "config/Velworks/CBG.conf";

TEST(SoundToggle, MSwitchesTheSoundsAndTheChoiceIsKept) {
    TGameWindow W;
    W->show();
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W.Form.get()));
    EXPECT_TRUE(W->Actions->Sound->isChecked()) << "on at a fresh start";
    EXPECT_TRUE(W->Sounds->On());
    EXPECT_EQ(W->Actions->Sound->shortcut(), QKeySequence("M"));

    QTest::keyClick(W.Form.get(), Qt::Key_M);
    EXPECT_FALSE(W->Actions->Sound->isChecked());
    EXPECT_FALSE(W->Sounds->On());
    EXPECT_TRUE(W.Home.Read(SettingsFile).contains("Sound=0"))
        << W.Home.Read(SettingsFile).constData();

    // The next start keeps it off, until it is switched on again.
    W.Form.reset();
    W.Form = std::make_unique<TFormCBG>(W.Context);
    EXPECT_FALSE(W->Actions->Sound->isChecked());
    EXPECT_FALSE(W->Sounds->On());
    W->Actions->Sound->trigger();
    EXPECT_TRUE(W->Sounds->On());
    EXPECT_TRUE(ReadSoundSetting());
}

TEST(SoundToggle, TheVolumeComesFromTheSettingsFile) {
    struct TCase {
        const char* Written;
        int Volume;
    };
    for (const TCase& c : {TCase{nullptr, 100}, TCase{"30", 30}, TCase{"0", 0}, TCase{"100", 100},
                           TCase{"101", 100}, TCase{"-1", 100}, TCase{"loud", 100}}) {
        SCOPED_TRACE(c.Written ? c.Written : "(none)");
        TTempHome home;
        if (c.Written)
            home.Write(SettingsFile, QByteArray("[General]\nSoundVolume=") + c.Written + "\n");
        EXPECT_EQ(ReadSoundVolumeSetting(TSoundPlayer::FullVolume), c.Volume);
    }
}

} // namespace
