#include "platform/SDKManager.h"

#include "engine/core/Exception.h"
#include "engine/scene/Player.h"

struct SDKManager::Facades {
    // The bridge's hand-offs leave the frame driver when they go: made after it, so that the
    // facades go first at exit.
    Facades() { engine::Player::Get(); }
    std::shared_ptr<Analysis> _Analysis;
    std::shared_ptr<CorvidaSDK> _CorvidaSDK;
    std::shared_ptr<GroMoreSDK> _GroMoreSDK;
};

SDKManager::Facades& SDKManager::State() {
    static Facades facades;
    return facades;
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

void SDKManager::Reset() {
    Facades& s = State();
    if (s._CorvidaSDK) s._CorvidaSDK->ReleaseSubscriptions();
    s._Analysis.reset();
    s._CorvidaSDK.reset();
    s._GroMoreSDK.reset();
}
