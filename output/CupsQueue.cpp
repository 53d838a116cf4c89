#include "output/CupsQueue.h"

#include "output/OffTheWindow.h"
#include "platform/Messages.h"

#include <cups/cups.h>

#include <cerrno>
#include <vector>

namespace prismela {

namespace {

EPlatformError cannotPrint(const QString& queue, const QString& reason)
{
    return EPlatformError(QStringLiteral("Impossible d'imprimer sur « %1 » : %2").arg(queue, reason));
}

const QString kSilent = QStringLiteral("le service d'impression ne répond pas");

// A queue may be named with one of its instances, "queue/instance".
QByteArray queuePart(const QString& name)
{
    return name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

// Every wait on the connection ends after the bound instead of waiting on.
int giveUp(http_t*, void*)
{
    return 0;
}

// A connection of our own to the scheduler, each of its waits bounded; null
// when it cannot be made (errno tells why).
std::shared_ptr<http_t> connectToScheduler()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                CupsQueue::kAnswerMs, nullptr);
    if (!http)
        return {};
    httpSetTimeout(http, CupsQueue::kAnswerMs / 1000.0, giveUp, nullptr);
    return {http, httpClose};
}

// Runs a question to the scheduler off the window, within the bound.
void ask(const QString& queue, std::function<void()> question)
{
    // libcups may wait again past the connection's own bound (it retries):
    // the window does not wait longer than the bound, and a question given
    // up ends when the scheduler answers or its connection drops.
    if (!runOffTheWindow(std::move(question), CupsQueue::kAnswerMs))
        throw cannotPrint(queue, kSilent);
}

struct QueueState {
    bool found = false;
    bool accepting = true;
    bool stopped = false;
};

QueueState stateOf(http_t* scheduler, const QString& name)
{
    const QString instance = name.section(QLatin1Char('/'), 1);
    cups_dest_t* dest = cupsGetNamedDest(scheduler, queuePart(name).constData(),
                                         instance.isEmpty() ? nullptr : instance.toLocal8Bit().constData());
    if (!dest)
        return {};
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    QueueState result{true, !(accepting && qstrcmp(accepting, "false") == 0),
                      state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED};
    cupsFreeDests(1, dest);
    return result;
}

bool jobHeld(http_t* scheduler, const QString& name, int job)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(scheduler, &jobs, queuePart(name).constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    bool held = false;
    for (int i = 0; i < count; ++i)
        held = held || (jobs[i].id == job && jobs[i].state == IPP_JSTATE_HELD);
    cupsFreeJobs(count, jobs);
    return held;
}

}  // namespace

void CupsQueue::checkSchedulerAnswers()
{
    // Shared with the question, which may outlive the wait.
    auto silent = std::make_shared<bool>(false);
    const bool ended = runOffTheWindow(
        [silent] {
            const std::shared_ptr<http_t> scheduler = connectToScheduler();
            if (!scheduler) {
                // Refused or absent: Qt's dialog finds no queue and says so.
                *silent = errno == ETIMEDOUT;
                return;
            }
            ipp_t* response = cupsDoRequest(scheduler.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
            *silent = !response;
            ippDelete(response);
        },
        kAnswerMs);
    if (!ended || *silent)
        throw EPlatformError(QStringLiteral("Le service d'impression ne répond pas"));
}

CupsQueue::CupsQueue(const QString& name) : m_name(name)
{
    auto found = std::make_shared<std::pair<std::shared_ptr<http_t>, QueueState>>();
    ask(m_name, [found, name] {
        found->first = connectToScheduler();
        if (found->first)
            found->second = stateOf(found->first.get(), name);
    });
    m_scheduler = found->first;
    if (!m_scheduler)
        throw cannotPrint(m_name, kSilent);
    if (!found->second.found) {
        if (httpError(m_scheduler.get()) == ETIMEDOUT)
            throw cannotPrint(m_name, kSilent);
        throw cannotPrint(m_name, QStringLiteral("cette imprimante n'existe plus"));
    }
    if (!found->second.accepting)
        throw cannotPrint(m_name, QStringLiteral("cette imprimante refuse les impressions"));
}

QString CupsQueue::print(const QString& file, const QString& title, const JobOptions& options)
{
    struct Sent {
        int job = 0;
        QString error;
        bool stopped = false;
        bool held = false;
    };
    auto sent = std::make_shared<Sent>();
    ask(m_name, [sent, scheduler = m_scheduler, name = m_name, file, title, options] {
        std::vector<cups_option_t> cupsOptions;
        cupsOptions.reserve(std::size_t(options.size()));
        for (const auto& [optionName, value] : options)
            cupsOptions.push_back({const_cast<char*>(optionName.constData()), const_cast<char*>(value.constData())});
        sent->job = cupsPrintFile2(scheduler.get(), queuePart(name).constData(), file.toLocal8Bit().constData(),
                                   title.toUtf8().constData(), int(cupsOptions.size()), cupsOptions.data());
        if (sent->job == 0) {
            // The error is kept by the thread that met it.
            sent->error = QString::fromUtf8(cupsLastErrorString());
            return;
        }
        sent->stopped = stateOf(scheduler.get(), name).stopped;
        sent->held = jobHeld(scheduler.get(), name, sent->job);
    });
    if (sent->job == 0)
        throw cannotPrint(m_name, QStringLiteral("la file d'attente n'a pas pris le document (%1)").arg(sent->error));
    if (sent->stopped)
        return QStringLiteral("Le document est dans la file d'attente de « %1 », mais cette imprimante est arrêtée : il "
                              "sera imprimé quand elle reprendra.")
            .arg(m_name);
    if (sent->held)
        return QStringLiteral("Le document est dans la file d'attente de « %1 », mais il y est retenu : il ne sera "
                              "imprimé que lorsqu'on l'y libérera.")
            .arg(m_name);
    return {};
}

}  // namespace prismela
