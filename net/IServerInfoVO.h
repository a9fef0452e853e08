#pragma once
// The description of one server; the interface shows only its name.
#include <optional>
#include <string>

class IServerInfoVO {
public:
    virtual ~IServerInfoVO() = default;
    virtual std::optional<std::string> name() const = 0;
};
