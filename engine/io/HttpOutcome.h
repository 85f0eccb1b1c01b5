#pragma once
// How a web request ended.

namespace engine {

enum class HttpOutcome {
    Pending,       // not finished yet
    Ok,            // a 1xx-3xx reply arrived whole (and, for image downloads, decoded)
    HttpError,     // the server answered with status 400 or above; the body is kept
    NetworkError,  // no usable reply: name resolution, connection, TLS, protocol, too many redirects
    Timeout,       // the connection or the whole transfer took longer than allowed
    TooLarge,      // the reply was bigger than the size cap
    BadImage,      // an image download whose bytes are not an image we can decode
    Refused,       // the address is not an http or https address (also for redirects elsewhere)
};

const char* HttpOutcomeName(HttpOutcome outcome);

}  // namespace engine
