#pragma once
#include "core/ValueDisplay.h"

#include <QObject>

namespace prismela {

// The display every value of the program is written in, chosen at start
// (percent unless told) and cycled by Ctrl+D; kept until the program ends.
// The labels, gauges and tags that write values listen to it.
class ValueDisplayChoice : public QObject {
    Q_OBJECT
public:
    static ValueDisplayChoice& instance();

    ValueDisplay current() const { return m_current; }
    void set(ValueDisplay display);
    void cycle() { set(nextValueDisplay(m_current)); }

signals:
    void changed();

private:
    ValueDisplay m_current = ValueDisplay::Percent;
};

inline ValueDisplay shownValues()
{
    return ValueDisplayChoice::instance().current();
}

}  // namespace prismela
