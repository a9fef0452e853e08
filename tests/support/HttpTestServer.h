#pragma once
// An in-process HTTP/1.1 server on 127.0.0.1 with a port the OS picks, on its own threads, for
// tests and benchmarks of the web client and everything built on it. Each route answers with
// any status and body, after a delay, or misbehaves: stalls (never answers, or falls silent
// part-way through the body), cuts the body short after announcing its full length, resets
// the connection part-way, sends a body without end, or drops the connection without an
// answer. Paths without a route answer 404. Every request is logged.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmtest {

struct Response {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;
    bool stall = false;
    long truncateAfter = -1;  // bytes of the body sent before the connection closes; -1 = all
    bool drop = false;
    long stallAfter = -1;  // bytes of the body sent before the server falls silent; -1 = none
    bool reset = false;    // the early close of truncateAfter is a reset, not an orderly close
    bool endless = false;  // the body (repeated) goes on until the client leaves; no length
    long trickleBytes = 0;  // > 0: the body goes out this many bytes at a time, trickleMs apart
    int trickleMs = 0;

    static Response Status(int status, std::string body = "") {
        Response r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    static Response Stall() {
        Response r;
        r.stall = true;
        return r;
    }
    static Response CutShort(std::string body, long sendBytes) {
        Response r = Status(200, std::move(body));
        r.truncateAfter = sendBytes;
        return r;
    }
    // Headers announcing the whole body, sendBytes of it, then silence with the connection open.
    static Response StallAfter(std::string body, long sendBytes) {
        Response r = Status(200, std::move(body));
        r.stallAfter = sendBytes;
        return r;
    }
    static Response Reset(std::string body, long sendBytes) {
        Response r = CutShort(std::move(body), sendBytes);
        r.reset = true;
        return r;
    }
    // A close-delimited body that repeats `chunk` as fast as the client takes it.
    static Response Endless(std::string chunk) {
        Response r = Status(200, std::move(chunk));
        r.endless = true;
        return r;
    }
    // A slow but live answer: the body in pieces of `bytes`, `everyMs` apart.
    static Response Trickle(std::string body, long bytes, int everyMs) {
        Response r = Status(200, std::move(body));
        r.trickleBytes = bytes;
        r.trickleMs = everyMs;
        return r;
    }
    static Response Drop() {
        Response r;
        r.drop = true;
        return r;
    }
};

struct LoggedRequest {
    std::string method;
    std::string path;  // with its query
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // path is matched exactly, without the query.
    void Route(const std::string& path, Response response);
    std::string Url(const std::string& path) const;
    int Port() const;

    std::vector<LoggedRequest> Requests() const;
    size_t RequestCount(const std::string& path) const;

    // Closes every connection, stalled ones included; also done by the destructor.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qmtest
