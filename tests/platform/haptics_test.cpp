// Haptics: the API level, the handler defaults, the manager's switch and the vibrator calls
// through the host's Java side.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/java/HostApplication.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "platform/HapticsAndroid.h"
#include "platform/HapticsDemo.h"
#include "platform/HapticsManager.h"
#include "tests/platform/PlatformWorld.h"

using engine::java::VibratorCall;

namespace {

// Records the vibrator calls that reach the host's Java side, in order, so a test can compare
// their form, timings and amplitudes, or show that none arrived.
class Haptics : public qmtest::PlatformWorld {
protected:
    // Sets the OS string and registers a Java host, so it has to run before the handler's Init,
    // which reads both. The callback appends to this fixture's calls and Host does not clear them:
    // a test that loops over hosts empties the list itself.
    void Host(const std::string& os, bool activity = true) {
        engine::App().operatingSystem = os;
        engine::java::HostApplicationFacts facts;
        facts.hasCurrentActivity = activity;
        engine::java::RegisterHostApplication(facts, [this](const VibratorCall& c) { calls.push_back(c); });
    }
    std::vector<VibratorCall> calls;
};

struct VersionRow {
    const char* os;
    std::optional<int32_t> version;
};

}  // namespace

// The number is read from at most three characters behind the first dash. "API-29 (QKQ1)" gives
// "29 ", and the trailing blank does no harm; "API-1234" is cut to "123"; "a-b-c" gives "b-c",
// which is no number. A missing dash, or nothing behind it, gives no version rather than zero.
TEST(HapticsVersion, ParsesUpToThreeCharactersAfterTheFirstDash) {
    const VersionRow rows[] = {
        {"Android OS 10 / API-29 (QKQ1)", 29}, {"API-29 ", 29},         {"Android OS 13 / API-33", 33},
        {"API-3", 3},                          {"API- 7x", std::nullopt}, {"Android OS 13", std::nullopt},
        {"API-", std::nullopt},                {"a-b-c", std::nullopt},  {"API-1234", 123},
    };
    for (const auto& r : rows) EXPECT_EQ(HapticsAndroid::ParseSdkVersion(r.os), r.version) << r.os;
}

// Init answers true for the call that changes the state and false when repeated; Release mirrors
// it and needs an Init before it. HapticsAndroid answers differently in both cases, as the tests
// below show.
TEST(HapticsBaseDefaults, InitOnceAndReleaseOnlyAfterInit) {
    HapticsBase b;
    EXPECT_FALSE(b.Release());
    EXPECT_TRUE(b.Init());
    EXPECT_FALSE(b.Init());
    EXPECT_TRUE(b.Release());
    EXPECT_FALSE(b.Release());
}

// The two rows fail at different stages. Without a dash in the OS string there is no API level, so
// SdkVersion stays -1; without a current activity the level has already been stored, so 33 remains
// although Init failed.
TEST_F(Haptics, AFailedInitWarnsOnceReturnsFalseAndLeavesVibrationMute) {
    struct Row {
        const char* os;
        bool activity;
        int32_t sdkAfter;
    };
    for (const Row& r : {Row{"Android OS 13", true, -1}, Row{"Android OS 13 / API-33", false, 33}}) {
        // Drops the Java side registered for the previous row, so that each row starts from its
        // own host.
        engine::java::JavaVm::Get().Reset();
        Host(r.os, r.activity);
        // The capture is created anew for each row, which is why exactly one warning is expected
        // every time and not a growing number.
        engine::LogCapture log;
        HapticsAndroid h;
        EXPECT_FALSE(h.Init()) << r.os;
        EXPECT_EQ(h.SdkVersion, r.sdkAfter) << r.os;
        auto warnings = log.Messages(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << r.os;
        EXPECT_EQ(warnings[0].rfind("cannot init haptics:", 0), 0u) << warnings[0];
        // The init flag is set even when the setup failed, so true from a repeated Init does not
        // mean that the device can vibrate. The two calls that follow show this: they reach no
        // vibrator.
        EXPECT_TRUE(h.Init()) << "a second Init finds init set";
        h.Vibrate(100);
        h.Haptics(HapticTypes::Heavy);
        EXPECT_TRUE(calls.empty());
    }
}

// Host is not called here, so no application is registered. The failure takes the same route as a
// missing activity: false, one warning and no exception.
TEST_F(Haptics, NoJavaSideAtAll) {
    engine::App().operatingSystem = "Linux 6.1";
    engine::LogCapture log;
    HapticsAndroid h;
    EXPECT_FALSE(h.Init());
    EXPECT_EQ(h.SdkVersion, -1);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u);
}

// API 26 is the first level that gets an effect with amplitudes; level 25 gets a bare pattern for
// the same type. Testing both sides of the boundary catches a comparison that is off by one.
TEST_F(Haptics, WaveformsOnApi26AndPatternsOnApi25) {
    struct Row {
        const char* os;
        HapticTypes type;
        VibratorCall::Form form;
        std::vector<int64_t> timings;
        std::vector<int32_t> amplitudes;
    };
    // Timings alternate between pause and pulse, starting with a pause: {0, 20, 20, 80} is no
    // wait, 20 ms on, 20 ms off, 80 ms on, and the amplitudes are 0 in the pause slots. Selection
    // is a single pulse, {20} at strength 40, as an effect; as a pattern it needs the leading
    // pause and becomes {0, 20}.
    const Row rows[] = {
        {"API-26", HapticTypes::Success, VibratorCall::Form::Effect, {0, 20, 20, 80}, {0, 40, 0, 255}},
        {"API-26", HapticTypes::Selection, VibratorCall::Form::Effect, {20}, {40}},
        {"API-26", HapticTypes::Failure, VibratorCall::Form::Effect, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
        {"API-25", HapticTypes::Success, VibratorCall::Form::Pattern, {0, 20, 20, 80}, {}},
        {"API-25", HapticTypes::Selection, VibratorCall::Form::Pattern, {0, 20}, {}},
        {"API-25", HapticTypes::Medium, VibratorCall::Form::Pattern, {0, 40}, {}},
    };
    for (const Row& r : rows) {
        // The fixture's list outlives a row, so without this the size check would fail from the
        // second row on.
        calls.clear();
        Host(r.os);
        HapticsAndroid h;
        ASSERT_TRUE(h.Init()) << r.os;
        h.Haptics(r.type);
        ASSERT_EQ(calls.size(), 1u) << r.os << " " << int(r.type);
        EXPECT_EQ(calls[0].form, r.form);
        EXPECT_EQ(calls[0].timings, r.timings) << r.os << " " << int(r.type);
        EXPECT_EQ(calls[0].amplitudes, r.amplitudes);
        // For Android's vibrator a repeat index of -1 means that the waveform is played once.
        EXPECT_EQ(calls[0].repeat, -1);
    }
}

// None is a real value that is skipped, while a number outside the enum falls through to a plain
// 200 ms vibration. The cast imitates a caller that passes a raw integer.
TEST_F(Haptics, NoneDoesNothingAndAValuePastTheTableVibrates200) {
    Host("API-30");
    HapticsAndroid h;
    ASSERT_TRUE(h.Init());
    h.Haptics(HapticTypes::None);
    EXPECT_TRUE(calls.empty());
    h.Haptics(static_cast<HapticTypes>(9));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].form, VibratorCall::Form::Duration);
    EXPECT_EQ(calls[0].milliseconds, 200);
}

// Release puts the version back to -1 and clears Avaiable, so Vibrate is silent until the next
// Init looks everything up again. Unlike the base class, a second Release still answers true.
TEST_F(Haptics, ReleaseDropsEverythingAndInitResolvesAgain) {
    Host("API-30");
    HapticsAndroid h;
    ASSERT_TRUE(h.Init());
    EXPECT_TRUE(h.Release());
    EXPECT_EQ(h.SdkVersion, -1);
    EXPECT_FALSE(h.Avaiable);
    h.Vibrate(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(h.Release()) << "true in every case";
    EXPECT_TRUE(h.Init());
    h.Vibrate(10);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].milliseconds, 10);
}

// The switch is off at first, and calls made in that state return before a handler is created.
// Init turns the switch on and creates the handler without vibrating; switching off again mutes
// Vibrate.
TEST_F(Haptics, TheManagerSwitchAndItsLazyHandler) {
    Host("API-30");
    EXPECT_FALSE(HapticsManager::Active());
    EXPECT_FALSE(HapticsManager::Avaiable()) << "no handler yet";
    HapticsManager::Vibrate(100);
    HapticsManager::Haptics(HapticTypes::Heavy);
    EXPECT_FALSE(HapticsManager::Avaiable()) << "calls while off create no handler";
    HapticsManager::Init();
    EXPECT_TRUE(HapticsManager::Active());
    EXPECT_TRUE(HapticsManager::Avaiable());
    EXPECT_TRUE(calls.empty());
    HapticsManager::SetActive(false);
    HapticsManager::Vibrate(100);
    EXPECT_TRUE(calls.empty());
}

// Adding the component is enough to switch the manager on and create its handler. The click
// handlers then go through the manager: the first asks for 500 ms, and the number 3 selects the
// same waveform as Failure in the table above.
TEST_F(Haptics, TheDemoComponent) {
    Host("API-30");
    auto go = engine::SceneObject::Create("haptics");
    auto demo = go->AddComponent<HapticsDemo>();
    EXPECT_TRUE(HapticsManager::Active());
    EXPECT_TRUE(HapticsManager::Avaiable());
    demo->OnClickVibrate();
    demo->OnClickHaptics(3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].milliseconds, 500);
    EXPECT_EQ(calls[1].timings, (std::vector<int64_t>{0, 40, 20, 40, 20, 80, 20, 20}));
    // Destroying the object has to release the handler too, since the manager holds it statically
    // and it would otherwise outlive the component.
    engine::DestroyImmediate(go);
    EXPECT_FALSE(HapticsManager::Avaiable()) << "released when destroyed";
}
