/*
 * Runs a thread that wakes every 200 ms and compares the time since the last beat with the
 * patience, so a hang is reported up to about 200 ms late.
 */
#include "tests/storm/Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace prismela::test {

namespace {
std::chrono::steady_clock::rep now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}
}  // namespace

// The thread starts last, when the fields that watch reads are set.
Watchdog::Watchdog(std::uint32_t seed, std::chrono::milliseconds patience)
    : m_seed(seed), m_patience(patience), m_lastBeat(now()), m_thread([this] { watch(); })
{
}

Watchdog::~Watchdog()
{
    {
        // Setting the flag under the mutex keeps the wake-up from falling between the waiter's
        // check and its sleep.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stop.notify_one();
    m_thread.join();
}

void Watchdog::beat(long action, const char* what)
{
    m_action = action;
    m_what = what;
    m_lastBeat = now();
}

void Watchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_stopping; })) {
        const auto silent = std::chrono::steady_clock::duration(now() - m_lastBeat);
        if (silent > m_patience) {
            std::fprintf(stderr, "storm seed %u: no answer for %lld ms on action %ld (%s)\n", m_seed,
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(silent).count()),
                         m_action.load(), m_what.load());
            std::fflush(stderr);
            // Ends without destructors, which could wait on the stuck thread.
            std::_Exit(EXIT_FAILURE);
        }
    }
}

}  // namespace prismela::test
