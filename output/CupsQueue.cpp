/*
 * Opens one connection to the CUPS scheduler, checks over it that the named destination exists and
 * takes jobs, then sends finished files over that same connection. The constructor either leaves
 * an open connection or throws, so print() and the destructor use it without testing it. Failures
 * leave as EPlatformError, their French sentence put together in one place from the queue's name
 * and a reason.
 */
#include "CupsQueue.h"

#include "Messages.h"

#include <vector>

namespace prismela {

namespace {

EPlatformError cannotPrint(const QString& queue, const QString& reason)
{
    return EPlatformError(QStringLiteral("Impossible d'imprimer sur « %1 » : %2").arg(queue, reason));
}

// A queue may be named with one of its instances, "queue/instance".
QByteArray queuePart(const QString& name)
{
    return name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

}  // namespace

CupsQueue::CupsQueue(const QString& name) : m_name(name)
{
    constexpr int kConnectMs = 5000;
    m_scheduler =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr);
    if (!m_scheduler)
        throw cannotPrint(m_name, QStringLiteral("le service d'impression ne répond pas"));
    // Everything after the first slash: "laser/draft" gives "draft". Without a slash this is
    // empty, and null is passed below instead.
    const QString instance = name.section(QLatin1Char('/'), 1);
    cups_dest_t* dest = cupsGetNamedDest(m_scheduler, queuePart(name).constData(),
                                         instance.isEmpty() ? nullptr : instance.toLocal8Bit().constData());
    if (!dest) {
        // A constructor that throws never reaches the destructor, so the connection is closed by
        // hand here.
        httpClose(m_scheduler);
        throw cannotPrint(m_name, QStringLiteral("cette imprimante n'existe plus"));
    }
    // A missing option counts as accepting. The value lies inside dest, so it is compared before
    // dest is freed.
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    if (refuses) {
        httpClose(m_scheduler);
        throw cannotPrint(m_name, QStringLiteral("cette imprimante refuse les impressions"));
    }
}

CupsQueue::~CupsQueue()
{
    httpClose(m_scheduler);
}

void CupsQueue::print(const QString& file, const JobOptions& options)
{
    // These entries only borrow the bytes held by `options`, which outlives the call.
    std::vector<cups_option_t> cupsOptions;
    cupsOptions.reserve(std::size_t(options.size()));
    for (const auto& [optionName, value] : options)
        cupsOptions.push_back({const_cast<char*>(optionName.constData()), const_cast<char*>(value.constData())});
    const int job = cupsPrintFile2(m_scheduler, queuePart(m_name).constData(), file.toLocal8Bit().constData(), "",
                                   int(cupsOptions.size()), cupsOptions.data());
    if (job == 0)
        throw cannotPrint(m_name, QStringLiteral("la file d'attente n'a pas pris le document (%1)")
                                      .arg(QString::fromUtf8(cupsLastErrorString())));
}

}  // namespace prismela
