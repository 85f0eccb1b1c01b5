#pragma once
// An HTTP GET on a worker thread. The request finishes on the main thread in a later frame: routines
// co_await it as an AsyncOperation, other code passes a completion callback.
//
//   HttpRequest::Get("https://example.org/links.txt", {{"Accept", "application/json"}},
//       [](HttpRequest& r) { if (r.ok()) Use(r.text()); else Debug::Log("{}", r.error()); });

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/io/HttpOutcome.h"

namespace engine {

namespace detail {
class HttpClient;
struct HttpResponse;
}  // namespace detail

struct HttpHeader {
    std::string name;
    std::string value;
};
using HttpHeaders = std::vector<HttpHeader>;

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds timeout{20000};  // the whole transfer, redirects included
    size_t maxResponseBytes = 8u << 20;
    int maxRedirects = 5;
};

class HttpRequest : public AsyncOperation {
  public:
    using Callback = std::function<void(HttpRequest&)>;

    // Starts a GET. Only http:// and https:// addresses are fetched; anything else finishes Refused.
    static std::shared_ptr<HttpRequest> Get(std::string url, HttpHeaders headers = {}, Callback onDone = {},
                                            HttpOptions options = {});

    const std::string& url() const { return url_; }
    HttpOutcome outcome() const { return outcome_; }
    bool ok() const { return outcome_ == HttpOutcome::Ok; }
    // The HTTP status of the last reply, 0 when none arrived.
    long status() const { return status_; }
    // What went wrong, naming the address; empty when ok.
    const std::string& error() const { return error_; }
    // The reply body (also kept for HttpError replies).
    const std::string& text() const { return body_; }

  protected:
    struct Private {};  // lets make_shared reach the constructor while keeping it out of game code

  public:
    HttpRequest(Private, std::string url);

  protected:
    static void Start(const std::shared_ptr<HttpRequest>& request, HttpHeaders headers, HttpOptions options,
                      bool decodeImage);
    // Main thread: takes the worker's result, then completes the operation.
    virtual void Accept(detail::HttpResponse& response);

  private:
    void Finish(detail::HttpResponse& response);

    std::string url_;
    HttpOutcome outcome_ = HttpOutcome::Pending;
    long status_ = 0;
    std::string error_;
    std::string body_;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace engine
