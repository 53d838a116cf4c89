#pragma once
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

// What a shown widget was asked to paint, as an event filter on it.
class PaintedRegion : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};
