// Script-level tests of the platform facades: the manager's getters, analytics, the publisher
// facade's forwarding and a rewarded video shown from a script.
#include <gtest/gtest.h>

#include "engine/ads/AdSdk.h"
#include "engine/scene/Player.h"
#include "tests/platform/PlatformWorld.h"
#include "tests/support/ScriptHarness.h"

namespace {

class PlatformScripts : public qmtest::PlatformWorld {
protected:
    // Turns each check recorded by the script into a test expectation with its name and detail. An
    // empty list passes, so the tests also compare the number of checks.
    void Expect(qmtest::ScriptHarness& h) {
        for (const auto& c : h.Checks()) EXPECT_TRUE(c.passed) << c.name << " " << c.detail;
    }
};

}  // namespace

TEST_F(PlatformScripts, FacadesAnalyticsAndForwarding) {
    qmtest::ScriptHarness h;
    h.RunModule("platform/facades.js");
    Expect(h);
    // Guards against a module that ends early or records nothing, which Expect alone would accept.
    EXPECT_GE(h.Checks().size(), 10u);
}

TEST_F(PlatformScripts, ARewardedVideoFromAScript) {
    qmtest::ScriptHarness h;
    // The behaviour is set before the script initialises the SDK: the video will be skipped and
    // its reward left unverified, so the callback has to receive false.
    engine::ads::AdBehaviour b;
    b.show = engine::ads::ShowOutcome::Skip;
    b.rewardVerified = false;
    engine::ads::AdSdk::Get().SetBehaviour(b);
    // ads and rewards are put on globalThis because the later Run calls read them again.
    h.Run(R"(
        const { SDKManager } = require('native');
        SDKManager.Init(null);
        globalThis.ads = SDKManager.GetADManager();
        globalThis.rewards = [];
        check('not ready before the video is cached', ads.HasRewardAD() === false);
        ads.ShowAD((earned) => rewards.push('early ' + earned));
        check('no video: answered false at once', rewards.join() === 'early false', rewards.join());
    )");
    // Gives the video time to be cached; the next script expects HasRewardAD to have turned true.
    Frame();
    Frame();
    h.Run(R"(
        check('ready once cached', ads.HasRewardAD() === true);
        ads.ShowAD((earned) => rewards.push('shown ' + earned));
    )");
    // The result of the shown video arrives with this frame, before the last script reads rewards.
    Frame();
    h.Run(R"(
        check('a skipped video without a verified reward earns nothing',
              rewards.join() === 'early false,shown false', rewards.join());
        check('the same bridge object each time', SDKManager.GetADManager() === ads);
    )");
    Expect(h);
    // Two checks from the first script, one from the second and two from the third.
    EXPECT_EQ(h.Checks().size(), 5u);
}
