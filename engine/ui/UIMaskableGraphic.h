#pragma once
// A graphic that masks may clip: a culling rectangle mask above it (UIRectMask) culls it when
// its rectangle lies wholly outside the mask's. Turning `maskable` off exempts it.
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIMaskableGraphic : public UIGraphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool v) {
        if (v == maskable_) return;
        maskable_ = v;
        SetMaterialDirty();
    }

    void CopyFieldsTo(SceneComponent& clone) const override {
        UIGraphic::CopyFieldsTo(clone);
        static_cast<UIMaskableGraphic&>(clone).maskable_ = maskable_;
    }

private:
    bool maskable_ = true;
};

}  // namespace engine
