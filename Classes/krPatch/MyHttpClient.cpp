/*
 * Passes downloads from the main thread to one worker thread and brings the results back through
 * two locked queues. Sending copies the transfer into a job with a fresh id and keeps the request
 * itself in m_sent; the worker runs the jobs in order and returns each result under the same id,
 * by which the dispatcher finds the request again. The byte counter is renewed as each job starts,
 * and its control is also the handle for cancelling. The counter's mutex may be taken while the
 * request mutex is held, so never nest them the other way round.
 */
#include "krPatch/MyHttpClient.h"

#include "engine/Director.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "vo/AssertBox.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

MyHttpClient* s_pHttpClient = nullptr;

// The current download's control (its received count and cancel flag), and an offset that
// ChangeResponseDataSize applies on top of it.
struct ByteCounter {
    std::mutex mutex;
    std::shared_ptr<engine::HttpTransferControl> current = std::make_shared<engine::HttpTransferControl>();
    int64_t offset = 0;
};

// Allocated once and never deleted, so it stays valid for every thread even while static objects
// are being destroyed at exit.
ByteCounter& byteCounter() {
    static ByteCounter* counter = new ByteCounter();
    return *counter;
}

std::shared_ptr<engine::HttpTransferControl> currentControl() {
    ByteCounter& counter = byteCounter();
    std::lock_guard lock(counter.mutex);
    return counter.current;
}

}  // namespace

void CleanResponseDataInfo() {
    ByteCounter& counter = byteCounter();
    std::lock_guard lock(counter.mutex);
    // A new control replaces the old one instead of being zeroed, so a transfer still holding the
    // previous control cannot disturb the new count.
    counter.current = std::make_shared<engine::HttpTransferControl>();
    counter.offset = 0;
}

void ChangeResponseDataSize(int bytes) {
    ByteCounter& counter = byteCounter();
    std::lock_guard lock(counter.mutex);
    // Makes the count read as `bytes` now and grow from there. With 300 received and bytes = 1000
    // the offset is 700; after 50 more bytes GetResponseDataSize gives 1050.
    counter.offset = bytes - static_cast<int64_t>(counter.current->received());
}

int GetResponseDataSize() {
    ByteCounter& counter = byteCounter();
    std::lock_guard lock(counter.mutex);
    return static_cast<int>(counter.offset + static_cast<int64_t>(counter.current->received()));
}

// The queues and the thread. Each queue has its own mutex, held only to add or take one
// element; the request queue's condition variable wakes the worker.
struct MyHttpClient::Worker {
    struct Job {
        uint64_t id = 0;
        engine::HttpTransfer transfer;
        std::shared_ptr<engine::HttpTransport> transport;
    };
    struct Done {
        uint64_t id = 0;
        engine::HttpResult result;
    };

    std::mutex requestMutex;
    std::condition_variable wake;
    std::deque<Job> requests;
    bool quit = false;
    std::mutex responseMutex;
    std::deque<Done> responses;
    std::thread thread;

    // Under the request mutex, so a download the worker is starting is cancelled as well.
    ~Worker() {
        {
            std::lock_guard lock(requestMutex);
            quit = true;
            currentControl()->cancel();
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(requestMutex);
                // Spurious and interrupted wake-ups only loop back here.
                wake.wait(lock, [this] { return quit || !requests.empty(); });
                if (quit) {
                    // Jobs not yet started are dropped without a result.
                    requests.clear();
                    return;
                }
                job = std::move(requests.front());
                requests.pop_front();
                // Must happen before the request mutex is released: the destructor then either
                // sets quit before a job is taken or cancels the control this job is about to use.
                CleanResponseDataInfo();
            }
            Done done{job.id, transfer(job)};
            std::lock_guard lock(responseMutex);
            responses.push_back(std::move(done));
        }
    }

    static engine::HttpResult transfer(const Job& job) {
        if (!job.transport) {
            engine::HttpResult result;
            result.error = "no HTTP transport";
            return result;
        }
        const auto control = currentControl();
        engine::HttpResult result = job.transport->perform(job.transfer, *control);
        // A completed transfer with any status but 200 gets an error text, for example "HTTP
        // status 404"; a transport failure keeps the transport's own error.
        if (result.transportOk && result.code != 200) result.error = "HTTP status " + std::to_string(result.code);
        return result;
    }

    bool takeResponse(Done& done) {
        std::lock_guard lock(responseMutex);
        if (responses.empty()) return false;
        done = std::move(responses.front());
        responses.pop_front();
        return true;
    }
};

MyHttpClient* MyHttpClient::getInstance() {
    if (!s_pHttpClient) s_pHttpClient = new MyHttpClient();
    return s_pHttpClient;
}

void MyHttpClient::destroyInstance() {
    if (!s_pHttpClient) {
        ShowAssertBox("Classes/krPatch/myHttpClient", __func__, __LINE__);
        return;
    }
    // The scheduled callback captured a raw pointer to the client, so it has to go before the
    // release.
    engine::Director::getInstance()->getScheduler().unscheduleUpdate(s_pHttpClient);
    s_pHttpClient->release();
}

MyHttpClient::MyHttpClient() {
    auto& scheduler = engine::Director::getInstance()->getScheduler();
    scheduler.scheduleUpdate(this, 0, [this](float dt) { dispatchResponseCallbacks(dt); });
    scheduler.pauseTarget(this);
}

MyHttpClient::~MyHttpClient() {
    m_worker.reset();
    if (s_pHttpClient == this) s_pHttpClient = nullptr;
}

void MyHttpClient::setTransport(std::shared_ptr<engine::HttpTransport> transport) { m_transport = std::move(transport); }

bool MyHttpClient::lazyInitThreadSemphore() {
    if (m_worker) return true;
    auto worker = std::make_unique<Worker>();
    try {
        worker->thread = std::thread([raw = worker.get()] { raw->run(); });
    } catch (const std::system_error& error) {
        engine::Log::error("Init HttpRequest Semaphore failed: %s", error.what());
        return false;
    }
    // Stored only once the thread runs, so after a failure the next send tries again. The move
    // leaves the Worker at the same address, which the thread relies on.
    m_worker = std::move(worker);
    return true;
}

bool MyHttpClient::send(engine::HttpRequest* request) {
    if (!lazyInitThreadSemphore()) return false;
    if (!request) return true;
    ++m_pending;
    const uint64_t id = m_nextJob++;
    m_sent.emplace(id, request);
    Worker::Job job{id, request->transfer(), m_transport};
    // Timeouts are copied per job, so requests already queued keep the values they were sent with.
    job.transfer.connectTimeout = m_timeoutForConnect;
    job.transfer.transferTimeout = m_timeoutForRead;
    {
        std::lock_guard lock(m_worker->requestMutex);
        m_worker->requests.push_back(std::move(job));
    }
    m_worker->wake.notify_one();
    engine::Director::getInstance()->getScheduler().resumeTarget(this);
    return true;
}

void MyHttpClient::dispatchResponseCallbacks(float /*dt*/) {
    Worker::Done done;
    if (m_worker && m_worker->takeResponse(done)) {
        --m_pending;
        const auto sent = m_sent.find(done.id);
        if (sent != m_sent.end()) {
            // The request leaves the map before its callback runs, so the callback may send again;
            // this reference keeps it alive meanwhile.
            const engine::RefPtr<engine::HttpRequest> request = std::move(sent->second);
            m_sent.erase(sent);
            if (!request->targetExpired() && request->callback()) {
                const engine::RefPtr<engine::HttpResponse> response(
                    engine::HttpResponse::create(request.get(), std::move(done.result)));
                request->callback()(nullptr, response.get());
            }
        }
    }
    // Checked after the callback: if that sent a new request, the count is above 0 and dispatching
    // goes on.
    if (m_pending == 0) engine::Director::getInstance()->getScheduler().pauseTarget(this);
}
