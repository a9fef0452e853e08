/*
 * Gives each request a fresh text loader, wires the caller's callbacks into it, sets the address
 * and starts it. The request methods share GetTextLoader for the wiring and differ in verb, body,
 * headers and time-out. The loader is configured before Load, which starts the work, and the
 * methods return without a handle, so the callbacks are the caller's only view of the outcome.
 */
#include "update/GWebManager.h"

#include "engine/core/Exception.h"
#include "engine/scene/ResetSlot.h"
#include "resources/GTextLoader.h"

namespace Rare {

std::shared_ptr<GWebManager> GWebManager::GetInstance() {
    static engine::ResetSlot<std::shared_ptr<GWebManager>> instance([] { return std::make_shared<GWebManager>(); });
    return *instance;
}

// Either callback may be empty; its outcome is then dropped silently. A completed load without
// text is delivered as an empty string, so the completion cannot tell a missing body from an empty
// one.
std::shared_ptr<GTextLoader> GWebManager::GetTextLoader(OnRequestTextCompleteDelegate onComplete, OnRequestTextErrorDelegate onError) {
    // The loader's handlers hold the request's callbacks; they go when the loader disposes itself.
    auto loader = std::make_shared<GTextLoader>();
    loader->OnLoadComplete = [onComplete](std::shared_ptr<GBaseLoader> l) {
        if (onComplete) onComplete(std::static_pointer_cast<GTextLoader>(l)->GetText().value_or(std::string()));
    };
    loader->OnLoadError = [onError](std::shared_ptr<GBaseLoader> l) {
        if (onError) onError(l);
    };
    return loader;
}

void GWebManager::RequestTextAsync(const std::optional<std::string>& url, OnRequestTextCompleteDelegate onComplete,
                                   OnRequestTextErrorDelegate onError) {
    auto loader = GetTextLoader(std::move(onComplete), std::move(onError));
    loader->SetUrl(url);
    loader->Load();
}

void GWebManager::RequestTextAsyncByPost(const std::optional<std::string>& url, std::shared_ptr<engine::http::WebForm> form,
                                         OnRequestTextCompleteDelegate onComplete, OnRequestTextErrorDelegate onError, const HeaderMap& header) {
    auto loader = GetTextLoader(std::move(onComplete), std::move(onError));
    // Read at each call, so a changed setting applies to later POST requests and not to those
    // already running.
    loader->SetTimeOut(postTimeOutSeconds);
    loader->SetUrl(url);
    loader->Load("POST", std::move(form), header);
}

void GWebManager::RequestTextAsyncByPostJson(const std::optional<std::string>& url, const std::optional<std::string>& json,
                                             OnRequestTextCompleteDelegate onComplete, OnRequestTextErrorDelegate onError,
                                             const HeaderMap& header) {
    // A null body is refused by an exception before a loader exists, so neither callback runs. An
    // empty string passes and posts zero bytes.
    if (!json) throw engine::ArgumentNullException("Value cannot be null. (Parameter 's')");
    auto loader = GetTextLoader(std::move(onComplete), std::move(onError));
    loader->SetUrl(url);
    loader->SetTimeOut(postTimeOutSeconds);
    // The platform's default encoding here is UTF-8, without a byte-order mark.
    loader->Load("POST", std::vector<uint8_t>(json->begin(), json->end()), header);
}

}  // namespace Rare
