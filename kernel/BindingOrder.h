#pragma once
// The one order in which bound types are offered to scripts: the engine's types, then the
// system's own. Every type a folder's table binds has its place here (AutoStaticCodeRegister
// refuses one that has none); a listed name no table binds yet is passed over.
#include <string_view>
#include <vector>

namespace StaticBindings {

// Full script names ("engine.Vector2").
const std::vector<std::string_view>& EngineTypeOrder();
// Full script names ("Rare.GFileManager", "DoubleClickButton.DoubleClickedEvent").
const std::vector<std::string_view>& OwnTypeOrder();

}  // namespace StaticBindings
