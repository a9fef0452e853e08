#pragma once
// A map from text to native object, handed to scripts as one native object.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"

class ObjectMap : public engine::Object {
public:
    std::map<std::string, std::shared_ptr<engine::Object>> items;
};
