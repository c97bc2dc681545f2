/*
 * Answers Qt's accessibility queries from the live state of a TVelButton and turns the press and
 * toggle actions into its Click. Factory wraps a button in the adapter; after that every override
 * reaches the widget through Button(), so no button state is copied here. What the button does not
 * supply itself is passed to QAccessibleWidget.
 */
#include "controls/AccessibleButton.h"

#include "controls/EventErrors.h"
#include "controls/VelButton.h"

TAccessibleButton::TAccessibleButton(TVelButton* Button)
    : QAccessibleWidget(Button, QAccessible::Button) {}

TVelButton* TAccessibleButton::Button() const {
    return static_cast<TVelButton*>(widget());
}

QString TAccessibleButton::text(QAccessible::Text T) const {
    if (Button()->AccessibleText) {
        const QString s = Button()->AccessibleText(T);
        // Null, not empty, means "no answer": an empty but non-null string is returned as the
        // text, and only a null one falls back to the base class.
        if (!s.isNull())
            return s;
    }
    return QAccessibleWidget::text(T);
}

QAccessible::State TAccessibleButton::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    TVelButton* b = Button();
    s.checkable = b->Toggles();
    s.checked = b->Toggles() && b->Checked();
    s.pressed = b->Pressed() && b->Inside();
    return s;
}

QStringList TAccessibleButton::actionNames() const {
    QStringList names;
    if (Button()->Enabled())
        names << pressAction();
    if (Button()->Enabled() && Button()->Toggles())
        names << toggleAction();
    return names + QAccessibleWidget::actionNames();
}

void TAccessibleButton::doAction(const QString& Action) {
    if (Action == pressAction() || Action == toggleAction()) {
        TVelButton* b = Button();
        RunEventHandler([b] { b->Click(); });
        return;
    }
    QAccessibleWidget::doAction(Action);
}

QStringList TAccessibleButton::keyBindingsForAction(const QString& Action) const {
    if (Action == pressAction() || Action == toggleAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(Action);
}

QAccessibleInterface* TAccessibleButton::Factory(const QString& ClassName, QObject* Object) {
    // Qt asks again with each base class name, so a class derived from TVelButton gets here too;
    // nullptr leaves the object to other factories.
    if (ClassName == QLatin1String("TVelButton"))
        if (auto* button = qobject_cast<TVelButton*>(Object))
            return new TAccessibleButton(button);
    return nullptr;
}
