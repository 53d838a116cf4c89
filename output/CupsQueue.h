#pragma once
#include "Printer.h"

#include <QString>

#include <cups/cups.h>

namespace prismela {

// A CUPS print queue, asked directly through libcups. Qt hands a document to
// CUPS without looking at the answer, so that a queue that is gone or refuses
// jobs, or a scheduler that does not answer, would pass for a print that went
// well.
class CupsQueue {
public:
    // Raises EPlatformError, in French, when the scheduler does not answer,
    // when there is no such queue (any more) or when it refuses jobs.
    explicit CupsQueue(const QString& name);
    ~CupsQueue();
    CupsQueue(const CupsQueue&) = delete;
    CupsQueue& operator=(const CupsQueue&) = delete;

    // Hands a finished document to the queue; raises EPlatformError when the
    // queue does not take it.
    void print(const QString& file, const JobOptions& options);

private:
    QString m_name;
    http_t* m_scheduler = nullptr;
};

}  // namespace prismela
