/*
 * Reworks a label's triangle stream in place and reads the numbers in its tags. HidePrefix comes
 * first, because it yields the uv that BoxAndUnderline paints with. BoxAndUnderline then handles
 * one link per call and appends to the same stream, so its caller passes the vertex count from
 * before the first underline. Nothing is kept between calls except the two expressions, each built
 * on first use.
 */
#include "ui/scroll/RichTextPasses.h"

#include <algorithm>
#include <limits>

#include "engine/core/Exception.h"
#include "engine/core/OverflowException.h"
#include "engine/text/Regex16.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UITextLabel.h"

namespace RichTextPasses {

using engine::text::Regex16;
using engine::text::RegexOptions;

// Both groups are lazy, so two links in a row give two matches instead of one that runs to the
// last closing tag.
const Regex16& HrefRegex() {
    static const Regex16 r(u"<href param=(.*?)>(.*?)</href>", RegexOptions::Singleline);
    return r;
}

const Regex16& ColorRegex() {
    static const Regex16 r(u"<color=(.*?)>(.*?)</color>", RegexOptions::Singleline);
    return r;
}

engine::Vector2 HidePrefix(std::vector<engine::UIVertex>& verts) {
    // The 16-unit prefix owns vertices 0 to 95 and its block, character 8, owns 48 to 53. Those
    // uvs must be read before the fill overwrites them. The hidden vertices stay in the stream, so
    // character k still starts at 6k.
    const size_t n = 6 * kUnderLineChar.size();
    if (verts.size() < n) return {0, 0};
    engine::Vector2 sum{0, 0};
    for (size_t i = 48; i < 54; ++i) sum = sum + engine::Vector2{verts[i].uv0.x, verts[i].uv0.y};
    engine::UIVertex hidden = verts[0];
    hidden.color = engine::Color32{0, 0, 0, 0};
    std::fill(verts.begin(), verts.begin() + static_cast<ptrdiff_t>(n), hidden);
    return sum / 6.0f;
}

bool BoxAndUnderline(std::vector<engine::UIVertex>& verts, size_t count, int32_t startIndex, int32_t endIndex,
                     std::vector<engine::Rect>& boxes, const Underline& underline) {
    // Characters 2 to 5, end excluded, give first 12 and last 30. The products are 64-bit so that
    // a large index cannot overflow.
    const int64_t first = 6 * static_cast<int64_t>(startIndex);
    if (first < 0 || static_cast<size_t>(first) >= count) return false;
    const size_t last = static_cast<size_t>(std::min<int64_t>(6 * static_cast<int64_t>(endIndex), static_cast<int64_t>(count)));
    // A copy, since the push_back calls below may reallocate the stream.
    engine::UIVertex tmpl = verts[static_cast<size_t>(first)];
    if (underline.color) tmpl.color = *underline.color;
    boxes.clear();
    engine::Vector3 lo = tmpl.position, hi = tmpl.position;
    for (size_t i = static_cast<size_t>(first) + 1; i < last; ++i) {
        const engine::Vector3 p = verts[i].position;
        // Only a character's first vertex may start a new box; its other corners can lie lower on
        // the same line. With a box whose bottom is at -20, a first vertex at -24 opens the next
        // box and one at -5 widens this one.
        if (i % 6 == 0 && p.y < lo.y) {
            boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            lo = hi = p;
        } else {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    }
    boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    engine::Vector3 corners[6];  // the corners of one underline
    for (const auto& box : boxes) {
        const float xMin = box.x, xMax = box.x + box.width, yMin = box.y, h = underline.thickness;
        corners[0] = {xMin, yMin, 0}, corners[1] = {xMax, yMin, 0}, corners[2] = {xMax, yMin - h, 0};
        corners[3] = {xMax, yMin - h, 0}, corners[4] = {xMin, yMin - h, 0}, corners[5] = {xMin, yMin, 0};
        for (const auto& p : corners) {
            engine::UIVertex v = tmpl;
            v.position = p;
            v.uv0 = {underline.uv.x, underline.uv.y, 0, 0};
            verts.push_back(v);
        }
    }
    return true;
}

float PreferredWidth(const engine::UITextLabel& label, std::u16string_view str) {
    engine::TextLayout layout;
    return layout.GetPreferredWidth(str, label.GetGenerationSettings({0, 0})) / label.pixelsPerUnit();
}

float PreferredHeight(const engine::UITextLabel& label, std::u16string_view str, float width) {
    engine::TextLayout layout;
    return layout.GetPreferredHeight(str, label.GetGenerationSettings({width, 0})) / label.pixelsPerUnit();
}

namespace {
enum class TagInt { Ok, Format, Overflow };

TagInt ReadTagInt(std::u16string_view digits, int32_t& out) {
    const bool negative = !digits.empty() && digits.front() == u'-';
    if (negative) digits.remove_prefix(1);
    if (digits.empty()) return TagInt::Format;
    // The negative limit is one larger, so -2147483648 is accepted and 2147483648 overflows.
    // Checking after every digit keeps the 64-bit sum small however long the text is, and the
    // first problem met decides the result: 12x is a format error. `out` is written only on
    // success.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
    int64_t v = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9') return TagInt::Format;
        v = v * 10 + (c - u'0');
        if (v > limit) return TagInt::Overflow;
    }
    out = static_cast<int32_t>(negative ? -v : v);
    return TagInt::Ok;
}
}  // namespace

std::optional<int32_t> TryParseTagInt(std::u16string_view digits) {
    int32_t v = 0;
    if (ReadTagInt(digits, v) != TagInt::Ok) return std::nullopt;
    return v;
}

int32_t ParseTagInt(std::u16string_view digits) {
    int32_t v = 0;
    switch (ReadTagInt(digits, v)) {
        case TagInt::Ok: return v;
        case TagInt::Format: throw engine::FormatException();
        case TagInt::Overflow: break;
    }
    throw engine::OverflowException();
}

}  // namespace RichTextPasses
