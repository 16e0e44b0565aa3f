// Work queued from any thread (HTTP replies, async texture loads, host entry points) and run
// on the main thread, FIFO, at the start of the next frame.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    // Thread-safe.
    static void post(std::function<void()> work);
    // Runs the work queued before this call, in order; work posted meanwhile waits for the next drain.
    static std::size_t drain();
    static std::size_t pending();
};

}  // namespace engine
