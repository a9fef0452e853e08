#include "engine/ui/UIRawImage.h"

#include "engine/render/Texture.h"

namespace engine {

void UIRawImage::SetTexture(std::shared_ptr<Texture> t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    SetAllDirty();
}

void UIRawImage::SetUVRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetVerticesDirty();
}

void UIRawImage::OnCreated() { SetAllDirty(); }

void UIRawImage::OnDestroyed() { texture_.reset(); }

}  // namespace engine
