#include "platform/SDKManager.h"

#include "engine/core/Exception.h"
#include "engine/scene/ResetSlot.h"

struct SDKManager::Facades {
    Facades() = default;
    Facades(const Facades&) = delete;
    Facades& operator=(const Facades&) = delete;
    // A script may still hold the publisher facade: dropped facades forward nothing.
    ~Facades() {
        if (_CorvidaSDK) _CorvidaSDK->ReleaseSubscriptions();
    }
    std::shared_ptr<Analysis> _Analysis;
    std::shared_ptr<CorvidaSDK> _CorvidaSDK;
    std::shared_ptr<GroMoreSDK> _GroMoreSDK;
};

// The slot joins the frame driver's reset, and is made after the frame driver, so that the
// bridge's hand-offs leave it before it goes at exit.
SDKManager::Facades& SDKManager::State() {
    static engine::ResetSlot<Facades> facades;
    return *facades;
}

std::shared_ptr<GroMoreSDK> SDKManager::GetADManager() { return State()._GroMoreSDK; }
std::shared_ptr<Analysis> SDKManager::GetAnalysis() { return State()._Analysis; }
std::shared_ptr<CorvidaSDK> SDKManager::GetCorvidaSDK() { return State()._CorvidaSDK; }

void SDKManager::Init(const std::shared_ptr<engine::SceneObject>&) {
    Facades& s = State();
    s._Analysis = std::make_shared<Analysis>();
    s._Analysis->Init();
    if (s._CorvidaSDK) s._CorvidaSDK->ReleaseSubscriptions();
    s._CorvidaSDK = std::make_shared<CorvidaSDK>();
    s._CorvidaSDK->Init();
    s._GroMoreSDK = std::make_shared<GroMoreSDK>();
    s._GroMoreSDK->Init();
}

void SDKManager::OnQuit() {
    if (!State()._CorvidaSDK) throw engine::NullReferenceException();
    State()._CorvidaSDK->Clear();
}
