// Script-level tests of the byte stream, codec, message and server-service bindings.
#include <gtest/gtest.h>

#include "engine/script/ScriptTraits.h"
#include "net/GByteArray.h"
#include "net/IMessageBase.h"
#include "net/IServerConnector.h"
#include "net/IServerInfoVO.h"
#include "net/IServerService.h"
#include "net/MessageBase.h"
#include "tests/support/ScriptHarness.h"

// Drives the native networking bindings from script. The service test wraps a native recorder as
// its interface, publishes it as a script global and calls the prototype's methods with it as
// receiver. Calls that get through the bindings append text to one shared list, except the
// connector lookup. The script checks return values and thrown errors, and the native side
// compares the list afterwards, which shows which overload ran and what its string arguments
// became.
QM_SCRIPT_TEST(NetScripts, ByteStreamCodecAndMessages, "net/bytestream.js")

namespace {

// No native class implements the service interfaces; this one records what scripts call.
class RecordingService : public engine::Object, public IServerService {
public:
    std::vector<std::string> calls;
    // Quotes a present string, so an empty one prints as '' and an absent one as null; the
    // expected list depends on telling them apart.
    static std::string Text(const std::optional<std::string>& t) { return t ? "'" + *t + "'" : "null"; }
    void Init() override { calls.push_back("Init"); }
    void AddConnector(const std::shared_ptr<IServerInfoVO>&) override { calls.push_back("AddConnector"); }
    void StartupConnectorByName(const std::optional<std::string>& n) override { calls.push_back("Startup " + Text(n)); }
    void CloseConnectorByName(const std::optional<std::string>& n) override { calls.push_back("Close " + Text(n)); }
    // Records nothing: the script only checks that a null pointer arrives as null, so this call
    // has no entry in the expected list.
    std::shared_ptr<IServerConnector> GetConnectorByName(const std::optional<std::string>&) override { return nullptr; }
    void Request(const std::shared_ptr<IMessageBase>& m, const std::optional<std::string>& server) override {
        calls.push_back(std::string("Request ") + (m ? "msg " : "null ") + Text(server));
    }
    void Request(const std::shared_ptr<IMessageBase>&, const std::optional<std::string>& url, const std::optional<std::string>& server) override {
        // The separate tag shows that overload resolution picked the three-argument form.
        calls.push_back("Request3 " + Text(url) + " " + Text(server));
    }
    void Response(const std::shared_ptr<IMessageBase>&, const std::optional<std::string>& server) override {
        calls.push_back("Response " + Text(server));
    }
};

}  // namespace

TEST(NetScripts, ServerServiceOverloadsAndReceivers) {
    qmtest::ScriptHarness h;
    auto service = std::make_shared<RecordingService>();
    JSContextRef ctx = h.Env().Context();
    // Converted to the interface pointer first, because scripts call through IServerService and
    // know nothing of the recorder type.
    JSValueRef wrapped = engine::ToScriptValue(ctx, h.Env(), std::shared_ptr<IServerService>(service));
    JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), engine::jsc::String("service"), wrapped, kJSPropertyAttributeNone, nullptr);
    h.Run(R"(
        const { IServerService, MessageBase } = require('native');
        const p = IServerService.prototype;
        const m = new MessageBase();
        p.Init.call(service);
        p.Request.call(service, m);
        p.Request.call(service, m, null);
        p.Request.call(service, null, 'a', 'b');
        p.StartupConnectorByName.call(service, 'game');
        check('GetConnectorByName gives null', p.GetConnectorByName.call(service, 'x') === null);
        expectThrows('Request without arguments', () => p.Request.call(service), 'invalid arguments to Request');
        expectThrows('Request with four arguments', () => p.Request.call(service, m, 'a', 'b', 'c'), 'invalid arguments to Request');
        expectThrows('Request with a number', () => p.Request.call(service, m, 5), 'invalid arguments to Request');
        expectThrows('a message object is no service', () => p.Init.call(m), 'native exception:Object reference not set');
    )");
    for (const auto& c : h.Checks()) EXPECT_TRUE(c.passed) << c.name << " " << c.detail;
    // A server left out arrives as '', an explicit null stays null. The four calls that throw
    // leave no entry, so they were stopped before reaching the recorder.
    EXPECT_EQ(service->calls, (std::vector<std::string>{"Init", "Request msg ''", "Request msg null", "Request3 'a' 'b'", "Startup 'game'"}));
}
