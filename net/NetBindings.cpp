/*
 * Lists the networking types offered to scripts, pairing each script name with a Bind instance
 * made from the C++ type and its wrap class. A wrap class that is declared but has no row here is
 * not part of the returned table.
 */
#include "net/NetBindings.h"

#include "engine/script/Bind.h"
#include "net/GByteArray.h"
#include "net/GByteBuffer.h"
#include "net/GNetManager.h"
#include "net/GSocket.h"
#include "net/GSocketDefine.h"
#include "net/GTCPSocket.h"
#include "net/IMessageBase.h"
#include "net/IServerConnector.h"
#include "net/IServerInfoVO.h"
#include "net/IServerService.h"
#include "net/MessageBase.h"

namespace StaticBindings {

engine::BindingTable NetBindings() {
    using engine::Bind;
    // Static, so the entries outlive the call even if the returned table only refers to them.
    static constexpr engine::BindingEntry table[] = {
        {"GNetManager", &Bind<GNetManager, GNetManager_Wrap>},
        {"GSocket", &Bind<GSocket, GSocket_Wrap>},
        {"GTCPSocket", &Bind<GTCPSocket, GTCPSocket_Wrap>},
        {"GByteArray", &Bind<GByteArray, GByteArray_Wrap>},
        {"GByteBuffer", &Bind<GByteBuffer, GByteBuffer_Wrap>},
        {"GSocketDefine", &Bind<GSocketDefine, GSocketDefine_Wrap>},
        {"IMessageBase", &Bind<IMessageBase, IMessageBase_Wrap>},
        {"IServerConnector", &Bind<IServerConnector, IServerConnector_Wrap>},
        {"IServerInfoVO", &Bind<IServerInfoVO, IServerInfoVO_Wrap>},
        {"IServerService", &Bind<IServerService, IServerService_Wrap>},
        {"MessageBase", &Bind<MessageBase, MessageBase_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
