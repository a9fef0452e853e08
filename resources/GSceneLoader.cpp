/*
 * Starts an asynchronous scene load and follows it by ticks: Load registers the loader, OnTick
 * polls the operation, and Close unregisters it.
 */
#include "resources/GSceneLoader.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

void GSceneLoader::Load() {
    if (_sceneName.empty()) return;
    _progress = 0;
    _loadTime = 0;
    _operation = engine::SceneManager::LoadSceneAsync(_sceneName, static_cast<engine::LoadSceneMode>(_loadSceneMode));
    // Without an operation there is nothing to poll, so no registration happens here.
    if (!_operation) return;
    _startLoadStamp = engine::GameClock().Time();
    _isLoading = true;
    Register();
}

void GSceneLoader::Close() {
    if (!_isLoading) return;
    _isLoading = false;
    Unregister();
}

void GSceneLoader::Dispose() {
    _operation = nullptr;
    _sceneName.clear();
    Close();
    GBaseLoader::Dispose();
}

void GSceneLoader::OnTick() {
    PollOperation([this] { return _operation; });
}
