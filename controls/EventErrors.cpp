/*
 * Runs control callbacks and stops standard exceptions at the event boundary, showing or logging
 * their text.
 */
#include "controls/EventErrors.h"

#include <exception>
#include <string>

#include <QTimer>
#include <QtGlobal>

#include "platform/MessageBox.h"

void RunEventHandler(const std::function<void()>& Handler) {
    try {
        Handler();
    } catch (const std::exception& e) {
        const std::string message = e.what();
        // The lambda holds a copy of the text because the exception is gone when the timer fires.
        QTimer::singleShot(0, [message] { ShowMessageBox(TMessageKind::mkError, message); });
    }
}

void RunPaintHandler(const std::function<void()>& Handler) {
    try {
        Handler();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}
