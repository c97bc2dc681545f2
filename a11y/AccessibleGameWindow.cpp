/*
 * Adds the painted result line to the window's accessible children, behind those that stand for
 * real widgets. The line is made and registered on the first call of ResultLine, and its id is
 * kept so that child, indexOfChild and TAccessibleEvents deal with the same object. Its text is
 * read from the game at each question and never stored. The count, the child lookup and the index
 * lookup must agree that the line comes last.
 */
#include "a11y/AccessibleGameWindow.h"

#include "a11y/AccessibleHost.h"
#include "a11y/AccessibleLeaf.h"
#include "store/Windows1252.h"

#include <QCoreApplication>

namespace {

class TAccessibleResultLine : public TAccessibleLeaf, public QAccessibleTextInterface {
public:
    explicit TAccessibleResultLine(IAccessibleHost& Host)
        : TAccessibleLeaf(&Host.HostWidget()), FHost(Host) {}

    QString Text() const {
        return isValid() ? FromWindows1252(FHost.Game().FStatusText) : QString();
    }

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }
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
    QRect rect() const override {
        if (!isValid())
            return {};
        // The line's parent is the window, but its strip is measured in the board view's pixels,
        // so the view does the mapping. Before the form is set up there is no view and the box is
        // empty.
        QWidget* view = FHost.BoardView();
        if (!view)
            return {};
        const QRect strip = FHost.ResultStripBox();
        return QRect(view->mapToGlobal(strip.topLeft()), strip.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // The validity test has to come first, because ParentWidget is null once the window has
        // gone.
        s.invisible = !isValid() || !ParentWidget()->isVisible();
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
        // Start is clamped first because it is the lower bound for End. With 5 characters, 3 to 99
        // becomes 3 to 5 and gives two characters, while 9 to 2 becomes 5 to 5 and gives an empty
        // text.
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
    IAccessibleHost& FHost;
};

} // namespace

TAccessibleGameWindow::TAccessibleGameWindow(IAccessibleHost& Host)
    : QAccessibleWidget(&Host.HostWidget(), QAccessible::Window), FHost(Host) {}

// The line has no QObject, so Qt would not drop it together with the widget; it has to be deleted
// by its id.
TAccessibleGameWindow::~TAccessibleGameWindow() {
    if (FResultId)
        QAccessible::deleteAccessibleInterface(FResultId);
}

QAccessibleInterface* TAccessibleGameWindow::ResultLine() const {
    if (!FResultId)
        FResultId = QAccessible::registerAccessibleInterface(new TAccessibleResultLine(FHost));
    return QAccessible::accessibleInterface(FResultId);
}

int TAccessibleGameWindow::childCount() const {
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* TAccessibleGameWindow::child(int Index) const {
    // With five widget children the count is 6: indexes 0 to 4 go to the base class and 5 is the
    // line. The base count is asked for each time, so the line stays last when widgets come or go.
    if (Index == QAccessibleWidget::childCount())
        return ResultLine();
    return QAccessibleWidget::child(Index);
}

int TAccessibleGameWindow::indexOfChild(const QAccessibleInterface* Child) const {
    // Testing the id first avoids making the line just to compare it; before it exists, no caller
    // can hold it.
    if (FResultId && Child == QAccessible::accessibleInterface(FResultId))
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(Child);
}
