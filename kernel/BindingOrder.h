#pragma once
// The order in which the system's own types are offered to scripts: the registration table
// registers each bound own type at its place in this list. Engine types come before them.
#include <string_view>
#include <vector>

namespace StaticBindings {

// Full script names ("Rare.GFileManager", "DoubleClickButton.DoubleClickedEvent").
const std::vector<std::string_view>& OwnTypeOrder();

}  // namespace StaticBindings
