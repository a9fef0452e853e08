#pragma once
// Holds the process's three platform facades: analytics, the publisher SDK and the advertising
// bridge. The UI root creates them before its first frame; the frame driver's reset drops them.
// Main thread only.
#include <memory>

#include "engine/core/Object.h"
#include "platform/Analysis.h"
#include "platform/CorvidaSDK.h"
#include "platform/GroMoreSDK.h"

namespace engine {
class SceneObject;
}

class SDKManager : public engine::Object {
public:
    // Creates and initialises the facades, replacing earlier ones; the earlier publisher facade
    // stops forwarding first. The argument is not used.
    static void Init(const std::shared_ptr<engine::SceneObject>& owner);
    static std::shared_ptr<GroMoreSDK> GetADManager();
    static std::shared_ptr<Analysis> GetAnalysis();
    static std::shared_ptr<CorvidaSDK> GetCorvidaSDK();
    // Ends the publisher facade's log subscription; raises NullReferenceException before Init.
    static void OnQuit();

private:
    struct Facades;
    static Facades& State();
};
