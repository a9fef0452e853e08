// Script-level test of the connection, raw socket and manager bindings over a live server.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"
#include "tests/support/ScriptHarness.h"
#include "tests/support/TcpTestServer.h"

using namespace qmtest;

// Scripts reach the connection, the raw socket and the manager through their bindings.
TEST(NetScripts, SocketAndManagerBindings) {
    engine::Runtime::Get().Reset();
    TickRunner::GetInstance()->Init();
    TcpTestServer server;
    ScriptHarness h;
    // Declared with var at the top level, so later Run and Eval calls find the same objects.
    h.Run("var native = require('native'); var s = new native.GTCPSocket();");
    // The array is filled left to right: state and error are read before Connect refuses port 0.
    EXPECT_EQ(h.Eval("[s.ConnectionState, s.LastError, s.Connect('127.0.0.1', 0), s.HasMessageByteArray()].join()"),
              "0,0,false,false");
    // The refused attempt still stored its address, but the state stayed None.
    EXPECT_EQ(h.Eval("s.ToString()"), "127.0.0.1:0 State:None");
    // Values are saved before Dispose; true selects the time-out reason, hence 4.
    h.Run("s.Disconnect(true); var after = [s.ConnectionState, s.LastError].join(); s.Dispose();");
    EXPECT_EQ(h.Eval("after"), "3,4");

    h.Run("var g = new native.GSocket(); g.ip = '127.0.0.1'; g.port = 7; g.Init();"
          "var bad = new native.GSocket(); bad.ip = 'not an address'; var failure = '';"
          "try { bad.Init(); } catch (e) { failure = String(e); }");
    EXPECT_EQ(h.Eval("[g.ip, g.port].join()"), "127.0.0.1,7");
    EXPECT_NE(h.Eval("failure").find("native exception:An invalid IP address was specified."), std::string::npos);

    EXPECT_EQ(h.Eval("native.GNetManager.GetInstance() === native.GNetManager.GetInstance()"), "true");
    h.Run("var m = new native.GNetManager(); var up = 0, down = [];"
          "m.Init(null, function (e) { down.push(e); }, function () { up++; });"
          "m.Connect('127.0.0.1', " + std::to_string(server.Port()) + ");");
    // Zero-length steps let the connect callback reach the script without game time running
    // towards a time-out.
    ASSERT_TRUE(WaitUntil([&] { return h.Eval("up") == "1"; }, [&] { h.Advance(0); }));
    h.Run("m.Disconnect();");
    // Further steps give a late callback its chance: a requested disconnect must not call the down
    // handler.
    for (int i = 0; i < 3; ++i) h.Advance(1000);
    EXPECT_EQ(h.Eval("down.length"), "0");
}
