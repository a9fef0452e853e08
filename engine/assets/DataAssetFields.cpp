/*
 * Reads typed fields out of one JSON record and reports bad values with their full path. An absent
 * field leaves the output as it was, so callers put their defaults there first; null counts as
 * absent except for optional texts. A value of the wrong shape raises a FormatException such as
 * "Shop.items[1].price: expected a number". ForEachRecord and ReadRecord hand a callback a reader
 * for the nested record with the path extended, which keeps messages exact at any depth.
 */
#include "engine/assets/DataAssetFields.h"

#include <cmath>
#include <limits>

#include "engine/core/Exception.h"
#include "engine/math/AnimationCurveJson.h"

namespace engine {

using nlohmann::json;

DataAssetFields::DataAssetFields(std::string path, const json& object) : path_(std::move(path)), object_(object) {}

// Folds null into absent, so the readers built on it need a single test. The pointer refers into
// the record and is not a copy.
const json* DataAssetFields::Find(std::string_view field) const {
    auto it = object_.find(field);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

bool DataAssetFields::Has(std::string_view field) const { return Find(field) != nullptr; }

// Never returns. The readers rely on this: the code after a failed check goes on as if the check
// had passed.
void DataAssetFields::Wrong(std::string_view field, const char* expected) const {
    throw FormatException(path_ + "." + std::string(field) + ": expected " + expected);
}

void DataAssetFields::Read(std::string_view field, int32_t& out) const {
    const json* v = Find(field);
    if (!v) return;
    // A value that is not a number becomes NaN, so the test below rejects it with the same
    // message. 3.0 reads as 3, while 3.5 and 2147483648 are refused; the range test must precede
    // the cast, which is undefined for values that do not fit.
    double d = v->is_number() ? v->get<double>() : NAN;
    if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
        Wrong(field, "an integer");
    out = static_cast<int32_t>(d);
}

void DataAssetFields::Read(std::string_view field, float& out) const {
    // Borrows the type check of the double overload. The 0 is only a placeholder, and the Has test
    // keeps it from overwriting the caller's default when the field is absent.
    double d = 0;
    Read(field, d);
    if (Has(field)) out = static_cast<float>(d);
}

void DataAssetFields::Read(std::string_view field, double& out) const {
    const json* v = Find(field);
    if (!v) return;
    if (!v->is_number()) Wrong(field, "a number");
    out = v->get<double>();
}

void DataAssetFields::Read(std::string_view field, bool& out) const {
    const json* v = Find(field);
    if (!v) return;
    if (!v->is_boolean()) Wrong(field, "true or false");
    out = v->get<bool>();
}

void DataAssetFields::Read(std::string_view field, std::string& out) const {
    const json* v = Find(field);
    if (!v) return;
    if (!v->is_string()) Wrong(field, "a text");
    out = v->get<std::string>();
}

// Has three outcomes: absent keeps the current value, null clears it and a text sets it. It
// searches the record directly because Find does not tell the first two apart.
void DataAssetFields::Read(std::string_view field, std::optional<std::string>& out) const {
    auto it = object_.find(field);
    if (it == object_.end()) return;
    if (it->is_null()) {
        out.reset();
        return;
    }
    // Reads into a local first, so a value of the wrong type raises before the output changes.
    std::string s;
    Read(field, s);
    out = std::move(s);
}

// The output needs room for maxCount elements, and those beyond the array's length keep their
// values. An error can strike after some elements are written, so callers pass a local buffer and
// assign their result afterwards.
template <class T>
void DataAssetFields::ReadNumbers(std::string_view field, const json& v, T* out, size_t minCount, size_t maxCount,
                                  const char* expected) const {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) Wrong(field, expected);
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) Wrong(field, expected);
        out[i] = v[i].get<T>();
    }
}

void DataAssetFields::Read(std::string_view field, Vector2& out) const {
    if (const json* v = Find(field)) {
        float f[2];
        ReadNumbers(field, *v, f, 2, 2, "[x, y]");
        out = {f[0], f[1]};
    }
}

void DataAssetFields::Read(std::string_view field, Vector3& out) const {
    if (const json* v = Find(field)) {
        float f[3];
        ReadNumbers(field, *v, f, 3, 3, "[x, y, z]");
        out = {f[0], f[1], f[2]};
    }
}

void DataAssetFields::Read(std::string_view field, Vector4& out) const {
    if (const json* v = Find(field)) {
        float f[4];
        ReadNumbers(field, *v, f, 4, 4, "[x, y, z, w]");
        out = {f[0], f[1], f[2], f[3]};
    }
}

void DataAssetFields::Read(std::string_view field, Color& out) const {
    if (const json* v = Find(field)) {
        // Alpha is preset because three components are allowed: [1, 0, 0] reads as (1, 0, 0, 1).
        float f[4] = {0, 0, 0, 1};
        ReadNumbers(field, *v, f, 3, 4, "[r, g, b, a]");
        out = {f[0], f[1], f[2], f[3]};
    }
}

void DataAssetFields::Read(std::string_view field, Color32& out) const {
    if (const json* v = Find(field)) {
        // Read as doubles so the range and fraction tests see the original number. Converting
        // straight to a byte would lose it: 300 would typically wrap to 44 and 10.5 become 10.
        double f[4];
        ReadNumbers(field, *v, f, 4, 4, "[r, g, b, a] of 0 to 255");
        uint8_t b[4];
        for (int i = 0; i < 4; ++i) {
            if (f[i] < 0 || f[i] > 255 || f[i] != std::trunc(f[i])) Wrong(field, "[r, g, b, a] of 0 to 255");
            b[i] = static_cast<uint8_t>(f[i]);
        }
        out = {b[0], b[1], b[2], b[3]};
    }
}

void DataAssetFields::Read(std::string_view field, AnimationCurve& out) const {
    const json* v = Find(field);
    if (!v) return;
    try {
        out = CurveFromJson(*v);
    } catch (const FormatException& e) {
        // The curve reader does not receive the field's path, so its message is raised again with
        // the path in front.
        throw FormatException(path_ + "." + std::string(field) + ": " + e.Message());
    }
}

void DataAssetFields::Read(std::string_view field, std::shared_ptr<AnimationCurve>& out) const {
    if (!Has(field)) return;
    // Fills a new curve and swaps the pointer last. A failed read keeps the old curve, and others
    // who share that one do not see it change.
    auto curve = std::make_shared<AnimationCurve>();
    Read(field, *curve);
    out = std::move(curve);
}

namespace {

// Gathers the items in a local list and moves it over at the end, so one bad element leaves the
// output untouched. Success replaces the former contents; an empty array gives an empty list.
template <class T, class Test>
bool ReadArray(const json& v, std::vector<T>& out, Test test) {
    if (!v.is_array()) return false;
    std::vector<T> items;
    for (const json& x : v) {
        if (!test(x)) return false;
        items.push_back(x.get<T>());
    }
    out = std::move(items);
    return true;
}

}  // namespace

void DataAssetFields::Read(std::string_view field, std::vector<int32_t>& out) const {
    const json* v = Find(field);
    // Applies the same rule as the single integer: 1e3 is accepted as 1000, 1.5 fails the whole
    // list. An absent field skips the check and keeps the output.
    if (v && !ReadArray(*v, out, [](const json& x) {
            if (!x.is_number()) return false;
            double d = x.get<double>();
            return d == std::trunc(d) && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max();
        }))
        Wrong(field, "a list of integers");
}

void DataAssetFields::Read(std::string_view field, std::vector<float>& out) const {
    const json* v = Find(field);
    if (v && !ReadArray(*v, out, [](const json& x) { return x.is_number(); })) Wrong(field, "a list of numbers");
}

void DataAssetFields::Read(std::string_view field, std::vector<std::string>& out) const {
    const json* v = Find(field);
    if (v && !ReadArray(*v, out, [](const json& x) { return x.is_string(); })) Wrong(field, "a list of texts");
}

void DataAssetFields::ForEachRecord(std::string_view field, const std::function<void(const DataAssetFields&)>& each) const {
    const json* v = Find(field);
    if (!v) return;
    if (!v->is_array()) Wrong(field, "a list of records");
    for (size_t i = 0; i < v->size(); ++i) {
        const json& item = (*v)[i];
        // Holds only the part below this record, since Wrong puts path_ in front itself. With path
        // "Shop" and field "items", the second record is read as "Shop.items[1]".
        std::string at = std::string(field) + "[" + std::to_string(i) + "]";
        if (!item.is_object()) Wrong(at, "a record");
        // Records are checked one at a time, so those before a malformed one have already reached
        // the callback when the error is raised.
        each(DataAssetFields(path_ + "." + at, item));
    }
}

// The callback runs at most once, and not at all when the field is absent or null.
void DataAssetFields::ReadRecord(std::string_view field, const std::function<void(const DataAssetFields&)>& read) const {
    const json* v = Find(field);
    if (!v) return;
    if (!v->is_object()) Wrong(field, "a record");
    read(DataAssetFields(path_ + "." + std::string(field), *v));
}

}  // namespace engine
