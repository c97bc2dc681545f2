#pragma once
// The game's main window under the test's X server: its client area, views
// of it from screenshots, clicks in view pixels, and the start that waits
// for it and closes the start-up About box.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/XSession.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

// How long the game may take on a loaded machine to show what a click or a
// key did, and to open its window; a passing run never waits these out.
constexpr int ShownMs = 15000;
constexpr int OpenedMs = 30000;
// The computer's pause and its move.
constexpr int AnswerMs = 15000;

// Where a click presses Start, in view pixels.
constexpr QPoint StartButton(95, 329);

// The view's area in the main window's client area Client: the bottom of
// it, under the menu bar, as wide as the window at the window's own size.
inline QRect ViewArea(const QRect& Client, int Scale = 1) {
    const QSize view = QSize(592, 413) * Scale;
    return QRect(Client.x() + (Client.width() - view.width()) / 2,
                 Client.bottom() + 1 - view.height(), view.width(), view.height());
}

struct TWindow {
    const TXSession& X;
    QString Id;
    QRect Area;
    TView View() const { return TView{X.Screenshot(Area)}; }
    void Click(QPoint P) const { X.Click(Area.x() + P.x(), Area.y() + P.y()); }
};

// Waits until Done holds for a fresh view, up to TimeoutMs.
inline std::optional<TView> WaitForView(const TWindow& W, int TimeoutMs,
                                        const std::function<bool(const TView&)>& Done) {
    std::optional<TView> v;
    if (WaitFor(TimeoutMs, [&] {
            v = W.View();
            return Done(*v);
        }))
        return v;
    return std::nullopt;
}

// Waits for the main window of a game just started and closes the start-up
// About box, which a fresh install shows, with the key CloseAbout; fails
// the test, saying what did not come, when either is missing.
inline std::optional<TWindow> OpenGame(const TXSession& X, int Scale = 1,
                                       const QString& CloseAbout = "Return") {
    const QString id = X.WaitForWindow("Cubango", OpenedMs);
    if (id.isEmpty()) {
        ADD_FAILURE() << "no main window";
        return std::nullopt;
    }
    const QString about = X.WaitForWindow("Cubango: About", OpenedMs);
    if (about.isEmpty()) {
        ADD_FAILURE() << "no About box at the start";
        return std::nullopt;
    }
    X.Activate(about);
    X.Key(CloseAbout);
    if (!X.WaitForGone("Cubango: About", ShownMs)) {
        ADD_FAILURE() << "the start-up About box did not close on " << CloseAbout.toStdString();
        return std::nullopt;
    }
    X.Activate(id);
    const QRect client = X.Geometry(id);
    TWindow w{X, id, ViewArea(client, Scale)};
    // The view, with the menu bar above it.
    const QSize expected = QSize(592, 413) * Scale;
    if (client.width() != expected.width() || client.height() <= expected.height()) {
        ADD_FAILURE() << "the main window is " << client.width() << " x " << client.height()
                      << ", not " << expected.width() << " x " << expected.height()
                      << " under a menu bar";
        return std::nullopt;
    }
    if (!WaitForView(w, ShownMs, [](const TView& v) { return !v.Image.isNull(); })) {
        ADD_FAILURE() << "no screenshot of the main window";
        return std::nullopt;
    }
    return w;
}

// A test of the game on a fresh install under an X server of its own,
// skipped where the tools are missing. Open starts the game; what is left
// running at the end is ended before the server.
class TGameOnX : public testing::Test {
protected:
    explicit TGameOnX(const QString& Screen = "1024x768x24", int Scale = 1)
        : X(Screen), FScale(Scale) {}

    void SetUp() override { SKIP_UNLESS_RUNNING(X); }

    // Starts the game, with Roster as its players.dat when there is one,
    // and opens its main window (see OpenGame); false when it did not open.
    bool Open(const QByteArray& Roster = {}, const QString& CloseAbout = "Return") {
        if (!Roster.isEmpty())
            Install.Write("prog/players.dat", Roster);
        Window.reset();
        Game.emplace(X, Install, FScale == 1 ? QString() : QString::number(FScale), Channels);
        const std::optional<TWindow> opened = OpenGame(X, FScale, CloseAbout);
        if (opened)
            Window.emplace(*opened);
        return opened.has_value();
    }

    // Slot 2 starts with the computer; the Players dialog gives it the
    // roster's name before it, the second person (Bob of "Ann\r\nBob\r\n").
    testing::AssertionResult SeatSecondPerson() {
        const TView before = Window->View();
        Window->Click(QPoint(94, 259)); // cmdPlayer2
        const QString players = X.WaitForWindow("Select Player #2", ShownMs);
        if (players.isEmpty())
            return testing::AssertionFailure() << "the Players dialog did not open";
        const QRect dialog = X.Geometry(players);
        X.Click(dialog.x() + 120, dialog.y() + 30); // the name box
        X.Key("Up");
        X.Click(dialog.x() + 46, dialog.y() + 224); // cmdOK
        if (!X.WaitForGone("Select Player #2", ShownMs))
            return testing::AssertionFailure() << "the Players dialog did not close on OK";
        X.Activate(Window->Id);
        if (!WaitForView(*Window, ShownMs,
                         [&](const TView& v) { return !v.SameAt(before, PlayerNameLine(2)); }))
            return testing::AssertionFailure() << "player 2's name did not change";
        return testing::AssertionSuccess();
    }

    // Closes the main window with Keys (see TGame::CloseAsPlayer).
    testing::AssertionResult Close(const QString& Keys = "alt+F4") {
        return Game->CloseAsPlayer(X, Window->Id, Keys);
    }

    TInstall Install;
    // SeparateChannels keeps the game's output for the test to read.
    QProcess::ProcessChannelMode Channels = QProcess::ForwardedChannels;
    TXSession X;
    std::optional<TGame> Game;
    std::optional<TWindow> Window;

private:
    int FScale;
};
