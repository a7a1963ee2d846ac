/*
 * Adds up on one stopwatch the time that passes while a Scope is alive.
 */
#include "engine/core/LibraryTime.h"

#include <chrono>

#include "engine/core/PerRun.h"

namespace dralm::LibraryTime {
namespace {

using Clock = std::chrono::steady_clock;

struct Stopwatch {
    Clock::duration total{};
    Clock::time_point startedAt;
    bool running = false;
};

PerRun<Stopwatch> g_stopwatch;

}  // namespace

void Start() {
    // Leaves running as it is, so that a Scope still open can finish its count.
    g_stopwatch->total = {};
}

double Seconds() {
    const Stopwatch* stopwatch = g_stopwatch.Peek();
    return stopwatch ? std::chrono::duration<double>(stopwatch->total).count() : 0;
}

Scope::Scope() {
    Stopwatch* stopwatch = g_stopwatch.Peek();
    // Only the outermost Scope counts; an inner one would add the same time twice.
    if (stopwatch && !stopwatch->running) {
        m_counting = true;
        stopwatch->running = true;
        stopwatch->startedAt = Clock::now();
    }
}

Scope::~Scope() {
    if (m_counting) {
        g_stopwatch->total += Clock::now() - g_stopwatch->startedAt;
        g_stopwatch->running = false;
    }
}

}  // namespace dralm::LibraryTime
