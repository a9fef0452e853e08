#pragma once
// How TextLayout lays a text out. Sizes are font pixels and extents label units: the layout
// works at `scaleFactor` pixels per unit (the canvas's) and gives positions in units again.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/GlyphInfo.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextLayoutSettings {
    std::shared_ptr<Font> font;  // null: the built-in font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;  // wraps only with a width
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;    // truncates only with a height
    Vector2 extents;              // the rectangle's size
    Vector2 pivot{0.5f, 0.5f};    // the origin of the positions, in fractions of the rectangle
    float scaleFactor = 1;
    Color color{1, 1, 1, 1};
};

}  // namespace engine
