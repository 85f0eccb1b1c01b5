#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: each route gives a canned reply; every request's
// path and headers are recorded. Replies can stall (to provoke timeouts), redirect, or be sent without
// a Content-Length so only the client's running count can stop an oversized body.

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class LocalHttpServer {
  public:
    struct Reply {
        int status = 200;
        std::string contentType = "text/plain";
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool stall = false;              // accept, read the request, then send nothing until stopped
        bool omitContentLength = false;  // send the body and close (length known only at the end)

        static Reply Body(int status, std::string body, std::string type = "text/plain");
        static Reply Stall();
        static Reply Unsized(std::string body);  // no Content-Length
        static Reply Redirect(std::string location);
    };
    struct Request {
        std::string path;
        std::map<std::string, std::string> headers;  // names lower-cased

        std::string Header(const std::string& lowerName) const;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;

    // Unknown paths get a 404.
    void Route(const std::string& path, Reply reply);
    std::vector<Request> requests() const;

  private:
    void AcceptLoop();
    void Serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, Reply> routes_;
    std::vector<Request> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 that nothing listens on (bound, then closed).
int UnusedLocalPort();

}  // namespace engine::test
