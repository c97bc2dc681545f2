#include "a11y/AccessibleGameWindow.h"

#include "store/Windows1252.h"
#include "window/Cbg_main.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

namespace {

// The result strip's area, in view pixels.
const QRect ResultStrip(ResultStripLeft, ResultStripTop, ResultStripWidth, 25);

class TAccessibleResultLine : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit TAccessibleResultLine(TFormCBG& Form) : FWindow(&Form), FForm(Form) {}

    QString Text() const { return isValid() ? FromWindows1252(FForm.FStatusText) : QString(); }

    // QAccessibleInterface
    bool isValid() const override { return !FWindow.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FWindow ? FWindow->windowHandle() : nullptr; }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(FWindow.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text T) const override {
        switch (T) {
        case QAccessible::Name:
            return QCoreApplication::translate("AccessibleTexts", "Result");
        case QAccessible::Value:
            return Text();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        QWidget* view = FForm.findChild<QWidget*>("pbxMain");
        if (!view)
            return {};
        return QRect(view->mapToGlobal(ResultStrip.topLeft()), ResultStrip.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isValid() || !FWindow->isVisible();
        return s;
    }

    // QAccessibleTextInterface: one line of read-only text, nothing selected.
    void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int Start, int End) const override {
        const QString t = Text();
        Start = std::clamp(Start, 0, int(t.size()));
        End = std::clamp(End, Start, int(t.size()));
        return t.mid(Start, End - Start);
    }
    int characterCount() const override { return int(Text().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int Offset, int* Start, int* End) const override {
        *Start = *End = Offset;
        return {};
    }

private:
    QPointer<QWidget> FWindow;
    TFormCBG& FForm;
};

} // namespace

TAccessibleGameWindow::TAccessibleGameWindow(TFormCBG& Form)
    : QAccessibleWidget(&Form, QAccessible::Window), FForm(Form) {}

TAccessibleGameWindow::~TAccessibleGameWindow() {
    if (FResultId)
        QAccessible::deleteAccessibleInterface(FResultId);
}

QAccessibleInterface* TAccessibleGameWindow::ResultLine() const {
    if (!FResultId)
        FResultId = QAccessible::registerAccessibleInterface(new TAccessibleResultLine(FForm));
    return QAccessible::accessibleInterface(FResultId);
}

int TAccessibleGameWindow::childCount() const {
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* TAccessibleGameWindow::child(int Index) const {
    if (Index == QAccessibleWidget::childCount())
        return ResultLine();
    return QAccessibleWidget::child(Index);
}

int TAccessibleGameWindow::indexOfChild(const QAccessibleInterface* Child) const {
    if (FResultId && Child == QAccessible::accessibleInterface(FResultId))
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(Child);
}
