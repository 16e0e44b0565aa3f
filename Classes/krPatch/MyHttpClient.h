// The patch downloader's HTTP client: a queue of requests served one at a time by a worker
// thread of its own, and a per-frame dispatcher that hands each reply to its request's callback
// on the main loop. Game-server requests never come here (they use engine::HttpClient).
//
// Reference-counted objects stay on the main thread: the worker sees only plain copies of the
// requests and hands back plain results. The client owns the worker and everything it shares
// with it, and joins it when destroyed.
#pragma once

#include "engine/HttpRequest.h"
#include "engine/HttpTransport.h"
#include "engine/Ref.h"

#include <cstdint>
#include <map>
#include <memory>

class MyHttpClient : public engine::Ref {
public:
    // Created on first use, with the dispatcher scheduled and paused; never freed by itself.
    static MyHttpClient* getInstance();
    // Unschedules the dispatcher and frees the client (replies not yet handed out are dropped).
    // Without a client it shows the "Assert error" box and returns.
    static void destroyInstance();

    // Moves the bytes (libcurl on the host, the same in tests); without one every download fails.
    void setTransport(std::shared_ptr<engine::HttpTransport> transport);

    // Queues the request and wakes the worker; false when the worker cannot be started.
    // A null request is ignored. The request is held until its reply is dispatched.
    bool send(engine::HttpRequest* request);

    // Seconds; they apply from the next download on.
    void setTimeoutForConnect(int seconds) { m_timeoutForConnect = seconds; }
    int getTimeoutForConnect() const { return m_timeoutForConnect; }
    void setTimeoutForRead(int seconds) { m_timeoutForRead = seconds; }
    int getTimeoutForRead() const { return m_timeoutForRead; }

    // Every frame while requests are pending: hands out at most one reply, then pauses itself
    // when none is left. The callback receives a null engine client (the client is this one).
    void dispatchResponseCallbacks(float dt);
    // Requests sent and not yet dispatched.
    int pendingCount() const { return m_pending; }

private:
    MyHttpClient();
    ~MyHttpClient() override;
    // Starts the worker if it is not running.
    bool lazyInitThreadSemphore();

    struct Worker;
    std::unique_ptr<Worker> m_worker;
    std::shared_ptr<engine::HttpTransport> m_transport;
    std::map<uint64_t, engine::RefPtr<engine::HttpRequest>> m_sent;  // by job id, main thread only
    uint64_t m_nextJob = 1;
    int m_pending = 0;
    int m_timeoutForConnect = 30;
    int m_timeoutForRead = 60;
};

// The byte counter: bytes received so far by the current download. Any thread.
void CleanResponseDataInfo();
void ChangeResponseDataSize(int bytes);
int GetResponseDataSize();
