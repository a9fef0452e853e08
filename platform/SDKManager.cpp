#include "platform/SDKManager.h"

#include "engine/core/Exception.h"

void SDKManager::Init(const std::shared_ptr<engine::SceneObject>&) {
    _Analysis = std::make_shared<Analysis>();
    _Analysis->Init();
    if (_CorvidaSDK) _CorvidaSDK->ReleaseSubscriptions();
    _CorvidaSDK = std::make_shared<CorvidaSDK>();
    _CorvidaSDK->Init();
    _GroMoreSDK = std::make_shared<GroMoreSDK>();
    _GroMoreSDK->Init();
}

void SDKManager::OnQuit() {
    if (!_CorvidaSDK) throw engine::NullReferenceException();
    _CorvidaSDK->Clear();
}

void SDKManager::Reset() {
    if (_CorvidaSDK) _CorvidaSDK->ReleaseSubscriptions();
    _Analysis.reset();
    _CorvidaSDK.reset();
    _GroMoreSDK.reset();
}
