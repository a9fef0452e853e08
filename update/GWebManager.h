#pragma once
// HTTP text requests for scripts: a GET, a form POST and a JSON POST, each on a text loader of
// its own that the tick list polls. The outcome comes once, through the completion (the body as
// text) or the error callback (the failed loader, readable only while the callback runs). Holds
// no state between requests. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/http/WebForm.h"
#include "engine/scene/Player.h"
#include "engine/script/Delegate.h"
#include "resources/HeaderMap.h"

class GBaseLoader;
class GTextLoader;

namespace Rare {

class GWebManager : public engine::Object {
public:
    using OnRequestTextCompleteDelegate = engine::Delegate<void(std::string data)>;
    using OnRequestTextErrorDelegate = engine::Delegate<void(std::shared_ptr<GBaseLoader> loader)>;
    // The POST requests' time-out in seconds (30; a setting so tests can shorten it). A GET has
    // none of its own.
    inline static int32_t postTimeOutSeconds = 30;
    inline static const bool joinsReset_ = engine::JoinsReset([] { postTimeOutSeconds = 30; });

    GWebManager() = default;
    static std::shared_ptr<GWebManager> GetInstance();

    void RequestTextAsync(const std::optional<std::string>& url, OnRequestTextCompleteDelegate onComplete = {},
                          OnRequestTextErrorDelegate onError = {});
    void RequestTextAsyncByPost(const std::optional<std::string>& url, std::shared_ptr<engine::http::WebForm> form,
                                OnRequestTextCompleteDelegate onComplete = {}, OnRequestTextErrorDelegate onError = {},
                                const HeaderMap& header = {});
    void RequestTextAsyncByPostJson(const std::optional<std::string>& url, const std::optional<std::string>& json,
                                    OnRequestTextCompleteDelegate onComplete = {}, OnRequestTextErrorDelegate onError = {},
                                    const HeaderMap& header = {});

private:
    static std::shared_ptr<GTextLoader> GetTextLoader(OnRequestTextCompleteDelegate onComplete, OnRequestTextErrorDelegate onError);
};

}  // namespace Rare
