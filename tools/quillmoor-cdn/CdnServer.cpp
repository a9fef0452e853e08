/*
 * Maps request targets to files below a root folder and answers GET and HEAD over connections kept
 * open between requests. Run accepts sockets in a blocking loop and hands each to a worker thread,
 * whose Serve registers the native handle and then loops in ServeRequests: read a head, let
 * Resolve build the answer, write the reply. Stop sets the stopping flag, shuts down the
 * registered sockets and wakes the accept, so that blocked calls return. The destructor calls Stop
 * and then joins the workers, which use the Impl until they leave. One mutex guards the worker and
 * handle lists.
 */
#include "tools/quillmoor-cdn/CdnServer.h"

#include <asio.hpp>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include <sys/socket.h>

#include "engine/core/Files.h"

namespace quillmoor::cdn {

namespace {

// Decodes in a single pass, so "%2541" becomes "%41" and not "A". A '%' without two hex digits
// after it clears ok and gives an empty string.
std::string PercentDecode(const std::string& s, bool& ok) {
    std::string out;
    ok = true;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) || !std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            ok = false;
            return {};
        }
        out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

std::string ContentTypeOf(const std::string& path) {
    const std::string ext = engine::files::Extension(path);
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".json") return "application/json; charset=utf-8";
    return "application/octet-stream";
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        default: return "Error";
    }
}

}  // namespace

// The query is cut off before decoding, so an encoded "%3F" stays part of the file name:
// "/a%3Fb?x=1" looks for "a?b". The path check comes after decoding, so it sees encoded dots and
// slashes as the characters they stand for.
CdnServer::Answer CdnServer::Resolve(const std::string& root, const std::string& target) {
    Answer a;
    std::string path = target.substr(0, target.find_first_of("?#"));
    bool ok = false;
    path = PercentDecode(path, ok);
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    if (!ok || !engine::files::IsSafeRelativePath(path)) {
        // A failed decode leaves the path empty as well, so ok has to be tested to tell it (400)
        // from a bare "/" (404).
        a.status = path.empty() && ok ? 404 : 400;
        a.body = a.status == 400 ? "bad path\n" : "not found\n";
        return a;
    }
    const std::string file = engine::files::Combine(root, path);
    if (!engine::files::FileExists(file)) {
        a.body = "not found\n";
        return a;
    }
    try {
        auto bytes = engine::files::ReadBytes(file);
        a.body.assign(bytes.begin(), bytes.end());
        a.status = 200;
        a.contentType = ContentTypeOf(file);
    } catch (const std::exception&) {
        a.body = "not found\n";
    }
    return a;
}

struct CdnServer::Impl {
    std::string root;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::list<std::thread> workers;
    std::list<int> openSockets;  // native handles, shut down on Stop to end blocked reads

    Impl(std::string r, uint16_t port)
        : root(std::move(r)), acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port)) {}

    void Serve(asio::ip::tcp::socket socket) {
        {
            std::lock_guard lock(mutex);
            // Stop sets the flag before it takes this mutex, so a worker either sees the flag here
            // or has its handle in the list by the time Stop walks it.
            if (stopping) return;
            openSockets.push_back(socket.native_handle());
        }
        ServeRequests(socket);
        std::lock_guard lock(mutex);
        // Removed while the socket is still open, so Stop can't shut down a descriptor number the
        // system has since given to something else.
        openSockets.remove(socket.native_handle());
    }

    void ServeRequests(asio::ip::tcp::socket& socket) {
        asio::error_code ec;
        asio::streambuf buffer;
        while (!stopping) {
            size_t n = asio::read_until(socket, buffer, "\r\n\r\n", ec);
            if (ec) return;
            std::string head(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + n);
            // read_until may have read beyond the blank line; only this head is consumed, and the
            // rest stays in the buffer for the next round.
            buffer.consume(n);
            std::string method = head.substr(0, head.find(' '));
            // For "GET /a HTTP/1.1" t0 is 4 and t1 is 6, which gives "/a". Without a second space
            // the target is empty.
            size_t t0 = head.find(' ') + 1, t1 = head.find(' ', t0);
            std::string target = t1 == std::string::npos ? std::string() : head.substr(t0, t1 - t0);
            Answer a;
            if (method != "GET" && method != "HEAD") {
                a.status = 405;
                a.body = "only GET and HEAD\n";
            } else {
                a = Resolve(root, target);
            }
            std::string reply = "HTTP/1.1 " + std::to_string(a.status) + " " + Reason(a.status) + "\r\nContent-Type: " + a.contentType +
                                "\r\nContent-Length: " + std::to_string(a.body.size()) + "\r\nConnection: keep-alive\r\n\r\n";
            // HEAD keeps the Content-Length of the body that GET would send.
            if (method != "HEAD") reply += a.body;
            asio::write(socket, asio::buffer(reply), ec);
            if (ec) return;
        }
    }
};

CdnServer::CdnServer(std::string root, uint16_t port) : impl_(std::make_unique<Impl>(std::move(root), port)) {}

CdnServer::~CdnServer() {
    Stop();
    // Joined without the lock: a worker takes it as it leaves.
    for (;;) {
        std::list<std::thread> workers;
        {
            std::lock_guard lock(impl_->mutex);
            workers.swap(impl_->workers);
        }
        if (workers.empty()) break;
        for (auto& t : workers)
            if (t.joinable()) t.join();
    }
}

// Asks the acceptor, so port 0 yields the number the system chose. Call it before Stop: on a
// closed acceptor local_endpoint throws.
uint16_t CdnServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

void CdnServer::Run() {
    while (!impl_->stopping) {
        asio::error_code ec;
        asio::ip::tcp::socket socket(impl_->io);
        impl_->acceptor.accept(socket, ec);
        // The flag is tested again after accept because the connection may be the one Stop made to
        // wake this loop.
        if (ec || impl_->stopping) break;
        std::lock_guard lock(impl_->mutex);
        impl_->workers.emplace_back([this, s = std::move(socket)]() mutable { impl_->Serve(std::move(s)); });
    }
}

void CdnServer::Stop() {
    // Only the first call does the work, so the destructor may follow an explicit Stop.
    if (impl_->stopping.exchange(true)) return;
    {
        std::lock_guard lock(impl_->mutex);
        for (int fd : impl_->openSockets) ::shutdown(fd, SHUT_RDWR);
    }
    asio::error_code ec;
    // Wake the blocking accept with a connection of our own, then close the acceptor.
    asio::ip::tcp::socket wake(impl_->io);
    wake.connect(impl_->acceptor.local_endpoint(), ec);
    impl_->acceptor.close(ec);
}

}  // namespace quillmoor::cdn
