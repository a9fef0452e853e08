// Typed data assets: a type registered by name decodes its fields; wrong kinds are refused with
// the type and field named; other JSON stays a plain data asset.
#include <gtest/gtest.h>

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// The label's default is not empty, so an element that leaves it out can be told from one that
// sets it to nothing.
struct Step {
    int32_t id = 0;
    std::string label = "none";
};

// Holds a field for each kind of value the decoder is tested with. Several defaults differ from
// zero or empty, such as 7 and "untitled", so a field that was skipped can be told from one that
// was cleared.
struct Sample : DataAsset {
    int32_t count = 7;
    float speed = 1;
    bool on = false;
    std::string title = "untitled";
    // Starts with a value so that the two cases differ: an explicit null empties it, an absent key
    // leaves "kept".
    std::optional<std::string> note = std::string("kept");
    Vector3 at;
    Color tint;
    Color32 tint32;
    AnimationCurve curve;
    std::vector<int32_t> ids;
    std::vector<std::string> names;
    std::optional<std::vector<Step>> steps;  // none only for one made by a constructor
    std::shared_ptr<SceneObject> target;
};

// The factory registered for the sample type. It starts from a default object and reads each field
// by name into place; a read whose key is absent leaves the default alone, and one of the wrong
// kind throws.
std::shared_ptr<DataAsset> DecodeSample(const DataAssetFields& f) {
    auto s = std::make_shared<Sample>();
    f.Read("count", s->count);
    f.Read("speed", s->speed);
    f.Read("on", s->on);
    f.Read("title", s->title);
    f.Read("note", s->note);
    f.Read("at", s->at);
    f.Read("tint", s->tint);
    f.Read("tint32", s->tint32);
    f.Read("curve", s->curve);
    f.Read("ids", s->ids);
    f.Read("names", s->names);
    // The list is created before reading, so a decoded asset holds one even when the key is
    // absent. The callback gets a reader for one element, which is how an error can name
    // steps[1].id.
    f.ReadList("steps", s->steps.emplace(), [](const DataAssetFields& r, Step& step) {
        r.Read("id", step.id);
        r.Read("label", step.label);
    });
    f.Read("target", s->target);
    return s;
}

class DataAssetTypesTest : public ::testing::Test {
protected:
    // Runs before each test against a shared registry, so the same name is registered again and
    // again. That works only because repeating the same factory is allowed.
    void SetUp() override { DataAssetTypes::Instance().Register("qmtest.Sample", &DecodeSample); }
    static std::shared_ptr<Sample> Decode(const std::string& json) {
        // Gives null when the JSON decoded to a plain data asset, so callers check the pointer
        // first.
        return std::dynamic_pointer_cast<Sample>(DataAssetTypes::Instance().Decode(json));
    }
};

TEST_F(DataAssetTypesTest, DecodesEveryFieldKindByName) {
    auto s = Decode(R"({"$type": "qmtest.Sample", "count": 3, "speed": 2.5, "on": true, "title": "T", "note": null,
        "at": [1, 2, 3], "tint": [1, 0.5, 0], "tint32": [255, 128, 0, 64],
        "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]], "postWrapMode": "Loop"},
        "ids": [4, 5], "names": ["a"], "steps": [{"id": 1, "label": "one"}, {"id": 2}],
        "target": {"fileID": 12}, "unknownField": [1]})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, 3);
    EXPECT_EQ(s->speed, 2.5f);
    EXPECT_TRUE(s->on);
    EXPECT_EQ(s->title, "T");
    EXPECT_FALSE(s->note.has_value());
    EXPECT_EQ(s->at, Vector3(1, 2, 3));
    EXPECT_EQ(s->tint.a, 1) << "three channels: opaque";
    EXPECT_EQ(s->tint32, Color32(255, 128, 0, 64));
    // The keys form a straight line from (0, 0) to (1, 1), and looping takes 1.5 back to 0.5. A
    // curve that held its last value would give 1.
    EXPECT_NEAR(s->curve.Evaluate(1.5f), 0.5f, 1e-5f);
    EXPECT_EQ(s->ids, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(s->names, (std::vector<std::string>{"a"}));
    ASSERT_TRUE(s->steps);
    ASSERT_EQ(s->steps->size(), 2u);
    EXPECT_EQ((*s->steps)[0].label, "one");
    EXPECT_EQ((*s->steps)[1].id, 2);
    EXPECT_EQ((*s->steps)[1].label, "none") << "an absent field keeps its default";
    EXPECT_EQ(s->target, nullptr) << "scene-object references stay none";
}

TEST_F(DataAssetTypesTest, AbsentFieldsKeepDefaultsAndListsAreHeld) {
    auto s = Decode(R"({"$type": "qmtest.Sample"})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, 7);
    EXPECT_EQ(s->title, "untitled");
    EXPECT_EQ(s->note, "kept");
    ASSERT_TRUE(s->steps.has_value()) << "a decoded asset holds its lists";
    EXPECT_TRUE(s->steps->empty());
    EXPECT_FALSE(Sample().steps.has_value());
}

// Nothing is converted on the way in: 1.5 isn't rounded, "3" isn't parsed and 1 isn't taken for
// true. Ranges count as well, since 3000000000 exceeds a 32-bit int and 256 exceeds a byte.
TEST_F(DataAssetTypesTest, AValueOfTheWrongKindNamesTypeAndField) {
    struct Case {
        const char* fields;
        const char* named;
    } cases[] = {
        {R"("count": 1.5)", "qmtest.Sample.count"},
        {R"("count": "3")", "qmtest.Sample.count"},
        {R"("count": 3000000000)", "qmtest.Sample.count"},
        {R"("speed": "fast")", "qmtest.Sample.speed"},
        {R"("on": 1)", "qmtest.Sample.on"},
        {R"("title": 5)", "qmtest.Sample.title"},
        {R"("note": [])", "qmtest.Sample.note"},
        {R"("at": [1, 2])", "qmtest.Sample.at"},
        {R"("at": {"x": 1, "y": 2, "z": 3})", "qmtest.Sample.at"},
        {R"("tint": [1, 0, 0, 1, 1])", "qmtest.Sample.tint"},
        {R"("tint32": [256, 0, 0, 0])", "qmtest.Sample.tint32"},
        {R"("curve": {"keys": [[0]]})", "qmtest.Sample.curve"},
        {R"("ids": [1, "2"])", "qmtest.Sample.ids"},
        {R"("steps": {"id": 1})", "qmtest.Sample.steps"},
        {R"("steps": [{"id": 1}, 2])", "qmtest.Sample.steps[1]"},
        {R"("steps": [{"id": 1}, {"id": true}])", "qmtest.Sample.steps[1].id"},
    };
    for (const auto& c : cases) {
        std::string json = std::string(R"({"$type": "qmtest.Sample", )") + c.fields + "}";
        try {
            DataAssetTypes::Instance().Decode(json);
            ADD_FAILURE() << c.fields << " was accepted";
        } catch (const FormatException& e) {
            // The colon ends the field path, so an error about steps[1].id doesn't pass for one
            // about steps[1].
            EXPECT_NE(std::string(e.what()).find(std::string(c.named) + ":"), std::string::npos) << c.fields << ": " << e.what();
        }
    }
}

TEST_F(DataAssetTypesTest, OtherJsonStaysAPlainDataAsset) {
    LogCapture log;
    for (const char* json : {"{}", R"({"count": 3})", "not json at all", R"({"$type": "qmtest.Nobody", "count": 1})"}) {
        auto asset = DataAssetTypes::Instance().Decode(json);
        ASSERT_TRUE(asset) << json;
        // Compares the exact dynamic type, because a cast to DataAsset would succeed for a derived
        // type too. The original text must also survive unchanged, even when it isn't JSON.
        EXPECT_EQ(typeid(*asset), typeid(DataAsset)) << json;
        EXPECT_EQ(asset->json(), json);
    }
    EXPECT_TRUE(log.Contains("data-asset type 'qmtest.Nobody' is not registered"));
    // An unknown type name falls back to a plain asset with a log message, but a type that isn't a
    // string is an error.
    EXPECT_THROW(DataAssetTypes::Instance().Decode(R"({"$type": 5})"), FormatException);
}

TEST_F(DataAssetTypesTest, RegisteringANameTwice) {
    auto& types = DataAssetTypes::Instance();
    EXPECT_NO_THROW(types.Register("qmtest.Sample", &DecodeSample)) << "the same factory again changes nothing";
    // A different factory under a taken name is refused, so the first registration stays in force.
    EXPECT_THROW(types.Register("qmtest.Sample", [](const DataAssetFields&) -> std::shared_ptr<DataAsset> { return nullptr; }),
                 ArgumentException);
    EXPECT_TRUE(types.IsRegistered("qmtest.Sample"));
    EXPECT_FALSE(types.IsRegistered("qmtest.Nobody"));
}

}  // namespace
