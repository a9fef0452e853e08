/*
 * Rasterises canvas meshes in software into an RGBA buffer and writes that as a PNG. DrawCanvasPng
 * sorts the graphics, moves their vertices to image coordinates and passes each triangle to
 * FillTriangle, which blends the texels from Sample over what is already there. There is no depth
 * buffer, so the drawing order alone decides what ends up on top. The two defines must come before
 * the stb include: they put its functions into this file with internal linkage.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "tests/support/CanvasPng.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/FontTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIGraphic.h"

namespace qmtest {

namespace {

// Components run from 0 to 1 and the colour is not multiplied by alpha; FillTriangle does that
// when blending.
struct Rgba {
    float r, g, b, a;
};

// Takes the nearest texel without filtering. A missing, empty or unreadable texture counts as
// opaque white, so the vertex colour shows unchanged.
Rgba Sample(const engine::Texture* tex, float u, float v) {
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return {1, 1, 1, 1};
    // The clamp is needed at the far edge: u = 1 on a width of 64 gives 64, one past the last
    // column.
    int x = std::clamp(static_cast<int>(u * tex->width()), 0, tex->width() - 1);
    int y = std::clamp(static_cast<int>(v * tex->height()), 0, tex->height() - 1);
    if (auto font = dynamic_cast<const engine::FontTexture*>(tex)) return {1, 1, 1, font->GetAlpha(x, y) / 255.0f};
    if (auto t2 = dynamic_cast<const engine::Texture2D*>(tex); t2 && t2->isReadable()) {
        engine::Color32 c = t2->GetPixel(x, y);
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    return {1, 1, 1, 1};
}

struct Vert {
    float x, y;
    Rgba color;
    float u, v;
};

void FillTriangle(std::vector<uint8_t>& rgba, int w, int h, const Vert& a, const Vert& b, const Vert& c, const engine::Texture* tex) {
    // This is twice the signed area. The weights below are divided by it, which cancels the sign,
    // so triangles of either winding are filled.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // A triangle with almost no area covers nothing and would make the divisions below blow up.
    if (std::abs(area) < 1e-6f) return;
    // The bounding box is cut to the image. A triangle wholly outside leaves an empty range and
    // draws nothing.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Coverage is tested at the pixel's centre.
            float px = x + 0.5f, py = y + 0.5f;
            float wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
            float wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
            float wc = 1 - wa - wb;
            // A negative weight puts the centre outside the edge opposite that corner.
            if (wa < 0 || wb < 0 || wc < 0) continue;
            Rgba t = Sample(tex, wa * a.u + wb * b.u + wc * c.u, wa * a.v + wb * b.v + wc * c.v);
            Rgba col{wa * a.color.r + wb * b.color.r + wc * c.color.r, wa * a.color.g + wb * b.color.g + wc * c.color.g,
                     wa * a.color.b + wb * b.color.b + wc * c.color.b, wa * a.color.a + wb * b.color.a + wc * c.color.a};
            float alpha = col.a * t.a;
            // Rows of the image run top-down.
            uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            const float src[3] = {col.r * t.r, col.g * t.g, col.b * t.b};
            // Source over destination: a full channel at alpha 0.5 on the background's 40 gives
            // 127.5 + 20, stored as 147.
            for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::clamp(src[k] * 255 * alpha + p[k] * (1 - alpha), 0.0f, 255.0f));
            p[3] = 255;
        }
}

}  // namespace

bool DrawCanvasPng(const std::shared_ptr<engine::SceneObject>& canvasRoot, const std::filesystem::path& file, int width, int height,
                   engine::Vector2 origin) {
    // Every byte starts at 40, a dark grey; the loop below then makes each pixel's fourth byte
    // opaque.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 40);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    auto graphics = canvasRoot->GetComponentsInChildren<engine::UIGraphic>();
    // The sort is stable, so graphics of equal depth keep the order in which the canvas returned
    // them.
    std::stable_sort(graphics.begin(), graphics.end(), [](const auto& x, const auto& y) { return x->depth() < y->depth(); });
    for (const auto& g : graphics) {
        if (!g->isActiveAndEnabled() || g->culled()) continue;
        const auto& mesh = g->mesh();
        auto tex = g->mainTexture();
        const auto* t = g->sceneObject()->transformPtr();
        std::vector<Vert> verts;
        for (const auto& v : mesh.vertices()) {
            engine::Vector3 w = t->TransformPoint(v.position);
            engine::Color c(v.color);
            verts.push_back({w.x - origin.x, w.y - origin.y, {c.r, c.g, c.b, c.a}, v.uv0.x, v.uv0.y});
        }
        const auto& idx = mesh.indices();
        // Indices are taken in threes; one or two left over at the end are ignored.
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            FillTriangle(rgba, width, height, verts[static_cast<size_t>(idx[i])], verts[static_cast<size_t>(idx[i + 1])],
                         verts[static_cast<size_t>(idx[i + 2])], tex.get());
    }
    return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace qmtest
