/*
 * Runs HTTP GETs and connect-only probes side by side on one worker thread. Submit stores the
 * callback under a fresh id, checks the address and headers, and queues the job; Run turns each
 * queued job into a Transfer, and Classify turns the finished one into a response. PostResult
 * carries that to the main thread, where Deliver finds the callback by id. The queue and the two
 * flags are shared under mutex_, while waiting_ and nextId_ need no lock because only the main
 * thread uses them.
 */
#include "engine/io/detail/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/io/Image.h"
#include "engine/io/IoSystem.h"
#include "engine/io/MainThreadQueue.h"

namespace engine::detail {
namespace {

// Owns the easy handle and its header list. curl holds raw pointers to this object, its errorText
// and its headers, so it must stay at one address until the handle is gone; that is why it lives
// in a unique_ptr.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string body;
    size_t cap = 0;
    bool tooLarge = false;
    bool decodeImage = false;
    bool connectOnly = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The cap itself is allowed: with a cap of 100 and 90 bytes held, 10 more fit and 11 are
    // refused. The flag lets Classify tell this stop from other write errors.
    if (t->body.size() + n > t->cap) {
        t->tooLarge = true;
        return 0;  // anything short of n makes curl stop with CURLE_WRITE_ERROR
    }
    t->body.append(data, n);
    return n;
}

bool IsTokenChar(char c) {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 folds upper case to lower: 'A' (0x41) becomes 'a' (0x61).
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Returns an error message, or empty when every header is safe to send.
std::string CheckHeaders(const HttpHeaders& headers) {
    for (const HttpHeader& h : headers) {
        if (h.name.empty()) return "a request header has an empty name";
        for (char c : h.name)
            if (!IsTokenChar(c))
                return fmt::format("request header name '{}' has a forbidden character", h.name);
        // A line break would end this header and start another; a NUL would cut short the C string
        // given to curl.
        for (char c : h.value)
            if (c == '\r' || c == '\n' || c == '\0')
                return fmt::format("request header '{}' has a line break or NUL in its value", h.name);
    }
    return {};
}

std::unique_ptr<Transfer> MakeTransfer(uint64_t id, HttpJob& job) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->url = std::move(job.url);
    t->cap = job.options.maxResponseBytes;
    t->decodeImage = job.decodeImage;
    t->connectOnly = job.connectOnly;
    t->easy = curl_easy_init();
    // The caller must check for a null handle; Run reports it as a failed request.
    if (!t->easy) return t;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    // Keeps curl from using signals for timeouts, which do not work well with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With maxRedirects at 0 a 302 is the final reply, and Classify counts it as Ok because it is
    // below 400.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, job.options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(job.options.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(job.options.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(job.options.timeout.count()));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "game/" GAME_VERSION);
    if (t->connectOnly) {
        // A probe needs no headers or body handling. It ends with status 0, which Classify reports
        // as Ok when the connection succeeds.
        curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
        return t;
    }
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // Stops a reply that announces a length over the cap; WriteBody catches one that announces
    // none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    for (const HttpHeader& h : job.headers) {
        // "Name;" sends a header with an empty value; "Name:" would remove curl's own header.
        std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    return t;
}

HttpResponse Classify(Transfer& t, CURLcode code) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    const std::string detail = t.errorText[0] ? std::string(t.errorText) : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OK:
            if (r.status >= 400) {
                r.outcome = HttpOutcome::HttpError;
                r.error = fmt::format("GET {}: HTTP {}", t.url, r.status);
            } else {
                r.outcome = HttpOutcome::Ok;
            }
            break;
        case CURLE_OPERATION_TIMEDOUT:
            r.outcome = HttpOutcome::Timeout;
            r.error = fmt::format("GET {}: timed out ({})", t.url, detail);
            break;
        case CURLE_FILESIZE_EXCEEDED:
            r.outcome = HttpOutcome::TooLarge;
            r.error = fmt::format("GET {}: reply larger than {} bytes", t.url, t.cap);
            break;
        case CURLE_WRITE_ERROR:
            r.outcome = t.tooLarge ? HttpOutcome::TooLarge : HttpOutcome::NetworkError;
            r.error = t.tooLarge ? fmt::format("GET {}: reply larger than {} bytes", t.url, t.cap)
                                 : fmt::format("GET {}: {}", t.url, detail);
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
            r.outcome = HttpOutcome::Refused;
            r.error = fmt::format("GET {}: only http and https are allowed ({})", t.url, detail);
            break;
        default:
            r.outcome = HttpOutcome::NetworkError;
            r.error = fmt::format("GET {}: {}", t.url, detail);
            break;
    }
    // Other failures keep whatever part of the body arrived, so an HTTP error page stays readable.
    if (r.outcome != HttpOutcome::TooLarge) r.body = std::move(t.body);
    // Decoding here keeps its cost on the worker thread. Success replaces the raw bytes with the
    // image; failure leaves them in body.
    if (r.outcome == HttpOutcome::Ok && t.decodeImage) {
        std::string why;
        const auto* bytes = reinterpret_cast<const uint8_t*>(r.body.data());
        if (DecodeImage({bytes, r.body.size()}, r.image, why)) {
            r.body.clear();
        } else {
            r.outcome = HttpOutcome::BadImage;
            r.error = fmt::format("GET {}: {}", t.url, why);
        }
    }
    return r;
}

}  // namespace

bool IsHttpUrl(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (char(url[i] | 0x20) != prefix[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // This scan also covers the scheme, where 0x1A and 0x0F would fold to ':' and '/' above. The
    // cast lets bytes from 0x80 up pass.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // The queue must outlive this client, which posts to it until its worker has stopped.
    MainThreadQueue::pendingCount();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // The worker starts last because Run uses multi_ at once.
    worker_ = std::thread([this] { Run(); });
}

// The worker must be joined before the multi handle is freed, since it is still using it. Waking
// it avoids waiting out the poll; unfinished transfers are dropped without a result.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

void HttpClient::Wake() {
    // curl allows this call from another thread. A wake sent before the poll begins is not lost:
    // the next poll returns at once.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::Submit(HttpJob job, std::function<void(HttpResponse&)> onDone) {
    EnsureIoSystem();
    const uint64_t id = nextId_++;
    // Registered before the checks, so a refused job reports through the same posted path as a
    // finished one.
    waiting_.emplace(id, std::move(onDone));
    std::string problem;
    if (!IsHttpUrl(job.url))
        problem = fmt::format("GET {}: only http and https addresses are fetched", job.url);
    else
        problem = CheckHeaders(job.headers);
    if (!problem.empty()) {
        HttpResponse r;
        r.outcome = HttpOutcome::Refused;
        // The address message already starts with "GET "; those from CheckHeaders need the prefix.
        r.error = problem.starts_with("GET ") ? problem : fmt::format("GET {}: {}", job.url, problem);
        PostResult(id, std::move(r));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({id, std::move(job)});
    }
    Wake();
}

// Results already posted become harmless, because Deliver no longer finds their ids and ids are
// not reused.
void HttpClient::CancelAll() {
    waiting_.clear();
    {
        std::lock_guard lock(mutex_);
        queued_.clear();
        cancelRequested_ = true;
    }
    Wake();
}

void HttpClient::Deliver(uint64_t id, HttpResponse& response) {
    auto it = waiting_.find(id);
    if (it == waiting_.end()) return;  // cancelled by a reset
    auto callback = std::move(it->second);
    // Erased before the call so that the callback may itself call Submit or CancelAll, either of
    // which can invalidate the iterator.
    waiting_.erase(it);
    callback(response);
}

void HttpClient::PostResult(uint64_t id, HttpResponse response) {
    MainThreadQueue::Post([id, r = std::move(response)]() mutable { Instance().Deliver(id, r); });
}

void HttpClient::Run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
    auto dropAll = [&] {
        // Each handle must leave the multi handle before clear destroys its Transfer and cleans
        // the handle up.
        for (auto& [easy, t] : active)
            curl_multi_remove_handle(multi, easy);
        active.clear();
    };
    for (;;) {
        std::vector<Queued> incoming;
        bool cancel = false;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            incoming.swap(queued_);
            cancel = std::exchange(cancelRequested_, false);
        }
        // Cancel comes before the new jobs are added: CancelAll emptied the queue, so whatever is
        // in incoming was submitted after it and must survive.
        if (cancel) dropAll();
        for (Queued& q : incoming) {
            auto t = MakeTransfer(q.id, q.job);
            if (!t->easy) {
                HttpResponse r;
                r.error = fmt::format("GET {}: could not create a transfer", t->url);
                PostResult(q.id, std::move(r));
                continue;
            }
            curl_multi_add_handle(multi, t->easy);
            // Copied out first, because t is empty once moved into the map.
            CURL* easy = t->easy;
            active.emplace(easy, std::move(t));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) continue;
            Transfer& t = *it->second;
            // The result and id are read before the removal and erase below, which invalidate msg
            // and destroy t.
            HttpResponse r = Classify(t, msg->data.result);
            const uint64_t id = t.id;
            curl_multi_remove_handle(multi, msg->easy_handle);
            active.erase(it);
            PostResult(id, std::move(r));
        }
        // Sleeps until there is socket activity, a wake or the timeout: 50 ms with transfers
        // running, 1000 ms when idle.
        curl_multi_poll(multi, nullptr, 0, active.empty() ? 1000 : 50, nullptr);
    }
    dropAll();
}

}  // namespace engine::detail
