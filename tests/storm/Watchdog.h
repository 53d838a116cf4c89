#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace prismela::test {

// Watches the GUI thread from a thread of its own: when no beat has come for
// longer than `patience`, it reports the storm's seed and the action that was
// running, and ends the process with a failure.
class Watchdog {
public:
    Watchdog(std::uint32_t seed, std::chrono::milliseconds patience);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The GUI thread is alive and on action `action`, named by the static text `what`.
    void beat(long action, const char* what);

private:
    void watch();

    const std::uint32_t m_seed;
    const std::chrono::milliseconds m_patience;
    std::atomic<long> m_action{-1};
    std::atomic<const char*> m_what{"start"};
    std::atomic<std::chrono::steady_clock::rep> m_lastBeat;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace prismela::test
