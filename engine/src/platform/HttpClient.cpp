// HttpClient: a FIFO worker thread feeding the transport, and main-thread delivery of replies.
// The worker sees only plain snapshots (HttpTransfer); requests and targets stay on the main thread.
#include "engine/HttpClient.h"

#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

namespace {

const char* methodName(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }

// Query values can carry ids and tokens: the log keeps the keys only ("?m=&a=").
std::string urlWithoutQueryValues(std::string_view url) {
    const auto question = url.find('?');
    if (question == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, question + 1));
    std::string_view query = url.substr(question + 1);
    query = query.substr(0, query.find('#'));
    bool first = true;
    // Traced for "?m=1&flag&a=2#top": the fragment is already cut, "m=1" gives "m=", "flag" has no
    // '=' and stays whole, and "a=2" gives "a=", so the result is "?m=&flag&a=".
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const auto equals = pair.find('=');
        if (!first) out += '&';
        out += pair.substr(0, equals);
        if (equals != std::string_view::npos) out += '=';
        first = false;
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return out;
}

}  // namespace

// State shared by the client and its worker thread. It lives in a shared_ptr so that a reply
// posted to the main thread can hold a weak reference and do nothing once the client is gone.
struct HttpClient::Core : std::enable_shared_from_this<Core> {
    struct Job {
        std::uint64_t id = 0;
        HttpTransfer transfer;
        std::shared_ptr<HttpTransferControl> control;
    };
    // Holds the request alive until its reply or cancellation. The control is the same object as
    // in the Job, which lets the main thread cancel work the worker has already taken.
    struct Pending {
        RefPtr<HttpRequest> request;
        std::shared_ptr<HttpTransferControl> control;
    };

    explicit Core(HttpClient* owner, std::shared_ptr<HttpTransport> transport)
        : owner(owner), transport(std::move(transport)) {}

    // Must run after the shared_ptr owns the Core, because the worker calls weak_from_this(); that
    // is why the constructor does not start the thread.
    void start() { worker = std::thread([this] { run(); }); }

    void stop() {
        {
            std::lock_guard lock(mutex);
            quit = true;
            for (auto& job : queue) job.control->cancel();
            if (current) current->cancel();
        }
        wake.notify_all();
        // Joined outside the lock, since the worker needs the mutex to wake up and see quit;
        // joining while holding it would deadlock.
        if (worker.joinable()) worker.join();
        pending.clear();
    }

    void run() {
        for (;;) {
            Job job;
            std::shared_ptr<HttpTransport> chosen;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return quit || !queue.empty(); });
                // Tested before the queue is read, so jobs still waiting at shutdown are dropped.
                if (quit) return;
                job = std::move(queue.front());
                queue.pop_front();
                if (job.control->cancelled()) continue;
                // This copy keeps the transport alive through the transfer. A setTransport() call
                // in the meantime takes effect from the next job.
                chosen = transport;
                // Published so that stop() can cancel the running transfer and bytesReceived() can
                // read its progress.
                current = job.control;
            }
            HttpResult result;
            if (chosen) {
                // Runs without the lock, so send() and the other callers are not held up by the
                // network.
                result = chosen->perform(job.transfer, *job.control);
            } else {
                result.error = "no HTTP transport";
            }
            // A transfer cancelled on the way posts nothing and leaves `ready` untouched.
            if (job.control->cancelled()) continue;
            {
                // Counted together with the post, so a waiter that sees the count finds the reply queued.
                std::lock_guard lock(mutex);
                MainThread::post([weak = weak_from_this(), id = job.id, result = std::move(result)]() mutable {
                    if (auto core = weak.lock()) core->deliver(id, std::move(result));
                });
                ++ready;
            }
            readyChanged.notify_all();
        }
    }

    // Main thread, from MainThread::drain.
    void deliver(std::uint64_t id, HttpResult result) {
        {
            std::lock_guard lock(mutex);
            // Lowered before the pending lookup, so a reply whose request was cancelled after
            // posting still balances its increment.
            --ready;
        }
        const auto it = pending.find(id);
        if (it == pending.end()) return;  // cancelled after it finished
        RefPtr<HttpRequest> request = std::move(it->second.request);
        // The entry is removed before the callback runs, so the callback may send or cancel
        // requests without disturbing this lookup, and pendingCount() no longer includes this one.
        pending.erase(it);

        Log::info("HTTP %s %s tag '%s': %ld, %zu bytes%s%s", methodName(request->method()),
                  urlWithoutQueryValues(request->url()).c_str(), request->tag().c_str(), result.code,
                  result.body.size(), result.error.empty() ? "" : ", ", result.error.c_str());
        if (request->targetExpired()) {
            Log::debug("HTTP reply for tag '%s' dropped: its target is gone", request->tag().c_str());
            return;
        }
        // Keeps the target alive while its callback runs, even if the callback releases the last
        // other reference.
        const RefPtr<Ref> keepTarget(request->target());
        const RefPtr<HttpResponse> response(HttpResponse::create(request.get(), std::move(result)));
        if (request->callback()) request->callback()(owner, response.get());
    }

    template <class Match>
    void cancelWhere(Match match) {
        for (auto it = pending.begin(); it != pending.end();) {
            if (match(*it->second.request)) {
                // The control tells the worker to skip or abandon the job, and erasing the entry
                // makes deliver() ignore a reply that is already posted.
                it->second.control->cancel();
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
    }

    HttpClient* owner;

    // Shared with the worker, under `mutex`.
    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable readyChanged;
    std::deque<Job> queue;
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<HttpTransferControl> current;
    std::size_t ready = 0;  // replies posted to the main thread and not yet taken
    bool quit = false;
    std::thread worker;

    // Main thread only.
    std::map<std::uint64_t, Pending> pending;
    std::uint64_t nextId = 1;
};

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport)
    : m_core(std::make_shared<Core>(this, std::move(transport))) {
    m_core->start();
}

// Blocks until the worker has left its loop, so the wait lasts as long as the transport takes to
// react to the cancel.
HttpClient::~HttpClient() { m_core->stop(); }

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard lock(m_core->mutex);
    m_core->transport = std::move(transport);
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Core::Job job{m_core->nextId++, request->transfer(), std::make_shared<HttpTransferControl>()};
    // Registered before the job is queued and moved from, so the id and control are still readable
    // here and the worker cannot finish a job that has no entry.
    m_core->pending.emplace(job.id, Core::Pending{RefPtr<HttpRequest>(request), job.control});
    {
        std::lock_guard lock(m_core->mutex);
        m_core->queue.push_back(std::move(job));
    }
    m_core->wake.notify_one();
}

void HttpClient::cancel(HttpRequest* request) {
    // Matches by identity: a request sent twice has two entries, and both are cancelled.
    m_core->cancelWhere([request](const HttpRequest& r) { return &r == request; });
}

void HttpClient::cancelByTag(std::string_view tag) {
    m_core->cancelWhere([tag](const HttpRequest& r) { return r.tag() == tag; });
}

void HttpClient::cancelAllForTarget(const Ref* target) {
    // Without this check, null would match the requests that have no target.
    if (!target) return;
    m_core->cancelWhere([target](const HttpRequest& r) { return r.target() == target; });
}

void HttpClient::cancelAll() {
    m_core->cancelWhere([](const HttpRequest&) { return true; });
}

// Counts queued and running requests as well as finished ones not yet delivered. It takes no lock,
// so it belongs on the main thread.
std::size_t HttpClient::pendingCount() const { return m_core->pending.size(); }

std::uint64_t HttpClient::bytesReceived() const {
    std::lock_guard lock(m_core->mutex);
    return m_core->current ? m_core->current->received() : 0;
}

// Waits for replies to be posted, not delivered: the callbacks still need the main thread to drain
// its queue. Returns false if the count is not reached in time.
bool HttpClient::waitForReplies(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_core->mutex);
    return m_core->readyChanged.wait_for(lock, timeout, [&] { return m_core->ready >= count; });
}

}  // namespace engine
