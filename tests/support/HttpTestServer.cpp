/*
 * Answers HTTP/1.1 requests on the loopback address with prepared responses, including slow, cut,
 * silent and endless ones. One thread accepts connections and starts a thread for each, where
 * Serve reads a request, logs it, copies the response for its path and sends it, then waits for
 * the next on the same connection. Routes, log, connections and threads are shared under one
 * mutex. Every wait checks the stopping flag at short intervals, and Stop relies on that to join
 * the threads.
 */
#include "tests/support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace qmtest {

// The threads use this object through a plain pointer, so it must outlive them. The server's
// destructor calls Stop, which joins them before the state is released.
struct HttpTestServer::State {
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::map<std::string, Response> routes;
    std::vector<LoggedRequest> log;
    // Sockets being served now. Serve takes its own out before closing it, so Stop cannot shut
    // down a number the system has since given to something else.
    std::vector<int> connections;
    // Threads stay here after their connection ends and are joined only in Stop.
    std::vector<std::thread> threads;
    std::thread acceptor;

    void AcceptLoop();
    void Serve(int fd);
    // Waits for fd to become readable; false when the server stops or the wait times out.
    bool WaitReadable(int fd, int timeoutMs = -1);
    bool SendAll(int fd, const char* data, size_t size);
    bool SleepUnlessStopping(int ms);
};

namespace {
const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

std::string Lower(std::string s) {
    // The parameter is unsigned because tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
}  // namespace

HttpTestServer::HttpTestServer() : state_(std::make_unique<State>()) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so servers can run side by side; getsockname then
    // reads back which it was.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0) {
        ::close(fd);
        throw std::runtime_error("HttpTestServer: cannot listen on 127.0.0.1");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    state_->listenFd = fd;
    state_->port = ntohs(addr.sin_port);
    // The socket is already listening, so a client may connect before this thread gets to run; the
    // connection waits in the queue.
    state_->acceptor = std::thread([s = state_.get()] { s->AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() { Stop(); }

void HttpTestServer::Stop() {
    auto& s = *state_;
    // Only the first call does the work. The destructor after an explicit Stop returns here.
    if (s.stopping.exchange(true)) return;
    // The acceptor goes first: once it has ended, no connection or thread can be added behind the
    // steps below.
    if (s.acceptor.joinable()) s.acceptor.join();
    ::close(s.listenFd);
    {
        std::lock_guard lock(s.mutex);
        // Shutting the sockets down wakes threads blocked in a send to a client that has stopped
        // reading.
        for (int fd : s.connections) ::shutdown(fd, SHUT_RDWR);
    }
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(s.mutex);
        // The threads are moved out so that the joins run without the lock. Serve needs it to
        // remove its connection, and joining while holding it would deadlock.
        threads.swap(s.threads);
    }
    for (auto& t : threads) t.join();
}

void HttpTestServer::Route(const std::string& path, Response response) {
    std::lock_guard lock(state_->mutex);
    // Replaces an earlier response for the path. A request already being answered keeps the copy
    // it took.
    state_->routes[path] = std::move(response);
}

std::string HttpTestServer::Url(const std::string& path) const {
    // A missing leading slash is added, so "x" and "/x" give the same address and an empty path
    // gives the root.
    return "http://127.0.0.1:" + std::to_string(state_->port) + (path.empty() || path[0] != '/' ? "/" : "") + path;
}

int HttpTestServer::Port() const { return state_->port; }

std::vector<LoggedRequest> HttpTestServer::Requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->log;
}

size_t HttpTestServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<size_t>(std::count_if(state_->log.begin(), state_->log.end(), [&](auto& r) {
        // A query does not matter: "/x" counts "/x?v=1" as well, but not "/xy".
        return r.path == path || r.path.rfind(path + "?", 0) == 0;
    }));
}

bool HttpTestServer::State::WaitReadable(int fd, int timeoutMs) {
    // With the default of -1 this deadline is never looked at, and the wait ends only on data, an
    // error or a stop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!stopping) {
        pollfd p{fd, POLLIN, 0};
        // Polling in slices of 50 ms bounds how long a stop goes unnoticed. A closed peer also
        // counts as readable; the following recv then returns 0.
        int r = ::poll(&p, 1, 50);
        if (r > 0) return true;
        if (r < 0) return false;
        if (timeoutMs >= 0 && std::chrono::steady_clock::now() >= deadline) return false;
    }
    return false;
}

bool HttpTestServer::State::SleepUnlessStopping(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 5)));
    return !stopping;
}

// Repeats until all bytes are out, since send may take only part of them. MSG_NOSIGNAL turns a
// vanished client into a plain failure in place of a signal that would end the test process.
bool HttpTestServer::State::SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void HttpTestServer::State::AcceptLoop() {
    while (WaitReadable(listenFd)) {
        int fd = ::accept(listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        // The lock covers both lists, so a connection is registered before its thread can try to
        // remove it.
        std::lock_guard lock(mutex);
        connections.push_back(fd);
        threads.emplace_back([this, fd] { Serve(fd); });
    }
}

void HttpTestServer::State::Serve(int fd) {
    // Outlives the single request: bytes read past the end of one are the start of the next.
    std::string buffer;
    char chunk[65536];
    bool open = true, resetClose = false;
    while (open && !stopping) {
        // One request: headers up to the blank line, then Content-Length bytes of body.
        size_t headerEnd;
        while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!WaitReadable(fd)) { open = false; break; }
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) { open = false; break; }
            buffer.append(chunk, static_cast<size_t>(n));
        }
        if (!open) break;
        LoggedRequest req;
        std::string head = buffer.substr(0, headerEnd);
        buffer.erase(0, headerEnd + 4);
        size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        // The target lies between the first and the last space: "GET /a?b HTTP/1.1" has them at 3
        // and 8, which leaves "/a?b".
        auto sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
        req.method = requestLine.substr(0, sp1);
        req.path = sp1 == std::string::npos ? "/" : requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            size_t e = head.find("\r\n", pos);
            if (e == std::string::npos) e = head.size();
            std::string line = head.substr(pos, e - pos);
            auto colon = line.find(':');
            // Names are stored in lower case so that lookups need not care how the client wrote
            // them. A repeated header keeps its last value.
            if (colon != std::string::npos) req.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
            pos = e + 2;
        }
        // Without a Content-Length the request counts as having no body.
        size_t bodyLen = req.headers.count("content-length") ? std::stoul(req.headers["content-length"]) : 0;
        while (buffer.size() < bodyLen) {
            if (!WaitReadable(fd)) { open = false; break; }
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) { open = false; break; }
            buffer.append(chunk, static_cast<size_t>(n));
        }
        if (!open) break;
        req.body = buffer.substr(0, bodyLen);
        buffer.erase(0, bodyLen);

        // Routes are matched without the query, while the log keeps the path as it was sent.
        std::string route = req.path.substr(0, req.path.find('?'));
        Response resp = Response::Status(404, "Not Found");
        {
            std::lock_guard lock(mutex);
            // Logged before anything is sent, so a client that has its answer finds the request in
            // the log. The response is copied under the same lock, and sending then runs without
            // it.
            log.push_back(req);
            if (auto it = routes.find(route); it != routes.end()) resp = it->second;
        }
        if (resp.delayMs > 0 && !SleepUnlessStopping(resp.delayMs)) break;
        if (resp.stall) {
            // Hold the connection without a word until the client gives up or the server stops.
            while (WaitReadable(fd) && ::recv(fd, chunk, sizeof chunk, 0) > 0) {}
            break;
        }
        // The client gets no byte of an answer, just the end of the connection.
        if (resp.drop) break;
        bool noBody = resp.status == 204 || resp.status == 304 || req.method == "HEAD";
        std::string out = "HTTP/1.1 " + std::to_string(resp.status) + " " + Reason(resp.status) + "\r\n";
        // An endless body has no length to announce, so the closing of the connection marks its
        // end. The body is sent over and over until the client leaves or the server stops.
        if (resp.endless) out += "Connection: close\r\n";
        else if (!noBody) out += "Content-Length: " + std::to_string(resp.body.size()) + "\r\n";
        for (auto& [k, v] : resp.headers) out += k + ": " + v + "\r\n";
        out += "\r\n";
        if (resp.endless) {
            if (SendAll(fd, out.data(), out.size()) && !resp.body.empty())
                while (!stopping && SendAll(fd, resp.body.data(), resp.body.size())) {}
            break;
        }
        size_t bodySend = noBody ? 0 : resp.body.size();
        // The header above still announces the full size, so the client can tell that the body is
        // short. A limit at or beyond the body's length cuts nothing.
        bool cut = resp.truncateAfter >= 0 && static_cast<size_t>(resp.truncateAfter) < bodySend;
        if (cut) bodySend = static_cast<size_t>(resp.truncateAfter);
        // Compared with the length left after a cut, so when both are set the silence applies only
        // if it comes first.
        const bool fallSilent = resp.stallAfter >= 0 && static_cast<size_t>(resp.stallAfter) < bodySend;
        if (fallSilent) bodySend = static_cast<size_t>(resp.stallAfter);
        if (!SendAll(fd, out.data(), out.size())) break;
        bool sent = true;
        for (size_t at = 0; sent && at < bodySend;) {
            const size_t piece = resp.trickleBytes > 0 ? std::min(bodySend - at, static_cast<size_t>(resp.trickleBytes)) : bodySend - at;
            // The pause comes before each piece but the first: 10 bytes in pieces of 4 go out as
            // 4, 4 and 2 with two pauses.
            if (at > 0 && !SleepUnlessStopping(resp.trickleMs)) sent = false;
            else sent = SendAll(fd, resp.body.data() + at, piece);
            at += piece;
        }
        if (!sent) break;
        // Unlike a cut, this keeps the connection open, so the client sees no end and has to rely
        // on its own timeout.
        if (fallSilent) {
            while (WaitReadable(fd) && ::recv(fd, chunk, sizeof chunk, 0) > 0) {}
            break;
        }
        if (cut && resp.reset) {
            // A zero linger time makes the close send a reset, with no orderly end before it.
            linger l{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            resetClose = true;
        }
        if (cut) break;
        // Without that header the connection stays open for another request, as HTTP/1.1 does by
        // default.
        if (Lower(req.headers["connection"]) == "close") break;
    }
    {
        std::lock_guard lock(mutex);
        connections.erase(std::remove(connections.begin(), connections.end(), fd), connections.end());
    }
    // Skipped for a reset, because a shutdown would send the orderly end that the reset is meant
    // to replace.
    if (!resetClose) ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

}  // namespace qmtest
