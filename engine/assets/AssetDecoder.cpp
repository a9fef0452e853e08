/*
 * Builds engine objects from bundle payloads. Decode is the entry point; it calls DecodeAsset,
 * which reads the payload, parses the settings and branches on the asset's kind. Atlases and
 * materials go back to the same bundle for the textures their JSON names by path. Bad data shows
 * up below Decode either as an exception or as a null result, and Decode turns both into a logged
 * error and null.
 */
#include "engine/assets/AssetDecoder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/ObjectTemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AudioClip.h"
#include "engine/render/DataAsset.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/VideoClip.h"
#include "engine/text/Json.h"

namespace engine {

namespace {
using nlohmann::json;

// The member, or null when absent; iterating a null value visits nothing.
const json& Member(const json& doc, const char* key) {
    // Static because the function returns a reference: a local null value would be gone by the
    // time the caller iterates it.
    static const json none;
    auto it = doc.find(key);
    return it == doc.end() ? none : *it;
}

std::string AsText(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// Fails on documents nested deeper than the bundle limit, so the recursive structure of what comes
// back is bounded.
json Parse(const std::string& text) { return text::ParseJson(text, AssetBundle::kMaxJsonDepth); }

// Anything but an array of exactly four elements gives the fallback, so an absent rect (null from
// Member) and one with three numbers are treated alike. An element that is text raises instead.
Rect ReadRect(const json& j, Rect fallback) {
    if (!j.is_array() || j.size() != 4) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}
Vector2 ReadVector2(const json& j, Vector2 fallback) {
    if (!j.is_array() || j.size() != 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}
Vector4 ReadVector4(const json& j) {
    if (!j.is_array() || j.size() != 4) return {};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

// A sprite from its settings over a texture: rect (whole texture by default), pivot (centre),
// pixelsPerUnit (100), extrude (1), meshType ("tight" or "fullrect"), border (none).
std::shared_ptr<Sprite> MakeSprite(const std::shared_ptr<Texture2D>& tex, const json& s) {
    // The default rect in pixels: a 256 x 128 texture without a "rect" setting gives (0, 0, 256,
    // 128).
    Rect whole(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    // Only the exact text "fullrect" selects the full rectangle; any other text means tight.
    auto mesh = s.value("meshType", std::string("tight")) == "fullrect" ? SpriteMeshType::FullRect : SpriteMeshType::Tight;
    return Sprite::Create(tex, ReadRect(Member(s, "rect"), whole), ReadVector2(Member(s, "pivot"), {0.5f, 0.5f}),
                          s.value("pixelsPerUnit", 100.0f), s.value("extrude", 1u), mesh, ReadVector4(Member(s, "border")));
}

std::shared_ptr<Texture2D> DecodeTexture(const std::vector<uint8_t>& bytes) { return Texture2D::Decode(bytes); }

std::shared_ptr<Object> DecodeAtlas(const AssetBundle& bundle, const json& doc, const std::string& atlasName) {
    // at() raises when "texture" is missing, so an atlas without a texture path fails as a whole.
    auto tex = DecodeTexture(bundle.Payload(doc.at("texture").get<std::string>()));
    if (!tex) throw FormatException("atlas texture does not decode");
    auto atlas = std::make_shared<SpriteAtlas>(doc.value("tag", atlasName));
    // All sprites share the one decoded texture. The name is required: a single sprite without one
    // raises and fails the whole atlas.
    for (auto& s : Member(doc, "sprites")) {
        auto sprite = MakeSprite(tex, s);
        sprite->SetName(s.at("name").get<std::string>());
        atlas->AddSprite(sprite);
    }
    return atlas;
}

std::shared_ptr<Object> DecodeMaterial(const AssetBundle& bundle, const json& doc) {
    auto m = std::make_shared<Material>(Shader::Find(doc.value("shader", std::string("Standard"))));
    for (auto& [k, v] : Member(doc, "floats").items()) m->SetFloat(k, v.get<float>());
    // Three components are required and alpha defaults to opaque: [1, 0.5, 0] becomes (1, 0.5, 0,
    // 1).
    for (auto& [k, v] : Member(doc, "colors").items())
        m->SetColor(k, Color(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f));
    // A texture that decodes to null is left out and the material still loads, whereas a payload
    // that raises on reading fails the whole material.
    for (auto& [k, v] : Member(doc, "textures").items())
        if (auto t = DecodeTexture(bundle.Payload(v.get<std::string>()))) m->SetTexture(k, t);
    m->renderQueue = doc.value("renderQueue", 2000);
    return m;
}

std::shared_ptr<Object> DecodeMesh(const json& doc) {
    auto mesh = std::make_shared<Mesh>();
    // Two numbers are enough for a vertex; z is then 0, which suits flat meshes.
    for (auto& v : Member(doc, "vertices")) mesh->vertices.emplace_back(v.at(0).get<float>(), v.at(1).get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f);
    for (auto& v : Member(doc, "uv")) mesh->uv.emplace_back(v.at(0).get<float>(), v.at(1).get<float>());
    mesh->triangles = doc.value("triangles", std::vector<int32_t>{});
    // Runs after the vertices are filled in, since it checks against their count: with a
    // vertexCount() of 3, indices 0 to 2 pass, while -1 or 3 rejects the mesh.
    for (int32_t t : mesh->triangles)
        if (t < 0 || t >= mesh->vertexCount()) throw FormatException("triangle index out of range");
    return mesh;
}

std::shared_ptr<Object> DecodeAsset(const AssetBundle& bundle, const AssetBundle::AssetInfo& info) {
    std::vector<uint8_t> payload = bundle.Payload(info.path);
    // Parsed ahead of the switch, so malformed settings fail an asset of any kind, although only
    // the sprite branch reads them.
    json settings = Parse(info.settings);
    std::string format = files::Extension(info.path);
    // Drops the leading dot for the audio and video clips: "music/theme.ogg" gives "ogg".
    if (!format.empty()) format.erase(0, 1);
    switch (info.kind) {
        case AssetKind::Text:
        case AssetKind::Bytes: return std::make_shared<TextAsset>(std::move(payload));
        case AssetKind::Texture: return DecodeTexture(payload);
        case AssetKind::Sprite: {
            auto tex = DecodeTexture(payload);
            if (!tex) return nullptr;
            tex->SetName(info.name);
            return MakeSprite(tex, settings);
        }
        case AssetKind::SpriteAtlas: return DecodeAtlas(bundle, Parse(AsText(payload)), info.name);
        case AssetKind::ObjectTemplate: return std::make_shared<ObjectTemplateAsset>(info.name, AsText(payload));
        case AssetKind::DataAsset: return DataAssetTypes::Instance().Decode(AsText(payload));
        case AssetKind::Font: return std::make_shared<Font>(std::move(payload));
        case AssetKind::Material: return DecodeMaterial(bundle, Parse(AsText(payload)));
        case AssetKind::Shader: {
            // Parsed without exceptions, so a payload that is not a JSON object is accepted too;
            // the shader is then looked up by the asset's own name.
            auto doc = json::parse(AsText(payload), nullptr, false);
            return Shader::Find(doc.is_object() ? doc.value("name", info.name) : info.name);
        }
        case AssetKind::ShaderVariants:
            return std::make_shared<ShaderVariantCollection>(Parse(AsText(payload)).value("shaders", std::vector<std::string>{}));
        case AssetKind::Mesh: return DecodeMesh(Parse(AsText(payload)));
        case AssetKind::AudioClip: return std::make_shared<AudioClip>(format, std::move(payload));
        case AssetKind::VideoClip: return std::make_shared<VideoClip>(format, std::move(payload));
        case AssetKind::AnimationClip: {
            auto clip = std::make_shared<AnimationClip>();
            auto doc = Parse(AsText(payload));
            clip->length = doc.value("length", 0.0f);
            clip->frameRate = doc.value("frameRate", 60.0f);
            clip->legacy = doc.value("legacy", false);
            // The clip keeps the complete JSON text next to the three values read from it.
            clip->description = AsText(payload);
            return clip;
        }
        case AssetKind::Manifest: return AssetBundleManifest::Parse(AsText(payload));
        // Null is the regular result here, and Decode exempts scenes from its error log for that
        // reason.
        case AssetKind::Scene: return nullptr;
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<Object> AssetDecoder::Decode(const AssetBundle& bundle, const AssetBundle::AssetInfo& info) {
    // Stops every standard exception from the helpers, the JSON library and Payload here, so a
    // caller handles one damaged asset by testing for null.
    try {
        auto asset = DecodeAsset(bundle, info);
        // Reports the failures that come back as null without an exception, such as a sprite whose
        // image does not decode.
        if (!asset && info.kind != AssetKind::Scene) log::Error("Asset '" + info.path + "' of bundle '" + bundle.GetName() + "' does not decode");
        return asset;
    } catch (const std::exception& e) {
        log::Error("Asset '" + info.path + "' of bundle '" + bundle.GetName() + "' does not decode: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
