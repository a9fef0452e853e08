/*
 * Describes IServerService to the script engine as a type without a constructor, with both Request
 * overloads under one script name.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/IMessageBase.h"
#include "net/IServerConnector.h"
#include "net/IServerInfoVO.h"
#include "net/IServerService.h"

namespace StaticBindings {

engine::TypeBindingInfo IServerService_Wrap::GetRegisterInfo() {
    using S = IServerService;
    using Msg = std::shared_ptr<IMessageBase>;
    using Text = std::optional<std::string>;
    // A bare &S::Request would be ambiguous, so each cast picks one signature. Argument count
    // tells them apart: with two, the second is the server name; with three, the URL comes between
    // message and server name.
    return engine::BindingBuilder<IServerService>()
        .NoConstructor()
        .Method("Init", &S::Init)
        .Method("AddConnector", &S::AddConnector)
        .Method("StartupConnectorByName", &S::StartupConnectorByName)
        .Method("CloseConnectorByName", &S::CloseConnectorByName)
        .Method("GetConnectorByName", &S::GetConnectorByName)
        // The server name defaults to the empty text, never to none.
        .Method("Request", static_cast<void (S::*)(const Msg&, const Text&)>(&S::Request), engine::Defaults{Text(std::string())})
        .Method("Request", static_cast<void (S::*)(const Msg&, const Text&, const Text&)>(&S::Request))
        .Method("Response", &S::Response)
        .Build();
}

}  // namespace StaticBindings
