#pragma once
// The process's HTTP transfers over one libcurl multi handle, driven from the main thread:
// Poll moves every running transfer on without blocking and finishes the requests whose
// transfer ended. Main thread only.
#include <cstddef>
#include <unordered_map>

namespace engine::http {

class WebRequest;

class HttpClient {
public:
    static HttpClient& Get();

    void Poll();
    // Sleeps until a running transfer has activity or timeoutMs passed, then polls. For loops
    // that have nothing else to do (the runner between frames, tests, benchmarks).
    void Wait(int timeoutMs);
    size_t activeCount() const { return active_.size(); }

    // A transfer that receives no byte for this many seconds (connecting included) fails with a
    // network error; there is no bound on a transfer's total time. 30 by default; 0 = never.
    // A setting, read when a transfer starts.
    int stallTimeout() const { return stallTimeout_; }
    void SetStallTimeout(int seconds) { stallTimeout_ = seconds; }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    ~HttpClient();
    void Start(WebRequest& request);
    void Stop(WebRequest& request);  // drops the transfer without finishing the request

    void* multi_ = nullptr;
    struct Transfer {
        WebRequest* request;
        void* headers;  // curl_slist*
        char error[256];  // the transfer's own failure text (CURL_ERROR_SIZE)
    };
    std::unordered_map<void*, Transfer> active_;  // by easy handle
    bool polling_ = false;
    int stallTimeout_ = 30;
    friend class WebRequest;
};

}  // namespace engine::http
