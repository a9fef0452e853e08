#pragma once
// Textures. A texture kept readable holds its pixels so they can be read back (the web client's
// texture receiver and bundle textures are readable). Rows run bottom-up, as the engine's
// pixel reads do.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/math/Color32.h"

namespace engine {

class Texture : public EngineObject {
public:
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    Texture(int w, int h) : width_(w), height_(h) {}
    int width_ = 0;
    int height_ = 0;
};

class Texture2D : public Texture {
public:
    Texture2D(int w, int h);
    // Takes the pixels (w × h of them, rows bottom-up).
    Texture2D(int w, int h, std::vector<Color32> pixels);
    // A 4x4 opaque white texture, what a graphic without a texture of its own shows. One
    // shared object, made afresh by Player::Reset.
    static const std::shared_ptr<Texture2D>& whiteTexture();
    // Decodes PNG or JPEG (anything stb_image reads); none when the bytes are no image.
    static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes);

    bool isReadable() const { return readable_; }
    Color32 GetPixel(int x, int y) const;  // clamped to the edges
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(std::vector<Color32> pixels);
    void SetPixel(int x, int y, Color32 c);
    // Frees the pixel copy; the texture is no longer readable.
    void MakeNoLongerReadable();

private:
    std::vector<Color32> pixels_;
    bool readable_ = true;
};

}  // namespace engine
