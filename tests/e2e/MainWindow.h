#pragma once
// The game's main window under the test's X server: its client area, views
// of it from screenshots, clicks in view pixels, and the start that waits
// for it (closing the start-up About box if it comes).

#include "tests/e2e/BoardView.h"
#include "tests/e2e/XSession.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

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

// Starts the game and waits for its main window, closing the start-up
// About box if it comes.
inline std::optional<TWindow> OpenGame(const TXSession& X, int Scale = 1) {
    const QString id = X.WaitForWindow("Cubango", 15000);
    if (id.isEmpty())
        return std::nullopt;
    const QString about = X.WaitForWindow("Cubango: About", 1500);
    if (!about.isEmpty()) {
        X.Activate(about);
        X.Key("Return");
        if (!WaitFor(5000, [&] { return X.Windows("Cubango: About").isEmpty(); })) {
            ADD_FAILURE() << "the start-up About box did not close on Return";
            return std::nullopt;
        }
    }
    X.Activate(id);
    TWindow w{X, id, X.Geometry(id)};
    if (w.Area.size() != QSize(592, 413) * Scale)
        return std::nullopt;
    // The first frame is on the screen once the board shows its cells.
    WaitForView(w, 5000, [](const TView& v) { return !v.Image.isNull(); });
    return w;
}
