#pragma once
// The kinds of asset a bundle holds, as the bundle index names them.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind {
    Text,              // "text": a text asset (scripts, tables, JSON)
    Bytes,             // "bytes": a text asset read for its bytes
    Texture,           // "texture": PNG or JPEG, a readable 2D texture
    Sprite,            // "sprite": a texture with sprite settings
    SpriteAtlas,       // "spriteatlas": named sprites over one texture
    ObjectTemplate,    // "prefab": an object template
    DataAsset,         // "data": a data asset
    Font,              // "font"
    Material,          // "material"
    Shader,            // "shader"
    ShaderVariants,    // "shadervariants": a shader variant collection
    Mesh,              // "mesh"
    AudioClip,         // "audio"
    VideoClip,         // "video"
    AnimationClip,     // "anim"
    Scene,             // "scene": loaded by name through the scene loader, not as an asset
    Manifest,          // "manifest": the bundle manifest
};

const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindByName(std::string_view name);
// The kind a source file packs as, from its extension (case-insensitive); unknown ones are bytes.
AssetKind AssetKindForFile(std::string_view path);

}  // namespace engine
