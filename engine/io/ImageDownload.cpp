/*
 * Runs the HttpRequest path with image decoding switched on, and keeps the decoded picture next to
 * the usual result.
 */
#include "engine/io/ImageDownload.h"

#include <utility>

#include "engine/io/detail/HttpResponse.h"

namespace engine {

std::shared_ptr<ImageDownload> ImageDownload::Get(std::string url, HttpHeaders headers, Callback onDone,
                                                  HttpOptions options) {
    auto download = std::make_shared<ImageDownload>(Private{}, url);
    if (onDone)
        download->OnCompleted(
            [cb = std::move(onDone)](AsyncOperation& op) { cb(static_cast<ImageDownload&>(op)); });
    Start(download, std::move(headers), options, true);
    return download;
}

// Finish calls this override before completing, so the picture is already in place when the
// callback runs.
void ImageDownload::Accept(detail::HttpResponse& response) {
    image_ = std::move(response.image);
    HttpRequest::Accept(response);
}

}  // namespace engine
