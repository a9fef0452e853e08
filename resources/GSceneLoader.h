#pragma once
// Loads a scene by name, replacing the open scenes (mode 0) or beside them (mode 1). Every
// Load starts a new scene load and keeps only the newest operation. Main thread only.
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "resources/GBaseLoader.h"

class GSceneLoader : public GBaseLoader {
public:
    GSceneLoader() = default;

    const std::string& GetSceneName() const { return _sceneName; }
    void SetSceneName(std::string name) { _sceneName = std::move(name); }
    int32_t GetLoadSceneMode() const { return _loadSceneMode; }
    void SetLoadSceneMode(int32_t mode) { _loadSceneMode = mode; }

    float GetProgress() const override { return _operation ? _operation->progress() : 0.0f; }
    bool GetIsFinished() const override { return _operation && _operation->isDone(); }
    void Load() override;
    void Close() override;
    void Dispose() override;
    void OnTick() override;
    void OnLateTick() override {}

private:
    std::string _sceneName;
    int32_t _loadSceneMode = 0;
    std::shared_ptr<engine::AsyncOperation> _operation;
};
