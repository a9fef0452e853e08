#pragma once
// The options object the debug console reads; it raises PropertyChanged for the console.
// Main thread only.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/script/CallbackList.h"

class DebugOptions : public engine::Object {
public:
    using PropertyChangedEventHandler = engine::Delegate<void(std::shared_ptr<engine::Object>, std::string)>;

    // The shared instance, created on first use.
    static std::shared_ptr<DebugOptions> Current();

    void World() {}
    void SkipLevel() {}
    // Raises PropertyChanged with this instance and the name, when anything is subscribed.
    void OnPropertyChanged(const std::string& propertyName);

    void AddPropertyChanged(PropertyChangedEventHandler handler) { PropertyChanged += std::move(handler); }
    void RemovePropertyChanged(PropertyChangedEventHandler handler) { PropertyChanged -= handler; }

private:
    engine::CallbackList<void(std::shared_ptr<engine::Object>, std::string)> PropertyChanged;
};
