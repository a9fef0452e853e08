/*
 * Describes DebugOptions to scripts, with its methods, its change event and the shared instance.
 */
#include "common/CommonBindings.h"

#include "common/DebugOptions.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo DebugOptions_Wrap::GetRegisterInfo() {
    // The event maps subscribing and unsubscribing to the add and remove functions. An instance
    // made through the constructor is separate from Current and has its own subscribers.
    return engine::BindingBuilder<DebugOptions>()
        .Constructor(engine::Overloads<DebugOptions()>())
        .Event("PropertyChanged", &DebugOptions::AddPropertyChanged, &DebugOptions::RemovePropertyChanged)
        .Method("World", &DebugOptions::World)
        .Method("SkipLevel", &DebugOptions::SkipLevel)
        .Method("OnPropertyChanged", &DebugOptions::OnPropertyChanged)
        .StaticProperty("Current", &DebugOptions::Current)
        .Build();
}

}  // namespace StaticBindings
