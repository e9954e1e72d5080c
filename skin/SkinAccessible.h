#pragma once
// The skinned controls as screen readers and automation see them: buttons,
// check boxes, the password field, labels, links and the page tabs, each with
// its role, name, state and actions. They paint themselves, so without this a
// reader would find unnamed blanks. Only SkinAccessible.cpp knows the control
// types; the notifications below go straight to Qt.
#include <QAccessible>
#include <QWidget>

// Registers the skinned controls' interfaces with Qt's accessibility, once per
// process, after the application object (its own factories come first).
void InstallSkinAccessibility();

namespace SkinAccessibility {

// A control's checked, pressed or selected state changed.
inline void StateChanged(QWidget* control)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

// `type` for `widget`, or for its child `child` when not negative: a label's
// caption (its name) changed, a menu level opened or highlights another item,
// a page control shows another page.
inline void Notify(QWidget* widget, QAccessible::Event type, int child = -1)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, type);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace SkinAccessibility
