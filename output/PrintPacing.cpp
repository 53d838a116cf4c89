#include "PrintPacing.h"

namespace prismela {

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
    const std::uint32_t seconds = (m_delay - since + 999) / 1000;
    m_services.messages.show(seconds == 1 ? QStringLiteral("Attendez encore une seconde avant d'imprimer de nouveau.")
                                          : QStringLiteral("Attendez encore %1 secondes avant d'imprimer de nouveau.")
                                                .arg(seconds));
    return false;
}

void PrintPacing::printed()
{
    if (m_delay > 0)
        m_lastPage = m_services.ticks.GetTickCount();
}

}  // namespace prismela
