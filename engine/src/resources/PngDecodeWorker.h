// One worker thread that reads and decodes PNG files in request order and hands the pixels to
// the main thread (at step 1 of a frame), in the same order. Only plain data crosses threads;
// completions run, and requests still queued at destruction are dropped, on the main thread.
#pragma once

#include "resources/PngDecoder.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class PngDecodeWorker {
public:
    // Null pixels when the file is missing ("" path) or does not decode.
    using Done = std::function<void(DecodedPng* pixels)>;

    PngDecodeWorker();
    ~PngDecodeWorker();
    PngDecodeWorker(const PngDecodeWorker&) = delete;
    PngDecodeWorker& operator=(const PngDecodeWorker&) = delete;

    // `name` labels log lines.
    void decode(std::string fullPath, std::string name, Done done);

private:
    struct Request {
        std::string fullPath;
        std::string name;
        Done done;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_requests;
    bool m_stopping = false;
    std::thread m_worker;  // last: starts once the rest exists
};

}  // namespace engine
