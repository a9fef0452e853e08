// Bindings of the engine's asset handles and application facts that the game's scripts read:
// loaded text assets, sprites, textures and fonts, and the application (facts, quit).
#include "engine/assets/TextAsset.h"
#include "engine/bindings/ApplicationFacts.h"
#include "engine/bindings/EngineBindings.h"
#include "engine/core/Runtime.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo engine_TextAsset_Wrap::GetRegisterInfo() {
    using engine::TextAsset;
    // A lambda with a deduced return type returns by value even where the accessor gives a
    // reference, so each read of text or bytes produces a separate value. A script that loops over
    // the bytes does better to read the property once and keep the result.
    return engine::BindingBuilder<TextAsset>()
        .NoConstructor()
        .Property("text", [](const TextAsset& t) { return t.text(); })
        .Property("bytes", [](const TextAsset& t) { return t.bytes(); })
        .Property("name", [](const TextAsset& t) { return t.GetName(); })
        .Build();
}

engine::TypeBindingInfo engine_Sprite_Wrap::GetRegisterInfo() {
    using engine::Sprite;
    // The properties have getters only, so scripts can inspect a sprite but not assign its rect or
    // texture here.
    return engine::BindingBuilder<Sprite>()
        .NoConstructor()
        .Property("name", [](const Sprite& s) { return s.GetName(); })
        .Property("rect", &Sprite::rect)
        .Property("texture", &Sprite::texture)
        .Build();
}

engine::TypeBindingInfo engine_Texture_Wrap::GetRegisterInfo() {
    using engine::Texture;
    return engine::BindingBuilder<Texture>()
        .NoConstructor()
        .Property("name", [](const Texture& t) { return t.GetName(); })
        .Property("width", &Texture::width)
        .Property("height", &Texture::height)
        .Build();
}

engine::TypeBindingInfo engine_Texture2D_Wrap::GetRegisterInfo() {
    // Adds no members of its own: name, width and height reach a Texture2D through the Texture
    // binding named as its base.
    return engine::BindingBuilder<engine::Texture2D>().Base<engine::Texture>().NoConstructor().Build();
}

engine::TypeBindingInfo engine_Font_Wrap::GetRegisterInfo() {
    using engine::Font;
    return engine::BindingBuilder<Font>().NoConstructor().Property("name", [](const Font& f) { return f.GetName(); }).Build();
}

engine::TypeBindingInfo engine_Application_Wrap::GetRegisterInfo() {
    // ApplicationFacts is an empty class that only gives the static members a type to hang on.
    // Each lambda asks engine::App() when the script reads the member, not at registration, so a
    // later change to a path or the version is seen. The platform crosses as its name, a string,
    // not as an enum number.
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

}  // namespace StaticBindings
