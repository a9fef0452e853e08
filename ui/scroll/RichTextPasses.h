#pragma once
// The vertex passes and mark-up pieces both rich-text labels share: the marker prefix every
// output text starts with, the link and colour expressions, the pass that hides the prefix and
// yields a solid texel for underlines, the pass that boxes one link per line and underlines
// each box, preferred sizes of a plain text, and the reading of a tag's numbers. Positions count UTF-16 units; character k owns
// triangle-stream vertices 6k to 6k+5. Main thread only.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIVertex.h"

namespace engine {
class UITextLabel;
namespace text {
class Regex16;
}
}  // namespace engine

namespace RichTextPasses {

// "<size=4>█</size>": its ninth character, the full block, gives the underlines a solid texel.
inline constexpr std::u16string_view kUnderLineChar = u"<size=4>\u2588</size>";

// "<href param=(.*?)>(.*?)</href>" and "<color=(.*?)>(.*?)</color>", single-line.
const engine::text::Regex16& HrefRegex();
const engine::text::Regex16& ColorRegex();

// Room for the underlines of `links` links (a few lines each) after the stream, so adding
// them does not move it.
inline void ReserveUnderlines(std::vector<engine::UIVertex>& verts, size_t links) {
    verts.reserve(verts.size() + 24 * links);
}

// Collapses the prefix's vertices into transparent copies of vertex 0 and returns the mean uv0
// of the block glyph; a stream shorter than the prefix is left as it is and gives (0, 0).
engine::Vector2 HidePrefix(std::vector<engine::UIVertex>& verts);

// The underline of one link.
struct Underline {
    engine::Vector2 uv;                    // the solid texel HidePrefix gave
    float thickness = 1;                   // in local units
    std::optional<engine::Color32> color;  // none: the colour of the link's first vertex
};

// Boxes the link's characters [startIndex, endIndex) of the first `count` stream vertices, one
// box per line (a character whose first vertex lies below the current box starts the next),
// and appends one six-vertex underline per box at the end of `verts`; the other attributes of
// the underline vertices come from the link's first vertex. False, with `boxes` untouched, when
// the link starts beyond those vertices.
bool BoxAndUnderline(std::vector<engine::UIVertex>& verts, size_t count, int32_t startIndex, int32_t endIndex,
                     std::vector<engine::Rect>& boxes, const Underline& underline);

// Whether a box holds the point: minimum edges in, maximum edges out.
inline bool BoxContains(const engine::Rect& box, engine::Vector2 p) {
    return box.x <= p.x && p.x < box.x + box.width && box.y <= p.y && p.y < box.y + box.height;
}

// What the label's layout generator prefers for str, unchanged (no mark-up read), with the
// label's settings for a box of (0, 0) or (width, 0), in units.
float PreferredWidth(const engine::UITextLabel& label, std::u16string_view str);
float PreferredHeight(const engine::UITextLabel& label, std::u16string_view str, float width);

// A tag's decimal number, optionally negative: none when it is empty, a lone "-", holds another
// character or does not fit 32 bits. ParseTagInt raises FormatException or OverflowException
// for those.
std::optional<int32_t> TryParseTagInt(std::u16string_view digits);
int32_t ParseTagInt(std::u16string_view digits);

}  // namespace RichTextPasses
