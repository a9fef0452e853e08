/*
 * Builds the stb_image implementation into this source file, limited to four formats, and manages
 * a texture's pixels in main memory. The pixels sit in one flat array where (x, y) is at y * width
 * + x, so in a 4-wide texture (1, 2) is entry 9. The constructors, Decode and SetPixels32 leave
 * exactly width * height entries in it. MakeNoLongerReadable empties the array but keeps the
 * dimensions, and GetPixel then throws until SetPixels32 supplies a full set again.
 */
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#include "engine/render/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/scene/ResetSlot.h"

namespace engine {

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static ResetSlot<std::shared_ptr<Texture2D>> white([] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->SetName("White Texture");
        // The count must be 4 * 4 = 16, or SetPixels32 throws.
        t->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
        return t;
    });
    return *white;
}

Texture2D::Texture2D(int w, int h) : Texture(std::max(w, 0), std::max(h, 0)) {
    pixels_.resize(static_cast<size_t>(width_) * height_);
}

Texture2D::Texture2D(int w, int h, std::vector<Color32> pixels) : Texture(std::max(w, 0), std::max(h, 0)) {
    // Compared after the base class has raised negative sizes to 0, so a width of -1 accepts only
    // an empty vector.
    if (pixels.size() != static_cast<size_t>(width_) * height_) throw ArgumentException("Array size must match the texture's pixel count");
    pixels_ = std::move(pixels);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const uint8_t> bytes) {
    // stb takes the length as an int, so a larger buffer would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) return nullptr;
    // Frees stb's buffer on every way out, including an exception from the allocation below.
    std::unique_ptr<stbi_uc, void (*)(void*)> hold(data, stbi_image_free);
    auto tex = std::make_shared<Texture2D>(w, h);
    // stb gives rows top-down; the engine's pixel rows start at the bottom.
    for (int y = 0; y < h; ++y) {
        // With h = 3, y = 0 reads source row 2. The stride is 4 bytes per pixel whatever the file
        // holds, because the load asked for 4 channels.
        const stbi_uc* row = data + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x)
            tex->pixels_[static_cast<size_t>(y) * w + x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    return tex;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (!readable_) throw InvalidOperationException("Texture '" + GetName() + "' is not readable");
    // An empty texture has no edge to clamp to: the upper bound below would be -1, under the lower
    // bound 0.
    if (width_ == 0 || height_ == 0) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != static_cast<size_t>(width_) * height_) throw ArgumentException("Array size must match the texture's pixel count");
    pixels_ = std::move(pixels);
    readable_ = true;
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    // Writes outside the texture are dropped, where GetPixel clamps to the nearest edge pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture2D::MakeNoLongerReadable() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    readable_ = false;
}

}  // namespace engine
