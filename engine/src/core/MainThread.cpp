/*
 * Collects callbacks from any thread under a lock and runs them in posting order on the thread
 * that calls drain.
 */
#include "engine/MainThread.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
}  // namespace

void MainThread::post(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

std::size_t MainThread::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Swapping lets callbacks run unlocked, so one may post more work for the next drain.
        batch.swap(g_queue);
    }
    for (auto& work : batch) work();
    return batch.size();
}

std::size_t MainThread::pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

}  // namespace engine
