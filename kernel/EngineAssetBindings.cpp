/*
 * Describes the script faces of text assets, sprites and the application, and registers a loader
 * for each with a script environment. RegisterEngineAssetTypes passes on only the address of each
 * GetRegisterInfo, so registering builds none of the descriptions. The bound members are lambdas
 * that call the engine's own accessors.
 */
#include "kernel/EngineAssetBindings.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

// No constructor is bound, so scripts get text assets from native code and can't make their own.
// Each property has a getter and no setter, which leaves it read-only.
engine::TypeBindingInfo engine_TextAsset_Wrap::GetRegisterInfo() {
    using engine::TextAsset;
    return engine::BindingBuilder<TextAsset>()
        .NoConstructor()
        .Property("text", [](const TextAsset& t) { return t.text(); })
        .Property("bytes", [](const TextAsset& t) { return t.bytes(); })
        .Property("name", [](const TextAsset& t) { return t.GetName(); })
        .Build();
}

engine::TypeBindingInfo engine_Sprite_Wrap::GetRegisterInfo() {
    using engine::Sprite;
    return engine::BindingBuilder<Sprite>()
        .NoConstructor()
        .Property("name", [](const Sprite& s) { return s.GetName(); })
        .Build();
}

// ApplicationFacts only supplies the type to bind. Each static getter asks engine::App() when it
// is called, so a script sees the present value and not one captured at registration.
engine::TypeBindingInfo engine_Application_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<ApplicationFacts>()
        .NoConstructor()
        .StaticMethod("Quit", [] { engine::App().Quit(); })
        .StaticProperty("platform", [] { return std::string(engine::RuntimePlatformName(engine::App().platform)); })
        .StaticProperty("version", [] { return engine::App().version; })
        .StaticProperty("isMobilePlatform", [] { return engine::App().IsMobilePlatform(); })
        .StaticProperty("persistentDataPath", [] { return engine::App().persistentDataPath; })
        .StaticProperty("streamingAssetsPath", [] { return engine::App().streamingAssetsPath; })
        .Build();
}

void RegisterEngineAssetTypes(engine::ScriptEnv& env) {
    env.AddLazyBindingLoader(engine::TypeOf<ApplicationFacts>("engine.Application"), &engine_Application_Wrap::GetRegisterInfo);
    env.AddLazyBindingLoader(engine::TypeOf<engine::Sprite>("engine.Sprite"), &engine_Sprite_Wrap::GetRegisterInfo);
    env.AddLazyBindingLoader(engine::TypeOf<engine::TextAsset>("engine.TextAsset"), &engine_TextAsset_Wrap::GetRegisterInfo);
}

}  // namespace StaticBindings
