#pragma once
// What the worker thread hands back for one finished transfer.

#include <string>

#include "engine/io/HttpOutcome.h"
#include "engine/io/Image.h"

namespace engine::detail {

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    long status = 0;
    std::string error;
    std::string body;
    Image image;  // image downloads only
};

}  // namespace engine::detail
