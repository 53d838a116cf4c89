/*
 * Runs the work on a detached thread while a nested event loop keeps the calling thread's events
 * flowing. Both sides meet in a shared, locked Outcome, and the end of the work or the timer,
 * whichever comes first, quits the loop.
 */
#include "output/OffTheWindow.h"

#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace prismela {

namespace {

// What the thread and the window share; the thread may outlive the wait.
struct Outcome {
    std::mutex lock;
    bool done = false;
    std::exception_ptr error;
    QEventLoop* waiting = nullptr;
};

}  // namespace

bool runOffTheWindow(std::function<void()> work, int deadlineMs)
{
    auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    outcome->waiting = &loop;
    std::thread([outcome, work = std::move(work)] {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard held(outcome->lock);
        outcome->done = true;
        outcome->error = error;
        if (outcome->waiting)
            QMetaObject::invokeMethod(outcome->waiting, &QEventLoop::quit, Qt::QueuedConnection);
    }).detach();

    QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
    {
        std::unique_lock held(outcome->lock);
        if (!outcome->done) {
            // Released before the loop runs, or the thread could not lock to report its end; a
            // quit posted in between stays queued until exec().
            held.unlock();
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    const std::lock_guard held(outcome->lock);
    // Cleared under the lock: the loop dies with this call, and a late thread must not post to it.
    outcome->waiting = nullptr;
    if (!outcome->done)
        return false;
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return true;
}

}  // namespace prismela
