/*
 * Describes IServerConnector to the script engine as a type without a constructor. Its four
 * actions are registered as methods, while name, a function in C++, is registered as a property.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/IMessageBase.h"
#include "net/IServerConnector.h"

namespace StaticBindings {

engine::TypeBindingInfo IServerConnector_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<IServerConnector>()
        .NoConstructor()
        .Method("Init", &IServerConnector::Init)
        .Method("Request", &IServerConnector::Request)
        .Method("Response", &IServerConnector::Response)
        .Method("Close", &IServerConnector::Close)
        .Property("name", &IServerConnector::name)
        .Build();
}

}  // namespace StaticBindings
