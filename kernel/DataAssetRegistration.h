#pragma once
// Registers every folder's data-asset types (engine/assets/DataAssetTypes.h). The binding
// registration runs it, so that every script environment's loads hand out typed assets; tests
// that decode typed assets without one call it themselves. Repeating it changes nothing.
void RegisterDataAssetTypes();
