/*
 * Drives one web request at a time and walks the fallback addresses when it fails. The Load
 * overloads prepare a request and end in StartRequest, which completes its settings, sends it and
 * starts the base loader's clock and ticking. Each tick then checks for failure, reports progress
 * and finishes on success, in that order. On a failure IsError either replaces the request with a
 * copy aimed at the next address or reports the final error. Handlers may dispose the loader, so
 * the request member is tested again after they run.
 */
#include "resources/GBinaryLoader.h"

#include <algorithm>

#include "engine/assets/LocalPath.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"

using engine::http::WebRequest;

float GBinaryLoader::GetProgress() const { return _request ? _request->downloadProgress() : 0.0f; }

// Both the request and its download handler must be done before the content counts as complete.
bool GBinaryLoader::GetIsFinished() const {
    return _request && _request->downloadHandler && _request->isDone() && _request->downloadHandler->isDone();
}

bool GBinaryLoader::GetIsHttpError() const { return _request && _request->isHttpError(); }
bool GBinaryLoader::GetIsNetworkError() const { return _request && _request->isNetworkError(); }

// The request's own error text comes first, then a refused content check, then the response code:
// a finished 204 without error text reads "Unexpected response code 204".
std::string GBinaryLoader::GetError() const {
    if (!_request) return "";
    if (!_request->error().empty()) return _request->error();
    if (_refused) return "The response failed its content check";
    if (_request->isDone() && !Succeeded()) return "Unexpected response code " + std::to_string(_request->responseCode());
    return "";
}

std::optional<std::vector<uint8_t>> GBinaryLoader::GetContentBytes() const {
    if (!GetIsFinished()) return std::nullopt;
    return _request->downloadHandler->data();
}

std::shared_ptr<engine::http::DownloadHandler> GBinaryLoader::GetDownloadHandler() {
    return std::make_shared<engine::http::DownloadHandlerBuffer>();
}

void GBinaryLoader::Load() {
    // A caller's Load starts a fresh mirror walk; ReLoad keeps its position.
    _fallbackPos = -2;
    // A request goes out once: loading again restarts with a fresh copy of it.
    if (_request && _request->isSent()) Replay();
    StartRequest();
}

void GBinaryLoader::Replay() {
    // The same request again: method, body and every header as sent.
    auto again = std::make_shared<WebRequest>();
    // The address, download handler and body limit are not copied, because StartRequest sets them
    // on the new request. The old request is disposed only after everything needed has been read
    // from it.
    again->method = _request->method;
    again->SetUploadData(_request->uploadData());
    for (auto& [k, v] : _request->requestHeaders()) again->SetRequestHeader(k, v);
    again->timeout = _request->timeout;
    _request->Dispose();
    _request = again;
}

void GBinaryLoader::StartRequest() {
    if (!_url || _url->empty()) return;
    if (!_request) _request = std::make_shared<WebRequest>();
    _request->disposeDownloadHandlerOnDispose = true;
    const std::string& u = *_url;
    if (!engine::StartsWithNoCase(u, "http") && !engine::StartsWithNoCase(u, "https") && !engine::StartsWithNoCase(u, "jar") &&
        !engine::StartsWithNoCase(u, "file://"))
        _url = "file://" + u;
    if (_request->url != *_url) _request->url = *_url;
    if (!_request->downloadHandler) _request->downloadHandler = GetDownloadHandler();
    // A timeout of 0 leaves the request's own value in place.
    if (GetTimeOut() != 0) _request->timeout = GetTimeOut();
    _request->maxBodyBytes = _maxBytes;
    _refused = false;
    _request->Send();
    // Runs for every attempt, so bytes, progress and load time start from zero again on a fallback
    // address.
    GBaseLoader::Load();
}

// Method, form and headers count only while no request exists; an existing one is sent or replayed
// as it is. A POST without a form gets an empty body, and a method other than exactly "POST" or
// "GET" starts nothing.
void GBinaryLoader::Load(const std::string& method, std::shared_ptr<engine::http::WebForm> form, const HeaderMap& header) {
    if (!_request) {
        std::string url = _url.value_or("");
        if (method == "POST") _request = form ? WebRequest::Post(url, *form) : WebRequest::Post(url, std::vector<uint8_t>{}, "application/x-www-form-urlencoded");
        else if (method == "GET") _request = WebRequest::Get(url);
        else return;
        for (auto& [k, v] : header.entries) _request->SetRequestHeader(k, v);
    }
    Load();
}

// Follows the same rules as the form overload, but sends the bytes with a JSON content type.
void GBinaryLoader::Load(const std::string& method, const std::vector<uint8_t>& postBytes, const HeaderMap& header) {
    if (!_request) {
        std::string url = _url.value_or("");
        if (method == "POST") _request = WebRequest::Post(url, postBytes, "application/json");
        else if (method == "GET") _request = WebRequest::Get(url);
        else return;
        for (auto& [k, v] : header.entries) _request->SetRequestHeader(k, v);
    }
    Load();
}

void GBinaryLoader::Close() {
    // Finish also passes through here before it raises the handlers, which still read the
    // response, so Abort has to leave a finished request's data intact.
    if (_request) _request->Abort();
    GBaseLoader::Close();
}

void GBinaryLoader::Dispose() {
    Close();
    if (_request) {
        _request->Dispose();
        _request = nullptr;
    }
    GBaseLoader::Dispose();
}

// Needs a request; callers test for one first.
bool GBinaryLoader::Succeeded() const {
    long code = _request->responseCode();
    return !_request->isNetworkError() && !_request->isHttpError() && (code == 200 || code == 201);
}

// Returns true only when the failure is final. False means either no failure or that the next
// address has just been started.
bool GBinaryLoader::IsError() {
    bool failed = _request->isHttpError() || _request->isNetworkError();
    if (!failed && GetIsFinished()) {
        if (!Succeeded()) failed = true;
        else if (_contentCheck && !_contentCheck(*this)) failed = _refused = true;
    }
    if (!failed) return false;
    engine::log::Info(_url.value_or("") + "-error ");
    // The first failure locates the current address in the list. With fallbacks A and B, a start
    // at A continues with B, while an address outside the list gives -1 and continues with A.
    if (_fallbackPos == -2) {
        auto it = std::find(_fallbackUrl.begin(), _fallbackUrl.end(), _url.value_or(""));
        _fallbackPos = it == _fallbackUrl.end() ? -1 : static_cast<int>(it - _fallbackUrl.begin());
    }
    if (_fallbackPos + 1 >= static_cast<int>(_fallbackUrl.size())) return true;
    // Moving by position rather than by searching again keeps duplicate entries from looping.
    const std::string next = _fallbackUrl[static_cast<size_t>(++_fallbackPos)];
    engine::log::Info("download change url:" + next);
    ReLoad(next);
    return false;
}

void GBinaryLoader::ReLoad(const std::string& fallbackUrl) {
    _url = fallbackUrl;
    if (!_request) return;
    Replay();  // on the next address
    StartRequest();
}

void GBinaryLoader::OnTick() {
    if (!_request) return;
    auto keep = Self();
    engine::http::HttpClient::Get().Poll();
    _loadTime = engine::GameClock().Time() - _startLoadStamp;
    if (IsError()) {
        Finish(true);
        return;
    }
    if (!_request) return;
    // After a switch of address this already reads the new request.
    float p = _request->downloadProgress();
    if (p != _progress) {
        _progress = p;
        _downLoadBytes = _request->downloadedBytes();
        InvokeLoadProgress();
        if (!_request) return;  // a progress handler disposed the loader
    }
    // Comes after the progress report, so a last change in progress is raised before completion.
    if (GetIsFinished() && Succeeded()) Finish(false);
}
