/*
 * Carries a GET from the caller to the web client and its result back. Get creates the request and
 * attaches the callback, Start packs a job and submits it, and the client's reply arrives in
 * Finish, which stores the result and completes the operation.
 */
#include "engine/io/HttpRequest.h"

#include <utility>

#include "engine/io/detail/HttpClient.h"

namespace engine {

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Pending:
            return "pending";
        case HttpOutcome::Ok:
            return "ok";
        case HttpOutcome::HttpError:
            return "HTTP error";
        case HttpOutcome::NetworkError:
            return "network error";
        case HttpOutcome::Timeout:
            return "timeout";
        case HttpOutcome::TooLarge:
            return "too large";
        case HttpOutcome::BadImage:
            return "bad image";
        case HttpOutcome::Refused:
            return "refused";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new outcome lacks a name.
    return "unknown";
}

HttpRequest::HttpRequest(Private, std::string url) : url_(std::move(url)) {}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpHeaders headers, Callback onDone,
                                              HttpOptions options) {
    auto request = std::make_shared<HttpRequest>(Private{}, url);
    // The callback is attached before Start, so it is in place before the request can complete.
    if (onDone)
        request->OnCompleted(
            [cb = std::move(onDone)](AsyncOperation& op) { cb(static_cast<HttpRequest&>(op)); });
    Start(request, std::move(headers), options, false);
    return request;
}

void HttpRequest::Start(const std::shared_ptr<HttpRequest>& request, HttpHeaders headers, HttpOptions options,
                        bool decodeImage) {
    detail::HttpJob job;
    job.url = request->url_;
    job.headers = std::move(headers);
    job.options = options;
    job.decodeImage = decodeImage;
    // The client keeps the request alive until it finishes, so fire-and-forget callers work.
    detail::HttpClient::Instance().Submit(std::move(job),
                                          [request](detail::HttpResponse& r) { request->Finish(r); });
}

// Moves the error and body out of the response, so an override that needs either must read them
// before calling this.
void HttpRequest::Accept(detail::HttpResponse& response) {
    outcome_ = response.outcome;
    status_ = response.status;
    error_ = std::move(response.error);
    body_ = std::move(response.body);
}

void HttpRequest::Finish(detail::HttpResponse& response) {
    // Results are stored before Complete, because completion callbacks read outcome, status and
    // body from the request.
    Accept(response);
    SetProgress(1.0f);
    Complete();
}

}  // namespace engine
