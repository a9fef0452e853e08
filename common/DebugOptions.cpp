/*
 * Supplies the shared options instance and forwards property changes to subscribers.
 */
#include "common/DebugOptions.h"

#include "engine/scene/ResetSlot.h"

std::shared_ptr<DebugOptions> DebugOptions::Current() {
    static engine::ResetSlot<std::shared_ptr<DebugOptions>> current([] { return std::make_shared<DebugOptions>(); });
    return *current;
}

void DebugOptions::OnPropertyChanged(const std::string& propertyName) {
    // shared_from_this needs an instance owned by a shared_ptr, as Current's is.
    if (PropertyChanged) PropertyChanged(std::static_pointer_cast<engine::Object>(shared_from_this()), propertyName);
}
