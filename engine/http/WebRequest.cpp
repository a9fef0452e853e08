/*
 * Carries a request from Send to a single Finish. Web addresses go to HttpClient, which feeds
 * headers and body back in; local reads and unsupported schemes finish inside Send itself.
 * ReceiveBody counts the bytes, enforces the bound and passes them to the receiver. Finish sorts
 * the outcome into network error, HTTP error or success, sets done_, and then completes the
 * receiver.
 */
#include "engine/http/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/LocalPath.h"
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/http/WebForm.h"

namespace engine::http {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}
}  // namespace

WebRequest::~WebRequest() { Dispose(); }

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    auto r = std::make_shared<WebRequest>();
    r->url = url;
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const WebForm& form) {
    return Post(url, form.data(), form.contentType());
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::vector<uint8_t> body, const std::string& contentType) {
    auto r = Get(url);
    r->method = "POST";
    r->upload_ = std::move(body);
    r->SetRequestHeader("Content-Type", contentType);
    return r;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // A name already present, in whatever case, keeps its spelling and place and takes the new
    // value, so no header is sent twice.
    for (auto& h : headers_)
        if (Lower(h.first) == Lower(name)) {
            h.second = value;
            return;
        }
    headers_.emplace_back(name, value);
}

void WebRequest::Send() {
    if (sent_) return;
    // Set before any work, since Finish may run receiver code before Send returns.
    sent_ = true;
    if (!downloadHandler) downloadHandler = std::make_shared<DownloadHandlerBuffer>();
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
        HttpClient::Get().Start(*this);
    } else if (StartsWithNoCase(url, "file://") || StartsWithNoCase(url, "jar:")) {
        ReadLocal();
    } else {
        Finish(false, 0, "Unsupported protocol");
    }
}

void WebRequest::ReadLocal() {
    auto bytes = ReadLocalBytes(url);
    if (!bytes) {
        Finish(false, 0, "Cannot read local file");
        return;
    }
    contentLength_ = static_cast<int64_t>(bytes->size());
    // A file over the bound makes ReceiveBody answer false, and Finish then reports the size error
    // rather than the 200 passed here.
    Finish(ReceiveBody(bytes->data(), bytes->size()), 200, "");
}

void WebRequest::Abort() {
    if (!sent_ || done_) return;
    // The transfer is stopped first so that it can deliver nothing more to a finished request.
    if (transfer_) HttpClient::Get().Stop(*this);
    Finish(false, 0, "Request aborted");
}

void WebRequest::Dispose() {
    // Abort comes before the receiver is released, so a running request still completes it, as
    // failed.
    Abort();
    if (disposeDownloadHandlerOnDispose) downloadHandler.reset();
}

float WebRequest::downloadProgress() const {
    if (done_ && !networkError_ && !httpError_) return 1.0f;
    // With 50 of 200 bytes this gives 0.25. The cap covers a body longer than announced; an
    // unknown length gives 0 until the request succeeds.
    if (contentLength_ > 0) return std::min(1.0f, static_cast<float>(received_) / static_cast<float>(contentLength_));
    return 0.0f;
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    std::string key = Lower(name);
    for (auto& [n, v] : responseHeaders_)
        if (Lower(n) == key) return v;
    return std::nullopt;
}

void WebRequest::ReceiveHeaderLine(const std::string& line) {
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response begins (the first, or the one after a redirect or "100 Continue").
        statusLine_ = Trim(line);
        responseHeaders_.clear();
        contentLength_ = -1;
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string::npos) return;
    std::string name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
    if (Lower(name) == "content-length") {
        try {
            // stoll throws on text that is no number and on one too large, and the length then
            // counts as unknown.
            contentLength_ = std::stoll(value);
        } catch (const std::exception&) {
            contentLength_ = -1;
        }
    }
    responseHeaders_.emplace_back(std::move(name), std::move(value));
}

bool WebRequest::ReceiveBody(const uint8_t* bytes, size_t size) {
    // Comparing with the room left avoids overflow in a sum, and min keeps the subtraction from
    // wrapping. With a bound of 100 and 90 received, 10 more bytes pass and 11 are refused whole.
    // After a refusal tooLarge_ turns away all later data.
    if (tooLarge_ || (maxBodyBytes > 0 && size > maxBodyBytes - std::min(received_, maxBodyBytes))) {
        tooLarge_ = true;
        return false;
    }
    received_ += size;
    if (downloadHandler) downloadHandler->ReceiveData(bytes, size);
    return true;
}

void WebRequest::Finish(bool transferOk, long code, const std::string& failure) {
    if (done_) return;
    code_ = code;
    // Tested first because refusing data also makes libcurl report a failed transfer, whose text
    // would hide the real cause.
    if (tooLarge_) {
        networkError_ = true;
        error_ = "The body is larger than " + std::to_string(maxBodyBytes) + " bytes";
        log::Error(method + " " + url + ": the body passed " + std::to_string(maxBodyBytes) + " bytes; the transfer was cut off");
    } else if (!transferOk) {
        if (stalledFor_ > 0) log::Error(method + " " + url + ": nothing received for " + std::to_string(stalledFor_) + " s; the transfer was given up");
        networkError_ = true;
        error_ = failure;
    } else if (code >= 400) {
        httpError_ = true;
        error_ = statusLine_.empty() ? "HTTP/1.1 " + std::to_string(code) : statusLine_;
    }
    // Set before Complete so that receiver code sees a finished request and an Abort from there
    // does nothing.
    done_ = true;
    // The receiver's success is narrower than the absence of an error: a 304 sets no error flag,
    // yet the receiver is told false.
    if (downloadHandler) downloadHandler->Complete(GetResponseHeader("Content-Type").value_or(""), transferOk && code >= 200 && code < 300);
}

}  // namespace engine::http
