#pragma once
// A data asset: named values stored as a JSON document. Own data-asset classes derive from it.
#include <string>

#include "engine/core/EngineObject.h"

namespace engine {

class DataAsset : public EngineObject {
public:
    explicit DataAsset(std::string json = "{}") : json_(std::move(json)) {}
    virtual ~DataAsset() = default;
    const std::string& json() const { return json_; }

private:
    std::string json_;
};

}  // namespace engine
