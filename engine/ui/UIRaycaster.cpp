/*
 * Makes a raycaster known to the event system while it is enabled; shared_from_this needs it to be
 * owned by a shared_ptr.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void UIRaycaster::OnEnabled() { EventSystem::AddRaycaster(std::static_pointer_cast<UIRaycaster>(shared_from_this())); }
void UIRaycaster::OnDisabled() { EventSystem::RemoveRaycaster(*this); }

}  // namespace engine
