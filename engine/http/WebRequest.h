#pragma once
// One HTTP request, or a local read: "file://PATH" reads a file and "jar:file://ARCHIVE!/ENTRY"
// an entry of a zip archive, both reporting 200 on success. HTTP and HTTPS go through the
// shared HttpClient, which transfers in the background of the main thread: Send never blocks,
// and the state below moves on whenever HttpClient::Poll runs (the loaders poll it in their
// tick). Schemes are compared without regard to case. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/http/DownloadHandler.h"

namespace engine::http {

class WebForm;

class WebRequest : public Object {
public:
    WebRequest() = default;
    ~WebRequest() override;

    // A GET, a POST of a form (body and "Content-Type" from the form), and a POST of raw
    // bytes with the given "Content-Type". None of them attaches a receiver.
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    static std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form);
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::vector<uint8_t> body, const std::string& contentType);

    std::string url;
    std::string method = "GET";
    int timeout = 0;  // whole seconds; 0 = none. A request past it ends with a network error
    // Largest body accepted, in bytes; 0 = no bound. A longer body ends the request at once with
    // a network error, so nothing past it is kept.
    uint64_t maxBodyBytes = 0;
    std::shared_ptr<DownloadHandler> downloadHandler;
    bool disposeDownloadHandlerOnDispose = true;

    void SetRequestHeader(const std::string& name, const std::string& value);
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }
    const std::vector<uint8_t>& uploadData() const { return upload_; }
    void SetUploadData(std::vector<uint8_t> body) { upload_ = std::move(body); }

    // Starts the request once; a request that was sent already is not sent again.
    void Send();
    // Ends a running request with a network error; nothing for one that ended.
    void Abort();
    // Abort, then release the transfer (and the receiver, when so set).
    void Dispose();

    bool isSent() const { return sent_; }
    bool isDone() const { return done_; }
    float downloadProgress() const;
    uint64_t downloadedBytes() const { return received_; }
    long responseCode() const { return code_; }
    bool isNetworkError() const { return networkError_; }
    bool isHttpError() const { return httpError_; }
    // "" while no error; a network failure's text or "HTTP/1.1 404 Not Found".
    const std::string& error() const { return error_; }
    std::optional<std::string> GetResponseHeader(const std::string& name) const;  // case-insensitive

    // HttpClient side. ReceiveBody answers false once the body is past maxBodyBytes. A request
    // that ends past its body bound, or silent for the client's stall time, logs an error.
    void ReceiveHeaderLine(const std::string& line);
    bool ReceiveBody(const uint8_t* bytes, size_t size);
    void Finish(bool transferOk, long code, const std::string& failure);

private:
    void ReadLocal();

    std::vector<std::pair<std::string, std::string>> headers_;
    std::vector<uint8_t> upload_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::string statusLine_;
    uint64_t received_ = 0;
    int64_t contentLength_ = -1;
    long code_ = 0;
    bool sent_ = false, done_ = false, networkError_ = false, httpError_ = false, tooLarge_ = false;
    int stalledFor_ = 0;  // seconds of silence after which the client gave the transfer up
    void* transfer_ = nullptr;  // the running transfer's easy handle, owned by HttpClient
    std::string error_;
    friend class HttpClient;
};

}  // namespace engine::http
