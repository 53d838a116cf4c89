#pragma once
#include "output/Printer.h"

#include <QString>

#include <memory>

typedef struct _http_s http_t;

namespace prismela {

// A CUPS print queue, asked directly through libcups. Qt hands a document to
// CUPS without looking at the answer, so that a queue that is gone or refuses
// jobs, or a scheduler that does not answer, would pass for a print that went
// well. Every question to the scheduler runs off the window, on a connection
// of its own, and is given up after kAnswerMs: a stalled scheduler never
// freezes the window.
class CupsQueue {
public:
    static constexpr int kAnswerMs = 5000;

    // Raises EPlatformError, in French, when a scheduler is there but does
    // not answer within kAnswerMs. With no scheduler at all Qt's dialog still
    // offers to print to a file.
    static void checkSchedulerAnswers();

    // Raises EPlatformError, in French, when the scheduler does not answer,
    // when there is no such queue (any more) or when it refuses jobs.
    explicit CupsQueue(const QString& name);
    CupsQueue(const CupsQueue&) = delete;
    CupsQueue& operator=(const CupsQueue&) = delete;

    // Hands a finished document to the queue under `title`; raises
    // EPlatformError when the queue does not take it. Returns what the pupil
    // should know of a document taken but not printed yet (the queue is
    // stopped, or holds it), empty when there is nothing to tell.
    QString print(const QString& file, const QString& title, const JobOptions& options);

private:
    QString m_name;
    std::shared_ptr<http_t> m_scheduler;
};

}  // namespace prismela
