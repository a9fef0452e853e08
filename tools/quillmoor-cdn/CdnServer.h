#pragma once
// A local content-delivery server for development: serves the files below one folder over plain
// HTTP/1.1 GET and HEAD on 127.0.0.1. The folder is laid out as the server layout, for example
// DIR/Android/release/1.0/bundleFiles.txt. Only paths whose every component is a plain name are
// served. Start runs the accept loop on its own thread; each connection gets a thread of its own.
#include <cstdint>
#include <memory>
#include <string>

namespace quillmoor::cdn {

class CdnServer {
public:
    // port 0 lets the system choose.
    CdnServer(std::string root, uint16_t port);
    ~CdnServer();
    CdnServer(const CdnServer&) = delete;
    CdnServer& operator=(const CdnServer&) = delete;

    uint16_t Port() const;
    // Blocks serving until Stop is called from another thread.
    void Run();
    void Stop();

    // The answer to one request line's target: status, content type and body.
    struct Answer {
        int status = 404;
        std::string contentType = "text/plain; charset=utf-8";
        std::string body;
    };
    static Answer Resolve(const std::string& root, const std::string& target);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quillmoor::cdn
