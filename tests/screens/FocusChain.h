#pragma once
#include <QList>
#include <QWidget>

// The given widgets in the order that the focus chain visits them, from the
// first; the chain also holds labels and the memo's inner widgets.
inline QList<QWidget*> tabSequence(const QList<QWidget*>& widgets)
{
    QList<QWidget*> seen;
    QWidget* w = widgets.first();
    do {
        if (widgets.contains(w))
            seen.append(w);
        w = w->nextInFocusChain();
    } while (w != widgets.first());
    return seen;
}
