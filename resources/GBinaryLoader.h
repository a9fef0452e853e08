#pragma once
// A loader over one web request: a GET, a form POST or a raw POST, to an HTTP(S) server or a
// local file ("file://" or "jar:" URLs; a plain path gets "file://" in front). Success is the
// response code 200 or 201 only; every other final answer, a network or HTTP error, and a
// response the content check refuses is a failed request. A failed request moves on to the
// next entry of FallbackUrl (by position, each entry once) and fails the loader after the
// last one. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/DownloadHandler.h"
#include "engine/http/WebForm.h"
#include "engine/http/WebRequest.h"
#include "resources/GBaseLoader.h"
#include "resources/HeaderMap.h"

class GBinaryLoader : public GBaseLoader {
public:
    // Run on a finished response with a success code, before completion; false refuses it.
    using ContentCheck = std::function<bool(const GBinaryLoader&)>;

    GBinaryLoader() = default;

    float GetProgress() const override;
    uint64_t GetLoadedBytes() const override { return _downLoadBytes; }
    bool GetIsFinished() const override;
    void Load() override;
    void Close() override;
    void Dispose() override;
    void OnTick() override;
    void OnLateTick() override {}

    void Load(const std::string& method, std::shared_ptr<engine::http::WebForm> form, const HeaderMap& header);
    void Load(const std::string& method, const std::vector<uint8_t>& postBytes, const HeaderMap& header);

    bool GetIsHttpError() const;
    bool GetIsNetworkError() const;
    std::string GetError() const;
    // The received bytes once finished, else none.
    std::optional<std::vector<uint8_t>> GetContentBytes() const;

    void SetContentCheck(ContentCheck check) { _contentCheck = std::move(check); }
    // Largest body accepted, in bytes; 0 = no bound (the default). A longer body is cut off as a
    // failed request, so the next address is tried. Text loaders start at their cap.
    uint64_t GetMaxBytes() const { return _maxBytes; }
    void SetMaxBytes(uint64_t bytes) { _maxBytes = bytes; }
    const std::shared_ptr<engine::http::WebRequest>& request() const { return _request; }

protected:
    virtual std::shared_ptr<engine::http::DownloadHandler> GetDownloadHandler();
    bool IsError();

    std::shared_ptr<engine::http::WebRequest> _request;

private:
    void ReLoad(const std::string& fallbackUrl);
    void Replay();
    void StartRequest();
    bool Succeeded() const;

    ContentCheck _contentCheck;
    uint64_t _maxBytes = 0;
    // Position in FallbackUrl of the address being tried; -2 until the first failure finds it.
    int _fallbackPos = -2;
    bool _refused = false;
};
