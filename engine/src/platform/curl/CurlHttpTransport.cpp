// CurlHttpTransport: one easy handle per transfer on the client's worker thread.
#include "engine/curl/CurlHttpTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

// Applies to GET only; perform turns redirects off for POST.
constexpr long kGetRedirectLimit = 5;

// The deleters let perform return early at any point and still free the handle and the header
// list.
struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Shared by the three callbacks of one transfer. It lives on perform's stack, which is enough
// because curl_easy_perform blocks until the last callback has run. overLimit lets perform tell
// its own size abort from other failed writes.
struct Sink {
    HttpResult* result;
    HttpTransferControl* control;
    std::uint64_t maxBodyBytes;
    bool overLimit = false;
};

// A maxBodyBytes of 0 means no limit. With a limit of 100 and 90 bytes held, a piece of 10 is
// taken, while a piece of 11 is refused whole and ends the transfer.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    // Taking less than was handed over makes libcurl abort the transfer.
    if (sink->maxBodyBytes > 0 && sink->result->body.size() + bytes > sink->maxBodyBytes) {
        sink->overLimit = true;
        return 0;
    }
    sink->result->body.insert(sink->result->body.end(), data, data + bytes);
    sink->control->addReceived(bytes);
    return bytes;
}

// libcurl passes one complete header line per call, status lines included, so a redirected GET
// collects the lines of every reply on the way. The empty line that ends a header block is
// dropped.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) sink->result->headers.push_back(std::move(line));
    // The full count goes back, not the trimmed length, since any other number would abort the
    // transfer.
    return size * count;
}

// A non-zero return aborts the transfer: that is how cancel reaches libcurl.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Sink*>(user)->control->cancelled() ? 1 : 0;
}

// Rounds to the nearest millisecond: 2.5 gives 2500. Zero and negative values give 0, which
// libcurl reads as no transfer limit, or as its default connect limit.
long milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0; }

}  // namespace

CurlHttpTransport::CurlHttpTransport() {
    // Global setup belongs to the process, so the flag is shared by all instances, and a second
    // constructor waits until the first has finished it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult CurlHttpTransport::perform(const HttpTransfer& transfer, HttpTransferControl& control) {
    HttpResult result;
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        result.error = "curl_easy_init failed";
        return result;
    }
    CURL* handle = easy.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Sink sink{&result, &control, transfer.maxBodyBytes};

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    for (const auto& line : transfer.headers) {
        // The head stays the same after the first append.
        curl_slist* head = curl_slist_append(headers.get(), line.c_str());
        // Ownership is taken once. Resetting to the same head again would free the list that is
        // still being built.
        if (head && !headers) headers.reset(head);
    }

    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // signals cannot time out a worker thread
    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(transfer.connectTimeout));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, milliseconds(transfer.transferTimeout));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &sink);
    // libcurl leaves progress calls off by default; without this line onProgress would not run and
    // a cancel would go unnoticed.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &sink);
    if (transfer.method == HttpMethod::Post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the body must stay unchanged until
        // perform returns. The explicit size lets it contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
        // A redirect answer to a POST goes back to the caller with its 3xx status.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kGetRedirectLimit);
    }

    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    // Asked for even after a failure, so a reply that broke off midway still reports its status. 0
    // means that no status arrived.
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status > 0) result.code = status;
    if (code == CURLE_OK) {
        // Means only that the exchange completed: a 404 also ends up here, with 404 in code.
        result.transportOk = true;
    } else if (sink.overLimit) {
        // The part received so far is dropped so that it cannot pass for a whole reply. Other
        // failures keep what arrived.
        result.body.clear();
        result.error = "reply body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else {
        // The buffer starts out empty and stays so when libcurl has no detail to add; then the
        // general text for the code is used.
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    }
    return result;
}

}  // namespace engine
