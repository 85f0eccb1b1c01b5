#pragma once
// An HTTP GET whose reply is decoded into an Image on the worker thread. It finishes BadImage when the
// bytes are not a picture. The renderer makes its texture from image() in the completion callback.

#include <memory>
#include <string>

#include "engine/io/HttpRequest.h"
#include "engine/io/Image.h"

namespace engine {

class ImageDownload : public HttpRequest {
  public:
    using Callback = std::function<void(ImageDownload&)>;

    static std::shared_ptr<ImageDownload> Get(std::string url, HttpHeaders headers = {}, Callback onDone = {},
                                              HttpOptions options = {});

    ImageDownload(Private p, std::string url) : HttpRequest(p, std::move(url)) {}

    const Image& image() const { return image_; }
    // Moves the pixels out (after a texture has been made from them, say).
    Image TakeImage() { return std::move(image_); }

  protected:
    void Accept(detail::HttpResponse& response) override;

  private:
    Image image_;
};

using ImageDownloadPtr = std::shared_ptr<ImageDownload>;

}  // namespace engine
