#include "output/PrintPacing.h"

namespace prismela {

namespace {

// "une seconde", "40 secondes", "10 minutes": what is left, rounded up, in
// minutes once it is two of them or more.
QString waitLeft(std::uint32_t milliseconds)
{
    const std::uint32_t seconds = (milliseconds + 999) / 1000;
    if (seconds >= 120)
        return QStringLiteral("%1 minutes").arg((seconds + 59) / 60);
    return seconds == 1 ? QStringLiteral("une seconde") : QStringLiteral("%1 secondes").arg(seconds);
}

}  // namespace

PrintPacing::PrintPacing(int seconds, Services services) : m_delay(std::uint32_t(seconds) * 1000), m_services(services)
{
}

bool PrintPacing::mayPrint()
{
    if (!m_lastPage)
        return true;
    const std::uint32_t since = elapsedTicks(*m_lastPage, m_services.ticks.GetTickCount());
    if (since >= m_delay)
        return true;
    m_services.messages.show(QStringLiteral("Attendez encore %1 avant d'imprimer de nouveau.").arg(waitLeft(m_delay - since)));
    return false;
}

void PrintPacing::printed()
{
    if (m_delay > 0)
        m_lastPage = m_services.ticks.GetTickCount();
}

}  // namespace prismela
