/*
 * Stores a sorting layer and order and writes each to the renderers when it is set and again at
 * start. Nothing is reapplied per frame, so a renderer added later keeps its own values until the
 * next set.
 */
#include "ui/screen/UIEffectDepth.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

template <class Apply>
void UIEffectDepth::ForEachRenderer(Apply apply) const {
    for (auto& r : GetComponentsInChildren<engine::Renderer>(false)) apply(*r);
}

void UIEffectDepth::SetSortingLayerName(std::optional<std::string> name) {
    m_SortingLayerName = std::move(name);
    // Renderers get an empty name for none, while the getter still reports none.
    const std::string layer = m_SortingLayerName.value_or(std::string());
    ForEachRenderer([&](engine::Renderer& r) { r.sortingLayerName = layer; });
}

void UIEffectDepth::SetSortingOrder(int32_t order) {
    m_SortingOrder = order;
    ForEachRenderer([&](engine::Renderer& r) { r.sortingOrder = order; });
}

void UIEffectDepth::OnStarted() {
    // Default values are not pushed, so an unconfigured component leaves its renderers' sorting
    // alone.
    if (m_SortingLayerName && !m_SortingLayerName->empty()) SetSortingLayerName(m_SortingLayerName);
    if (m_SortingOrder != 0) SetSortingOrder(m_SortingOrder);
}

void UIEffectDepth::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<UIEffectDepth&>(clone);
    c.m_SortingLayerName = m_SortingLayerName, c.m_SortingOrder = m_SortingOrder;
}
