/*
 * decode() queues a request under the mutex; run() takes it out, does the slow work unlocked and
 * posts the completion through MainThread.
 */
#include "resources/PngDecodeWorker.h"

#include "engine/MainThread.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace engine {

namespace {
std::vector<uint8_t> readWholeFile(const std::string& path) {
    // A file that cannot be opened yields no bytes, which decodePng then rejects.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

PngDecodeWorker::PngDecodeWorker() : m_worker([this] { run(); }) {}

PngDecodeWorker::~PngDecodeWorker() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so the worker cannot miss it between testing the condition and going
        // to sleep.
        m_stopping = true;
    }
    m_wake.notify_one();
    // Waits for a decode already in progress.
    m_worker.join();
}

void PngDecodeWorker::decode(std::string fullPath, std::string name, Done done) {
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back({std::move(fullPath), std::move(name), std::move(done)});
    }
    m_wake.notify_one();
}

void PngDecodeWorker::run() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
            // Tested before the queue, so stopping does not wait for queued requests.
            if (m_stopping) return;
            request = std::move(m_requests.front());
            m_requests.pop_front();
        }
        std::optional<DecodedPng> pixels;
        if (!request.fullPath.empty()) {
            pixels.emplace();
            if (!decodePng(readWholeFile(request.fullPath), request.name, *pixels)) pixels.reset();
        }
        // The pixels live inside the posted function, so the callback must move out what it wants
        // to keep.
        MainThread::post([done = std::move(request.done), pixels = std::move(pixels)]() mutable {
            done(pixels ? &*pixels : nullptr);
        });
    }
}

}  // namespace engine
