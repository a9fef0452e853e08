#pragma once
// One server connection: its name, its start, its requests and responses, its close.
#include <memory>
#include <optional>
#include <string>

class IMessageBase;

class IServerConnector {
public:
    virtual ~IServerConnector() = default;
    virtual void Init() = 0;
    virtual std::optional<std::string> name() const = 0;
    virtual void Request(const std::shared_ptr<IMessageBase>& messageBase) = 0;
    virtual void Response(const std::shared_ptr<IMessageBase>& messageBase) = 0;
    virtual void Close() = 0;
};
