#pragma once
// The one libcurl worker thread behind every web request. Transfers run side by side on a curl multi
// handle; each result goes back to the main thread through MainThreadQueue.
//
// The worker never touches request objects: it works on copies of the address, headers and options,
// and the main thread looks the waiting callback up by id, so a reset can drop callbacks safely.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/io/HttpRequest.h"
#include "engine/io/detail/HttpResponse.h"

namespace engine::detail {

struct HttpJob {
    std::string url;
    HttpHeaders headers;
    HttpOptions options;
    bool decodeImage = false;
    bool connectOnly = false;  // reachability probes: connect, send nothing
};

class HttpClient {
  public:
    static HttpClient& Instance();
    ~HttpClient();

    // Main thread. `onDone` runs on the main thread in a later frame, unless CancelAll comes first.
    void Submit(HttpJob job, std::function<void(HttpResponse&)> onDone);
    // Main thread: aborts every transfer and forgets every waiting callback.
    void CancelAll();
    // Main thread: callbacks still waiting.
    size_t waitingCount() const { return waiting_.size(); }

  private:
    HttpClient();
    void Run();
    void Deliver(uint64_t id, HttpResponse& response);
    static void PostResult(uint64_t id, HttpResponse response);
    void Wake();

    // Main thread only.
    std::unordered_map<uint64_t, std::function<void(HttpResponse&)>> waiting_;
    uint64_t nextId_ = 1;

    // Shared with the worker.
    struct Queued {
        uint64_t id;
        HttpJob job;
    };
    std::mutex mutex_;
    std::vector<Queued> queued_;
    bool cancelRequested_ = false;
    bool stopping_ = false;
    void* multi_ = nullptr;  // CURLM*, created and destroyed here, driven by the worker
    std::thread worker_;
};

// True for http:// and https:// addresses with something after the scheme and no spaces or control
// characters (case-insensitive scheme).
bool IsHttpUrl(std::string_view url);

}  // namespace engine::detail
