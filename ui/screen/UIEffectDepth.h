#pragma once
// Gives every renderer on its object and its active descendants one sorting layer and order,
// so an effect drawn by ordinary renderers sits among the canvas layers. Renderers are
// collected anew on every set. Main thread only.
#include <optional>
#include <string>

#include "engine/scene/SceneComponent.h"

class UIEffectDepth : public engine::SceneComponent {
public:
    const std::optional<std::string>& GetSortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::optional<std::string> name);
    int32_t GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t order);

    void CopyFieldsTo(engine::SceneComponent& clone) const override;

protected:
    void OnStarted() override;

private:
    template <class Apply>
    void ForEachRenderer(Apply apply) const;

    std::optional<std::string> m_SortingLayerName;
    int32_t m_SortingOrder = 0;
};
