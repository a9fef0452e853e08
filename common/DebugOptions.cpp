#include "common/DebugOptions.h"

std::shared_ptr<DebugOptions> DebugOptions::Current() {
    static const std::shared_ptr<DebugOptions> current = std::make_shared<DebugOptions>();
    return current;
}

void DebugOptions::OnPropertyChanged(const std::string& propertyName) {
    if (PropertyChanged) PropertyChanged(std::static_pointer_cast<engine::Object>(shared_from_this()), propertyName);
}
