// The JSON form of animation curves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Exception.h"
#include "engine/math/AnimationCurveJson.h"

using namespace engine;
using nlohmann::json;

TEST(CurveJson, ReadsKeysTangentsAndWrapModes) {
    // A key is [time, value] or [time, value, in tangent, out tangent]. These stand at times 1, 0
    // and 2, so the indexes below differ from the order in the text.
    auto curve = CurveFromJson(json::parse(R"({"keys": [[1, 2, 0, 2], [0, 0], [2, 4, 2, "Infinity"]],
                                               "preWrapMode": "PingPong", "postWrapMode": "Loop"})"));
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 0) << "sorted by time";
    EXPECT_EQ(curve[0].outTangent, 0) << "two-number keys are flat";
    EXPECT_EQ(curve[1].outTangent, 2);
    EXPECT_TRUE(std::isinf(curve[2].outTangent));
    EXPECT_EQ(curve.preWrapMode, WrapMode::PingPong);
    EXPECT_EQ(curve.postWrapMode, WrapMode::Loop);
    // The curve spans times 0 to 2 and loops after its end, so 2.5 falls on 0.5.
    EXPECT_NEAR(curve.Evaluate(2.5f), curve.Evaluate(0.5f), 1e-5f);

    // An empty key list is valid, and a wrap mode that is left out means Clamp.
    auto plain = CurveFromJson(json::parse(R"({"keys": []})"));
    EXPECT_EQ(plain.length(), 0);
    EXPECT_EQ(plain.preWrapMode, WrapMode::Clamp);
    EXPECT_EQ(plain.postWrapMode, WrapMode::Clamp);
}

// JSON has no number for infinity, so infinite tangents are written as text. Going through dump()
// and parse() proves that they survive in the text form and not just in the json object.
TEST(CurveJson, WritesWhatItReads) {
    AnimationCurve curve({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5, -INFINITY, 0.5f)});
    curve.postWrapMode = WrapMode::ClampForever;
    json j = CurveToJson(curve);
    EXPECT_EQ(j["keys"][0][3], "Infinity");
    EXPECT_EQ(j["postWrapMode"], "ClampForever");
    EXPECT_EQ(j["preWrapMode"], "Clamp");
    auto back = CurveFromJson(json::parse(j.dump()));
    ASSERT_EQ(back.length(), 2);
    // The sign must survive too: a lost minus would still leave an infinite tangent.
    EXPECT_EQ(back[1].inTangent, -INFINITY);
    EXPECT_EQ(back[1].outTangent, 0.5f);
    EXPECT_EQ(back.postWrapMode, WrapMode::ClampForever);
}

TEST(CurveJson, RefusesOtherForms) {
    // Each text is well-formed JSON, so parse() succeeds and the FormatException can only come
    // from the curve reader. Infinity is allowed as a tangent but not as a time.
    const char* cases[] = {
        R"([[0, 1]])",                          // not an object
        R"({"keys": {"0": 1}})",                // keys not an array
        R"({"keys": [[0]]})",                   // one number
        R"({"keys": [[0, 1, 2]]})",             // three numbers
        R"({"keys": [[0, "1"]]})",              // a text value
        R"({"keys": [["Infinity", 1]]})",       // an infinite time
        R"({"keys": [[0, 1, "inf", 0]]})",      // not the tangent's spelling
        R"({"keys": [], "postWrapMode": 2})",   // modes go by name
        R"({"keys": [], "preWrapMode": "Bounce"})",
    };
    for (const char* c : cases) EXPECT_THROW(CurveFromJson(json::parse(c)), FormatException) << c;
}
