/*
 * Empties the graphic's mesh on each rebuild while accepting every point it is asked about.
 */
#include "ui/screen/UIImageCollider.h"

void UIImageCollider::OnCreated() {
    engine::UIGraphic::OnCreated();
    SetColor({1, 1, 1, 0});
}

void UIImageCollider::OnMeshRebuild(engine::UIVertexBuffer& vb) { vb.Clear(); }

bool UIImageCollider::OnHitTest(engine::Vector2 screenPoint, const std::shared_ptr<engine::Camera>& eventCamera) {
    (void)screenPoint, (void)eventCamera;
    return true;
}
