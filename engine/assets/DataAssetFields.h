#pragma once
// The fields of one data asset (or of one record inside it) as its JSON holds them, read by
// name into the asset's own members. An absent or null field leaves the member as it is; a
// value of the wrong kind raises FormatException naming the type and the field
// ("UIDrawModelPanelVO.modelDatas[1].charType: expected an integer").
//
// Kinds: integers (a number with no fraction, in range), floats, booleans, texts, vectors
// ([x, y], [x, y, z], [x, y, z, w]), colours ([r, g, b] or [r, g, b, a], floats), 8-bit colours
// ([r, g, b, a], 0..255), curves (engine/math/AnimationCurveJson.h), lists of numbers and texts,
// and lists of records (ReadList). Scene-object references never come from an asset: they stay
// none whatever the JSON holds.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class SceneObject;

class DataAssetFields {
public:
    // `path` names the object in errors: the type, then fields and list positions below it.
    DataAssetFields(std::string path, const nlohmann::json& object);

    void Read(std::string_view field, int32_t& out) const;
    void Read(std::string_view field, float& out) const;
    void Read(std::string_view field, double& out) const;
    void Read(std::string_view field, bool& out) const;
    void Read(std::string_view field, std::string& out) const;
    void Read(std::string_view field, std::optional<std::string>& out) const;  // null reads as none
    void Read(std::string_view field, Vector2& out) const;
    void Read(std::string_view field, Vector3& out) const;
    void Read(std::string_view field, Vector4& out) const;
    void Read(std::string_view field, Color& out) const;
    void Read(std::string_view field, Color32& out) const;
    void Read(std::string_view field, AnimationCurve& out) const;
    void Read(std::string_view field, std::shared_ptr<AnimationCurve>& out) const;  // a new curve
    void Read(std::string_view field, std::vector<int32_t>& out) const;
    void Read(std::string_view field, std::vector<float>& out) const;
    void Read(std::string_view field, std::vector<std::string>& out) const;
    void Read(std::string_view, std::shared_ptr<SceneObject>&) const {}

    // A list of records: `read` fills each element from its object. An absent field leaves
    // `out` as it is (give it an empty list first where the asset must hold one).
    template <class R, class F>
    void ReadList(std::string_view field, std::vector<R>& out, F read) const {
        std::vector<R> items;
        ForEachRecord(field, [&](const DataAssetFields& record) {
            items.emplace_back();
            read(record, items.back());
        });
        if (Has(field)) out = std::move(items);
    }
    // One nested record; nothing when absent.
    void ReadRecord(std::string_view field, const std::function<void(const DataAssetFields&)>& read) const;

    bool Has(std::string_view field) const;
    const std::string& path() const { return path_; }

private:
    // The field's value; nullptr when absent or null.
    const nlohmann::json* Find(std::string_view field) const;
    [[noreturn]] void Wrong(std::string_view field, const char* expected) const;
    void ForEachRecord(std::string_view field, const std::function<void(const DataAssetFields&)>& each) const;
    template <class T>
    void ReadNumbers(std::string_view field, const nlohmann::json& v, T* out, size_t minCount, size_t maxCount, const char* expected) const;

    std::string path_;
    const nlohmann::json& object_;
};

}  // namespace engine
