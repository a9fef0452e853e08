/*
 * Runs web requests as easy handles on one multi handle. Start configures a handle from the
 * request and records it in active_; Poll moves the transfers on, and libcurl calls OnBody and
 * OnHeader from there to feed the request. Ended transfers are first collected, then removed
 * through Stop, and only then reported through Finish. The request's transfer_ and its active_
 * entry are set and cleared together.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <string>
#include <vector>

#include "engine/http/WebRequest.h"

namespace engine::http {

namespace {
size_t OnBody(char* data, size_t size, size_t n, void* user) {
    // Less than was handed over ends the transfer.
    return static_cast<WebRequest*>(user)->ReceiveBody(reinterpret_cast<const uint8_t*>(data), size * n) ? size * n : 0;
}

// libcurl hands over one header line per call, without a terminating zero. The blank line that
// ends the headers arrives here as an empty string, and the full size is returned because any
// other count would fail the transfer.
size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    std::string line(data, size * n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    static_cast<WebRequest*>(user)->ReceiveHeaderLine(line);
    return size * n;
}
}  // namespace

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

// Transfers still running are dropped without Finish. Clearing transfer_ keeps a request that
// outlives the client from calling Stop on it later.
HttpClient::~HttpClient() {
    for (auto& [easy, t] : active_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
        curl_slist_free_all(static_cast<curl_slist*>(t.headers));
        t.request->transfer_ = nullptr;
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::Start(WebRequest& r) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Only the web schemes go over the wire; local reads are the request's own, and a
    // redirect must not reach a local file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r);
    if (r.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(r.timeout));
    if (stallTimeout_ > 0) {
        // Dead connections end; slow live ones go on, however long they take.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(stallTimeout_));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallTimeout_));
    }
    curl_slist* headers = nullptr;
    if (r.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy the POST body, it reads from upload_ during the transfer, so those
        // bytes must stay unchanged until it ends. The explicit size lets the body contain zero
        // bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.upload_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.upload_.empty() ? "" : reinterpret_cast<const char*>(r.upload_.data()));
        // No "Expect: 100-continue" round trip before the body.
        headers = curl_slist_append(headers, "Expect:");
    } else if (r.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }
    for (auto& [name, value] : r.headers_) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps the address of the error buffer. Elements of an unordered_map stay in place
    // when it rehashes, so the buffer is valid until the entry is erased. It starts zeroed, which
    // lets Poll tell whether a text was written.
    Transfer& t = active_[easy] = Transfer{&r, headers, {}};
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
    r.transfer_ = easy;
    // This only queues the transfer; the data starts to move in a later Poll.
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
}

void HttpClient::Stop(WebRequest& r) {
    // A request without a transfer has a null transfer_, which is not a key here, so a repeated
    // Stop does nothing.
    auto it = active_.find(r.transfer_);
    if (it == active_.end()) return;
    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // after the handle that refers to it.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(it->first));
    curl_easy_cleanup(static_cast<CURL*>(it->first));
    curl_slist_free_all(static_cast<curl_slist*>(it->second.headers));
    active_.erase(it);
    r.transfer_ = nullptr;
}

void HttpClient::Poll() {
    // A request finished below may be disposed by code that runs from here; never re-enter.
    if (polling_ || active_.empty()) return;
    polling_ = true;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    struct Ended {
        WebRequest* request;
        bool ok;
        long code;
        std::string failure;
    };
    // Results are copied out because Stop frees the handle and the error buffer they come from.
    std::vector<Ended> ended;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = active_.find(msg->easy_handle);
        if (it == active_.end()) continue;
        long code = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
        CURLcode result = msg->data.result;
        // Without a total time-out of its own, a timed-out transfer stopped receiving.
        if (result == CURLE_OPERATION_TIMEDOUT && it->second.request->timeout <= 0) it->second.request->stalledFor_ = stallTimeout_;
        // The transfer's own text is preferred as more specific; the generic text for the result
        // code stands in when the buffer is empty.
        const char* detail = it->second.error;
        ended.push_back(Ended{it->second.request, result == CURLE_OK, code, *detail ? detail : curl_easy_strerror(result)});
    }
    // Every ended transfer is detached before the first Finish, which runs receiver code that may
    // start requests and so change active_.
    for (auto& e : ended) Stop(*e.request);
    polling_ = false;
    for (auto& e : ended) e.request->Finish(e.ok, e.code, e.failure);
}

void HttpClient::Wait(int timeoutMs) {
    if (active_.empty()) return;
    int fds = 0;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, timeoutMs, &fds);
    Poll();
}

}  // namespace engine::http
