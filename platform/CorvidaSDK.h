#pragma once
// The publisher SDK facade: forwards the engine log's frame-thread messages to a script
// callback, raises the SDK event callback on request, answers fixed and locally known values
// and writes text files below the application data folder.
//
// Threads: the log calls its hooks on the writer's thread. A subscription remembers the thread
// that made it (the frame thread) and drops messages from any other thread before it reads
// anything else of this object; everything else is main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/script/Delegate.h"

class CorvidaSDK : public engine::Object {
public:
    using ExceptionBack = engine::Delegate<void(std::string, std::string, int32_t)>;
    using SdkCallBack = engine::Delegate<void(int32_t, std::string)>;

    // Log types as the callback receives them.
    static constexpr int32_t kLogError = 0, kLogAssert = 1, kLogWarning = 2, kLogInformation = 3, kLogException = 4;
    static int32_t LogTypeOf(const engine::LogEntry& entry);

    CorvidaSDK() = default;
    ~CorvidaSDK() override;
    CorvidaSDK(const CorvidaSDK&) = delete;
    CorvidaSDK& operator=(const CorvidaSDK&) = delete;

    // One more log subscription for the calling thread's messages.
    void Init();
    // Ends the latest subscription; nothing without one.
    void Clear();
    void SetExceptionBack(ExceptionBack back);
    void SetCorvidaSdkDelegate(SdkCallBack callBack) { corvidaSdkCallBack = std::move(callBack); }
    void ShowDebugBtn();
    std::string GetCountry() { return "CN"; }
    std::string GetAdjustBack() { return {}; }
    std::string GetResVersion();
    bool IsDebug();
    // Writes application data path + path + fileName + ".txt" (plain concatenation) as UTF-8
    // without a byte-order mark. A name that leads outside the data folder raises IOException
    // and writes nothing.
    void WriteFile(const std::string& path, const std::string& fileName, const std::string& filecontent);

    SdkCallBack corvidaSdkCallBack;

private:
    // Shared, so a call holds the callback cheaply while a new one may replace it.
    std::shared_ptr<const ExceptionBack> exceptionBack;
    friend class SDKManager;
    void ExceptionCallback(const std::string& condition, const std::string& trace, int32_t type);
    void ReleaseSubscriptions();

    std::vector<int> hooks_;
    bool forwarding_ = false;  // the callback runs: what it logs is not forwarded into it
};
