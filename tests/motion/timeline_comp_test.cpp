// The timeline track sequencer: clip starts, player calls and their moments, logs.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Destroy.h"
#include "motion/TimelineComp.h"
#include "tests/motion/TimelineFixture.h"

namespace motiontest {
namespace {

using engine::PlayableDirector;

// The moment (unscaled seconds) of the n-th call of a kind, or -1.
float MomentOf(const PlayableDirector& d, const std::string& what, int n = 0) {
    // The counter goes down only on a match, because the name is compared first. With n = 1 the
    // first event of that name is skipped and the second one answers.
    for (auto& e : d.events())
        if (e.what == what && n-- == 0) return e.at;
    return -1;
}
// Same walk as for the moment, but for the value stored with the event. Here too -1 means not
// found, so it cannot tell a recorded -1 from a missing event.
double ValueOf(const PlayableDirector& d, const std::string& what, int n = 0) {
    for (auto& e : d.events())
        if (e.what == what && n-- == 0) return e.value;
    return -1;
}
int CountOf(const PlayableDirector& d, const std::string& what) {
    int n = 0;
    for (auto& e : d.events()) n += e.what == what;
    return n;
}

TEST_F(TimelineTest, ConstructionParksEveryTrackAndSettles) {
    auto director = MakeDirector({{"A", {2}}, {"B", {3}}});
    auto comp = TimelineComp::Create(director);
    EXPECT_EQ(comp->waitAnimList, (std::vector<std::string>{"A", "B"}));
    // Start time 999 is where a track waits for its turn; PlayAnim and SequencePlayAnim later move
    // the clip to the place where it plays.
    EXPECT_EQ(TrackNamed("A")->clips[0]->start, 999);
    EXPECT_EQ(TrackNamed("B")->clips[0]->start, 999);
    EXPECT_TRUE(director->playing());
    RunFor(160);
    EXPECT_FALSE(director->playing());
    // Creating the sequencer plays the director and pauses it 0.16 s later. Tests that need a
    // quiet player therefore run 200 ms first and clear the events, so that these two do not
    // count. The tolerance of 0.017 s is about one frame at 60 a second.
    EXPECT_NEAR(MomentOf(*director, "pause") - MomentOf(*director, "play"), 0.16f, 0.017f);
}

TEST_F(TimelineTest, PlayingTwoTracksOneAfterTheOther) {
    auto director = MakeDirector({{"A", {2}}, {"B", {3}}});
    auto comp = TimelineComp::Create(director);
    RunFor(200);
    director->ClearEvents();
    std::vector<std::string> calls;
    // The callback notes how many plays were recorded by the time it runs. The first comes from
    // starting A and the second from the finish step, so \"A:2\" fixes the order: finish first,
    // callback after.
    comp->PlayAnim("A", [&] { calls.push_back("A:" + std::to_string(CountOf(*director, "play"))); });
    EXPECT_EQ(TrackNamed("A")->clips[0]->start, 0);
    EXPECT_EQ(ValueOf(*director, "initialTime"), 0);
    const float started = Now();
    RunFor(2000);
    EXPECT_NEAR(MomentOf(*director, "stop") - started, 2.0f, 0.017f);
    EXPECT_EQ(comp->doneAnimList, (std::vector<std::string>{"A"}));
    // Finishing leaves the director just behind the end of the finished clip: 2 s plus 0.016.
    EXPECT_NEAR(director->time(), 2.016, 1e-9);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:2"})) << "the callback right after the finish step started the player";
    RunFor(160);
    EXPECT_FALSE(director->playing());

    director->ClearEvents();
    comp->PlayAnim("B", {});
    // B is laid behind A, whose clip lasts 2 s, and the player begins at that same time, so B is
    // seen from its first moment.
    EXPECT_EQ(TrackNamed("B")->clips[0]->start, 2);
    EXPECT_EQ(ValueOf(*director, "initialTime"), 2);
    const float b = Now();
    RunFor(3000);
    EXPECT_NEAR(MomentOf(*director, "stop") - b, 3.0f, 0.017f);
    // Once finished, B moves to the front like A. That is why the director then stands at 3.016,
    // the length of B plus 0.016, and not at 5.016.
    EXPECT_EQ(TrackNamed("B")->clips[0]->start, 0);
    EXPECT_NEAR(director->time(), 3.016, 1e-9);
    EXPECT_TRUE(comp->waitAnimList.empty());
}

TEST_F(TimelineTest, PlayAnimEdgeCases) {
    auto director = MakeDirector({{"Empty", {}}, {"Two", {1.5, 2.25}}, {"Odd", {1.2345}}});
    auto comp = TimelineComp::Create(director);
    RunFor(200);

    bool called = false;
    // Without a clip there is nothing to wait for, so no frame is needed: the name is on the done
    // list and the callback has run before the call returns.
    comp->PlayAnim("Empty", [&] { called = true; });
    EXPECT_TRUE(called) << "no clips: finished inside the call";
    EXPECT_EQ(comp->doneAnimList, (std::vector<std::string>{"Empty"}));

    called = false;
    comp->PlayAnim("Empty", [&] { called = true; });
    comp->PlayAnim("Nobody", [&] { called = true; });
    RunFor(100);
    EXPECT_FALSE(called) << "a finished or unknown name does nothing";

    // The capture begins here, so the list of errors compared below holds only what playing this
    // track logs.
    engine::LogCapture log;
    director->ClearEvents();
    comp->PlayAnim("Two", {});
    // Of several clips the last one is played and sets the wait, here 2.25 s and not 1.5 s. After
    // the finish the first clip is at 0 and the last is back at 999; one error names the track for
    // having more than one clip.
    EXPECT_EQ(TrackNamed("Two")->clips[1]->start, 0);
    const float t = Now();
    RunFor(2250);
    EXPECT_NEAR(MomentOf(*director, "stop") - t, 2.25f, 0.017f);
    EXPECT_EQ(TrackNamed("Two")->clips[0]->start, 0);
    EXPECT_EQ(TrackNamed("Two")->clips[1]->start, 999);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), (std::vector<std::string>{"Clip的个数大于1:Two"}));
    RunFor(200);

    director->ClearEvents();
    comp->PlayAnim("Odd", {});
    const float o = Now();
    RunFor(1234);
    // The small slack below 1.234 is for rounding in the subtraction of two float times; the upper
    // bound allows for about one frame.
    EXPECT_GE(MomentOf(*director, "stop") - o, 1.234f - 1e-4f);
    EXPECT_LT(MomentOf(*director, "stop") - o, 1.234f + 0.017f) << "1.2345 s waits 1234 ms";
}

TEST_F(TimelineTest, SequencePlayAnimStartsThePiecesBackToBack) {
    auto director = MakeDirector({{"A", {1, 4}}, {"B", {2}}, {"C", {0.5}}});
    auto comp = TimelineComp::Create(director);
    RunFor(200);
    director->ClearEvents();
    float calledAt = -1;
    const float t = Now();
    comp->SequencePlayAnim("A|B|C", [&] { calledAt = Now(); });
    // Each piece starts where the first clips before it end: A at 0, B at 1, C at 1 + 2 = 3. The
    // callback follows at 3 + 0.5 = 3.5 s. The second clip of A, 4 s long, adds nothing.
    EXPECT_EQ(TrackNamed("A")->clips[0]->start, 0);
    EXPECT_EQ(TrackNamed("A")->clips[1]->start, 999) << "further clips untouched";
    EXPECT_EQ(TrackNamed("B")->clips[0]->start, 1);
    EXPECT_EQ(TrackNamed("C")->clips[0]->start, 3);
    EXPECT_EQ(ValueOf(*director, "time"), 0);
    RunFor(3500);
    EXPECT_NEAR(calledAt - t, 3.5f, 0.017f);
    // Unlike PlayAnim, a sequence finishes no track: the player keeps running and all three names
    // stay on the waiting list.
    EXPECT_TRUE(director->playing());
    EXPECT_EQ(comp->waitAnimList.size(), 3u);

    engine::LogCapture log;
    bool called = false;
    // The double bar leaves an empty piece between A and B, and no track goes by that name. The
    // routine ends there with a single error and never reaches its callback.
    comp->SequencePlayAnim("A||B", [&] { called = true; });
    RunFor(100);
    EXPECT_FALSE(called) << "an unknown piece ends the routine";
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

TEST_F(TimelineTest, FinishingWithoutPlayingDurationsAndBindings) {
    auto director = MakeDirector({{"A", {2, 5}}, {"B", {3}}});
    auto comp = TimelineComp::Create(director);
    RunFor(200);
    // Only the first clip counts for the duration; the second one of 5 s is ignored.
    EXPECT_EQ(comp->GetAnimDuration("A"), 2);
    EXPECT_THROW(comp->GetAnimDuration("Z"), engine::KeyNotFoundException);
    director->ClearEvents();
    // Marks B as done without playing it and does the same finish step: the director jumps to
    // 3.016, plays, and is paused again within 160 ms.
    comp->SetDoenAnimList("B");
    EXPECT_EQ(comp->doneAnimList, (std::vector<std::string>{"B"}));
    EXPECT_NEAR(director->time(), 3.016, 1e-9);
    RunFor(160);
    EXPECT_FALSE(director->playing());

    auto actor = engine::SceneObject::Create("Actor");
    director->SetGenericBinding(TrackNamed("A"), actor->AddComponent<engine::Animator>());
    EXPECT_EQ(comp->GetBindingSceneObject("A"), actor);
    // A known track without a binding gives null, while a name that is not a track throws. Callers
    // have to handle the two differently.
    EXPECT_EQ(comp->GetBindingSceneObject("B"), nullptr);
    EXPECT_THROW(comp->GetBindingSceneObject("Z"), engine::KeyNotFoundException);
}

TEST_F(TimelineTest, ASecondSetWaitAnimListLeavesKnownNamesAlone) {
    auto director = MakeDirector({{"A", {2}}, {"B", {3}}});
    auto comp = TimelineComp::Create(director);
    RunFor(200);
    // Moves A to the done list so that the second call meets one finished and one waiting name.
    // Both must be seen as known: A must not return to the waiting list or be parked again, and B
    // must not be listed twice.
    comp->SetDoenAnimList("A");
    RunFor(200);
    engine::LogCapture log;
    director->ClearEvents();
    comp->SetWaitAnimList();
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), (std::vector<std::string>{"Name exist:A", "Name exist:B"}));
    EXPECT_EQ(comp->waitAnimList, (std::vector<std::string>{"B"}));
    EXPECT_EQ(TrackNamed("A")->clips[0]->start, 0) << "the finished track keeps its place";
    EXPECT_EQ(CountOf(*director, "play"), 1);
    RunFor(160);
    EXPECT_EQ(CountOf(*director, "pause"), 1) << "the play and pause still follow";
}

TEST_F(TimelineTest, ADirectorDestroyedDuringAWaitEndsTheRoutineWithAnError) {
    auto director = MakeDirector({{"A", {1}}});
    auto comp = TimelineComp::Create(director);
    RunFor(200);
    bool called = false;
    comp->PlayAnim("A", [&] { called = true; });
    // The local pointer keeps the C++ object alive, so the routine meets a director that the
    // engine counts as destroyed, not freed memory.
    engine::Destroy(director->gameObject());
    engine::LogCapture log;
    // Outlasts the clip of 1 s, so the routine wakes and finds its director gone. It ends with an
    // error before the finish step, which is why the callback stays silent and A is still waiting.
    RunFor(1100);
    EXPECT_FALSE(called);
    EXPECT_FALSE(log.Messages(engine::LogLevel::Error).empty());
    EXPECT_EQ(comp->waitAnimList, (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace motiontest
