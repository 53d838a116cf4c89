/*
 * Keeps the one shared display choice, built on first use, and signals only real changes.
 */
#include "components/ValueDisplayChoice.h"

namespace prismela {

ValueDisplayChoice& ValueDisplayChoice::instance()
{
    static ValueDisplayChoice choice;
    return choice;
}

void ValueDisplayChoice::set(ValueDisplay display)
{
    if (display == m_current)
        return;
    m_current = display;
    emit changed();
}

}  // namespace prismela
