/*
 * Translates asset kinds to and from their index names and chooses a kind from a file's extension.
 * Both jobs are linear searches over constant tables, in which the first match wins.
 */
#include "engine/assets/AssetKind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/Files.h"

namespace engine {

namespace {
// Serves both directions, so a written name reads back as the same kind. The array size must equal
// the number of rows: a larger one adds rows with a null name, which AssetKindByName cannot
// compare.
constexpr std::array<std::pair<AssetKind, const char*>, 17> kNames{{
    {AssetKind::Text, "text"},
    {AssetKind::Bytes, "bytes"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::SpriteAtlas, "spriteatlas"},
    {AssetKind::ObjectTemplate, "prefab"},
    {AssetKind::DataAsset, "data"},
    {AssetKind::Font, "font"},
    {AssetKind::Material, "material"},
    {AssetKind::Shader, "shader"},
    {AssetKind::ShaderVariants, "shadervariants"},
    {AssetKind::Mesh, "mesh"},
    {AssetKind::AudioClip, "audio"},
    {AssetKind::VideoClip, "video"},
    {AssetKind::AnimationClip, "anim"},
    {AssetKind::Scene, "scene"},
    {AssetKind::Manifest, "manifest"},
}};

// Keys are lower case with their dot, matching what AssetKindForFile searches for. Sprite and
// Manifest have no extension here and must be named explicitly: a .png is a texture until
// something says "sprite".
constexpr std::array<std::pair<const char*, AssetKind>, 29> kExtensions{{
    {".txt", AssetKind::Text},        {".js", AssetKind::Text},          {".json", AssetKind::Text},
    {".xml", AssetKind::Text},        {".csv", AssetKind::Text},         {".html", AssetKind::Text},
    {".md", AssetKind::Text},         {".yaml", AssetKind::Text},        {".bytes", AssetKind::Bytes},
    {".png", AssetKind::Texture},     {".jpg", AssetKind::Texture},      {".jpeg", AssetKind::Texture},
    {".spriteatlas", AssetKind::SpriteAtlas}, {".prefab", AssetKind::ObjectTemplate}, {".asset", AssetKind::DataAsset},
    {".ttf", AssetKind::Font},        {".otf", AssetKind::Font},         {".mat", AssetKind::Material},
    {".shader", AssetKind::Shader},   {".shadervariants", AssetKind::ShaderVariants}, {".mesh", AssetKind::Mesh},
    {".wav", AssetKind::AudioClip},   {".ogg", AssetKind::AudioClip},    {".mp3", AssetKind::AudioClip},
    {".mp4", AssetKind::VideoClip},   {".webm", AssetKind::VideoClip},   {".anim", AssetKind::AnimationClip},
    {".scene", AssetKind::Scene},     {".unity", AssetKind::Scene},
}};
}  // namespace

const char* AssetKindName(AssetKind kind) {
    for (auto& [k, n] : kNames)
        if (k == kind) return n;
    // Reached only for a value without a row in the table.
    return "bytes";
}

// The match is exact and case-sensitive: "sprite" is found, "Sprite" gives nullopt.
std::optional<AssetKind> AssetKindByName(std::string_view name) {
    for (auto& [k, n] : kNames)
        if (name == n) return k;
    return std::nullopt;
}

AssetKind AssetKindForFile(std::string_view path) {
    // Example: "UI/Icon.PNG" is cut to "Icon.PNG", its extension lowered to ".png", and the result
    // is Texture.
    std::string ext = files::Extension(files::FileName(path));
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto& [e, k] : kExtensions)
        if (ext == e) return k;
    return AssetKind::Bytes;
}

}  // namespace engine
