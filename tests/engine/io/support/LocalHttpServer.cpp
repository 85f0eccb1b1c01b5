/*
 * Serves canned HTTP replies over loopback sockets. One acceptor thread starts a thread per
 * connection, which reads a single request head, records it, looks up the route and answers before
 * closing. The mutex guards the routes, the recorded requests, the connection list and the stop
 * flag, while socket traffic runs outside it. Shutdown sets the flag, wakes stalled replies, and
 * joins the acceptor before the connection threads.
 */
#include "tests/engine/io/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace engine::test {
namespace {

int BindLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for any free port, so parallel test runs do not collide; getsockname
    // then reads back which one was given.
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("bind failed");
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return; a SIGPIPE would end the whole test process.
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (size cap, timeout): fine for a test server
        sent += size_t(n);
    }
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

LocalHttpServer::Reply LocalHttpServer::Reply::Body(int status, std::string body, std::string type) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(type);
    return r;
}

LocalHttpServer::Reply LocalHttpServer::Reply::Stall() {
    Reply r;
    r.stall = true;
    return r;
}

LocalHttpServer::Reply LocalHttpServer::Reply::Unsized(std::string body) {
    Reply r = Body(200, std::move(body));
    r.omitContentLength = true;
    return r;
}

// The empty body still yields "Content-Length: 0", so the client knows the reply is complete
// without waiting for the close.
LocalHttpServer::Reply LocalHttpServer::Reply::Redirect(std::string location) {
    Reply r = Body(302, "");
    r.headers.push_back({"Location", std::move(location)});
    return r;
}

// Serve stores names in lower case, so a name with capitals finds nothing. An absent header and an
// empty one both give "".
std::string LocalHttpServer::Request::Header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
}

LocalHttpServer::LocalHttpServer() {
    listenFd_ = BindLoopback(port_);
    // Once listen returns, the kernel queues connections, so a client may connect as soon as the
    // constructor is done, even before the acceptor thread runs.
    listen(listenFd_, 16);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

// The flag is set under the mutex so that a stalled Serve cannot miss the wake-up between testing
// it and going to sleep. The lock is released before the joins because both loops need it to
// finish. With the acceptor gone nothing adds to `connections_`, so it can be walked without the
// lock.
LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    acceptor_.join();
    for (std::thread& t : connections_)
        t.join();
    close(listenFd_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier reply for the same path. Serve works on a copy, so a request already
    // being answered is unaffected.
    routes_[path] = std::move(reply);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::AcceptLoop() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms timeout bounds how long the destructor waits for this thread; a blocking
        // accept would not notice the stop flag.
        if (poll(&p, 1, 20) <= 0) continue;
        const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // A finished thread stays in the list until the destructor joins it.
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

void LocalHttpServer::Serve(int fd) {
    std::string head;
    char buffer[4096];
    // The size is tested before each read, so the head can run up to 4095 bytes past 65536. Two
    // seconds of silence also end the loop.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) break;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, size_t(n));
    }
    if (head.find("\r\n\r\n") == std::string::npos) {
        close(fd);  // a connect-only probe, or a client that gave up
        return;
    }
    Request request;
    const size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t sp1 = requestLine.find(' ');
    const size_t sp2 = requestLine.find(' ', sp1 + 1);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, giving "/a?x=1": the query is part of
    // the path, and a route must include it to match.
    request.path = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t pos = lineEnd + 2;
    while (pos < head.size()) {
        const size_t end = head.find("\r\n", pos);
        // An empty line (end == pos) closes the headers; whatever follows it is ignored.
        if (end == pos || end == std::string::npos) break;
        const std::string line = head.substr(pos, end - pos);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            // Header names are case-insensitive. The unsigned char parameter matters because
            // tolower is undefined for negative values.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            std::string value = line.substr(colon + 1);
            // For a value made only of spaces the search gives npos, and the erase then clears it
            // all.
            value.erase(0, value.find_first_not_of(' '));
            request.headers[name] = value;
        }
        pos = end + 2;
    }
    Reply reply;
    {
        std::unique_lock lock(mutex_);
        // Recorded before any byte is sent, so a client that has its answer can rely on requests()
        // containing its request.
        requests_.push_back(request);
        auto it = routes_.find(request.path);
        if (it != routes_.end())
            reply = it->second;
        else
            reply = Reply::Body(404, "not found");
        if (reply.stall) {
            // Waiting releases the mutex, so other connections are still served while this one
            // hangs.
            stopped_.wait(lock, [this] { return stopping_; });
            lock.unlock();
            close(fd);
            return;
        }
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.omitContentLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [k, v] : reply.headers)
        out += k + ": " + v + "\r\n";
    out += "Connection: close\r\n\r\n";
    SendAll(fd, out);
    SendAll(fd, reply.body);
    // Ends the sending side only. Without a Content-Length this is how the client learns that the
    // body is complete.
    shutdown(fd, SHUT_WR);
    // Let the client read to the end before the socket goes away.
    pollfd p{fd, POLLIN, 0};
    // Closing a socket with unread input can reset the connection and discard data the client has
    // not read yet, so input is drained until the client closes or stays silent for a second.
    while (poll(&p, 1, 1000) > 0 && recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    close(fd);
}

int UnusedLocalPort() {
    int port = 0;
    const int fd = BindLoopback(port);
    close(fd);
    return port;
}

}  // namespace engine::test
