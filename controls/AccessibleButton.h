#pragma once
// TAccessibleButton: what assistive technology sees of an image button. A
// button (checkable, with its checked state, when it toggles) named by its
// accessibleName (or its AccessibleText) and described by its tooltip, with
// a press action that clicks it as the mouse does. The window names its
// buttons.

#include <QAccessibleWidget>

class TVelButton;

class TAccessibleButton : public QAccessibleWidget {
public:
    explicit TAccessibleButton(TVelButton* Button);

    QString text(QAccessible::Text T) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& Action) override;
    QStringList keyBindingsForAction(const QString& Action) const override;

    // The factory for QAccessible::installFactory: every TVelButton.
    static QAccessibleInterface* Factory(const QString& ClassName, QObject* Object);

protected:
    TVelButton* Button() const;
};
