#pragma once
// A service layer over several server connections, addressed by server name. The shell
// declares it for the scripts; it implements none of it.
#include <memory>
#include <optional>
#include <string>

class IMessageBase;
class IServerConnector;
class IServerInfoVO;

class IServerService {
public:
    virtual ~IServerService() = default;
    virtual void Init() = 0;
    virtual void AddConnector(const std::shared_ptr<IServerInfoVO>& serverInfoVO) = 0;
    virtual void StartupConnectorByName(const std::optional<std::string>& name) = 0;
    virtual void CloseConnectorByName(const std::optional<std::string>& name) = 0;
    virtual std::shared_ptr<IServerConnector> GetConnectorByName(const std::optional<std::string>& name) = 0;
    virtual void Request(const std::shared_ptr<IMessageBase>& messageBase, const std::optional<std::string>& serverName = std::string()) = 0;
    virtual void Request(const std::shared_ptr<IMessageBase>& messageBase, const std::optional<std::string>& toURL,
                         const std::optional<std::string>& serverName) = 0;
    virtual void Response(const std::shared_ptr<IMessageBase>& messageBase, const std::optional<std::string>& serverName) = 0;
};
