#include "window/KeyWatch.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Keys that a control uses up never reach its window; the watch still hears
// them, and only those of its own window.
TEST(KeyWatch, HearsTheKeysThatTheWindowsControlsUseUp) {
    QWidget window;
    auto* edit = new QLineEdit(&window); // takes letters and arrows itself
    QWidget other;
    auto* otherEdit = new QLineEdit(&other);
    int heard = 0;
    new TKeyWatch(window, [&] { ++heard; });

    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(heard, 4) << "a press and a release each";
    QTest::keyClick(otherEdit, Qt::Key_A);
    EXPECT_EQ(heard, 4) << "another window's keys";
    QTest::keyClick(&window, Qt::Key_CapsLock);
    EXPECT_EQ(heard, 4) << "the window's own keys go to its handlers";
}

} // namespace
