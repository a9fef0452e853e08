/*
 * Binds callbacks to an object through engine::BindWeak and checks that they run only while the
 * object is usable and never keep it alive. One parameterised test puts an engine object through
 * three states, with a member function and a lambda bound to it; a second test does the same for a
 * class outside the Object hierarchy.
 */
#include "engine/core/BindWeak.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace {

struct Target : engine::Object {
    std::string got;
    void Take(const std::string& text, int n) { got += text + std::to_string(n); }
};

// A plain class has no destroyed state: only its lifetime guards the call.
struct Plain {
    int calls = 0;
};

// Destroyed means marked as destroyed while its memory is still held; Gone means that the last
// shared pointer has been released.
enum class State { Alive, Destroyed, Gone };

struct Case {
    State state;
    bool runs;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    switch (info.param.state) {
        case State::Alive: return "Alive";
        case State::Destroyed: return "Destroyed";
        case State::Gone: return "Gone";
    }
    return "";
}

class BindWeakTest : public ::testing::TestWithParam<Case> {};

TEST_P(BindWeakTest, MemberAndLambdaRunOnlyWhileTheObjectLives) {
    auto target = std::make_shared<Target>();
    std::function<void(const std::string&, int)> member = engine::BindWeak(target, &Target::Take);
    std::function<void(int)> lambda = engine::BindWeak(target, [](Target& t, int n) { t.got.append("#").append(std::to_string(n)); });
    auto observer = target;  // sees the object after the callbacks' last holder lets go
    if (GetParam().state == State::Destroyed) engine::MarkObjectDestroyed(*target);
    std::weak_ptr<Target> weak = target;
    if (GetParam().state == State::Gone) {
        // Both owners must go, or the object would survive through observer and the expiry check
        // would fail.
        observer.reset();
        target.reset();
    }
    member("a", 1);
    lambda(2);
    if (GetParam().state == State::Gone) {
        EXPECT_TRUE(weak.expired()) << "the bound callbacks must not keep the object alive";
        // The object's memory is gone in this state, so its text can't be read below.
        return;
    }
    // Take("a", 1) appends "a1" and the lambda appends "#2", in call order.
    EXPECT_EQ(observer->got, GetParam().runs ? "a1#2" : "");
}

INSTANTIATE_TEST_SUITE_P(States, BindWeakTest,
                         ::testing::Values(Case{State::Alive, true}, Case{State::Destroyed, false}, Case{State::Gone, false}),
                         CaseName);

TEST(BindWeak, GuardsAPlainClassByItsLifetime) {
    auto plain = std::make_shared<Plain>();
    auto call = engine::BindWeak(std::weak_ptr<Plain>(plain), [](Plain& p) { ++p.calls; });
    call();
    EXPECT_EQ(plain->calls, 1);
    std::weak_ptr<Plain> weak = plain;
    plain.reset();
    call();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
