/*
 * Checks sprite-sheet animation through what the image shows, its UV rectangle, rather than
 * through internal counters. Frames builds a small atlas, Make puts an animator on a fresh scene
 * object, Step moves the shared Player on, and Shown turns the UV rectangle back into a frame
 * index. At four steps a second and frames of 0.1 s, the image changes on every third frame. The
 * face animator goes through the same helpers but takes its timing from AnimateFrameData, whose
 * lookup and decoding are tested on their own without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/Exception.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRect.h"
#include "hud/AnimateFrameData.h"
#include "hud/FaceAnimateSprite.h"
#include "kernel/DataAssetRegistration.h"
#include "resources/AtlasInfo.h"

using namespace engine;
using Rare::AnimateSprite;
using Rare::FaceAnimateSprite;

namespace {

// An atlas of `n` frames side by side on a 40 × 10 texture, frame i at x = 10 i; the first
// frame is 10 × 8, the others 10 × 10.
AtlasInfoPtr Frames(int n, const std::vector<std::string>& names = {}) {
    auto tex = std::make_shared<Texture2D>(40, 10);
    std::vector<AtlasInfo::SpritePtr> sprites;
    for (int i = 0; i < n; ++i) {
        // On a texture 40 wide, frame i starts at u = i / 4, which Shown turns back into the
        // index. Four frames fill the texture, so n above 4 would run off its edge.
        auto s = Sprite::Create(tex, Rect(10.0f * i, 0, 10, i == 0 ? 8.0f : 10.0f), Vector2(0.5f, 0.5f));
        // Sprites past the end of names fall back to f0, f1 and so on, the names that the frame
        // data entries below look up.
        s->SetName(i < int(names.size()) ? names[size_t(i)] : "f" + std::to_string(i));
        sprites.push_back(s);
    }
    auto info = std::make_shared<AtlasInfo>();
    info->texture = tex;
    info->AddSprites(sprites);
    return info;
}

class AnimateSpriteTest : public ::testing::Test {
protected:
    // Player is reached through Get and outlives a test; resetting it on both sides keeps what one
    // test left there out of the next.
    void SetUp() override { Player::Get().Reset(); }
    void TearDown() override { Player::Get().Reset(); }

    // The returned pointer keeps the component readable after its scene object is destroyed, which
    // the destruction test relies on.
    template <class T = AnimateSprite>
    std::shared_ptr<T> Make(AtlasInfoPtr info) {
        auto go = SceneObject::Create("anim");
        go->AddComponent<UIRect>();
        auto a = go->AddComponent<T>();
        a->SetAtlasInfo(std::move(info));
        return a;
    }
    // The frame the image shows: "blank" for the zero rectangle, "all" for the whole texture,
    // else the frame index its UV rectangle starts at.
    static std::string Shown(const AnimateSprite& a) {
        Rect r = a.uvRect();
        if (r == Rect(0, 0, 0, 0)) return "blank";
        if (r == Rect(0, 0, 1, 1)) return "all";
        // A frame at u = 0.75 gives 3. Rounding absorbs float error that a plain cast would cut
        // down to the frame before.
        return std::to_string(int(std::lround(r.x * 4)));
    }
    static void Step(float dt = 0.1f, int frames = 1) {
        for (int i = 0; i < frames; ++i) Player::Get().Step(dt);
    }
};

using Strings = std::vector<std::string>;

TEST_F(AnimateSpriteTest, StaysInvisibleUntilPlayThenRunsItsLoopingSequence) {
    auto a = Make(Frames(4));
    EXPECT_FALSE(a->raycastTarget);
    EXPECT_TRUE(a->color() == Color(0, 0, 0, 0));
    EXPECT_EQ(a->texture(), a->atlasInfo()->texture);
    a->Play();
    EXPECT_TRUE(a->color() == Color(1, 1, 1, 1));
    EXPECT_EQ(a->frameRate(), 4);
    Strings shown{Shown(*a)};
    // A step at rate 4 needs 0.25 s, and frames of 0.1 s pass that at 0.3 s. The surplus 0.05 s is
    // dropped: 27 frames give nine steps here, where carrying it over would give ten in 2.7 s.
    for (int i = 0; i < 9; ++i) {
        Step(0.1f, 2);
        EXPECT_EQ(Shown(*a), shown.back()) << "a step comes on every third frame of 0.1 s";
        Step();
        shown.push_back(Shown(*a));
    }
    // Going past frame 3 takes a step of its own that leaves the image alone, and the step after
    // it shows frame 1. Frame 0 is therefore seen only at the start, and the part that repeats is
    // 1, 2, 3, 3.
    EXPECT_EQ(shown, (Strings{"0", "1", "2", "3", "3", "1", "2", "3", "3", "1"}));
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(AnimateSpriteTest, AnIntervalBlanksTheImageBetweenPasses) {
    auto a = Make(Frames(4));
    a->SetInterval(1);
    a->Play();
    // Nine frames make three steps, up to frame 3; three more make the wrap step, which blanks the
    // image because an interval is set.
    Step(0.1f, 9);
    ASSERT_EQ(Shown(*a), "3");
    Step(0.1f, 3);
    ASSERT_EQ(Shown(*a), "blank");
    // The cap of 100 ends the loop if the image stays blank, so the checks below fail instead of
    // the test hanging.
    int blankFrames = 0;
    while (Shown(*a) == "blank" && blankFrames < 100) Step(), ++blankFrames;
    EXPECT_EQ(Shown(*a), "1");
    // At 0.1 s a frame the two bounds accept 13 to 15 blank frames.
    EXPECT_GE(blankFrames * 0.1f, 1.0f + 0.25f - 1e-4f) << "one second, then one more step";
    EXPECT_LE(blankFrames * 0.1f, 1.0f + 0.5f);
}

TEST_F(AnimateSpriteTest, EndsOfARunAndStillFrames) {
    // A single sprite has no frames to step through: it shows the whole texture, and without a
    // loop it goes blank once a second is over. With four sprites, 1.2 s is four steps: to 1, 2
    // and 3, and the one that ends the run.
    struct Case {
        const char* what;
        int sprites;
        bool loop;
        float seconds;
        const char* shown;
        bool playing;
    } cases[] = {
        {"four, no loop, one step after the last", 4, false, 1.2f, "blank", false},
        {"one sprite, looping", 1, true, 2.5f, "all", true},
        {"one sprite, no loop, a second later", 1, false, 1.2f, "blank", false},
        {"one sprite, no loop, before a second", 1, false, 0.9f, "all", true},
    };
    for (const auto& c : cases) {
        auto a = Make(Frames(c.sprites));
        a->SetLoop(c.loop);
        a->Play();
        // The quotient of two floats need not be a whole number, and a truncated count could lose
        // a frame.
        Step(0.1f, int(std::lround(c.seconds / 0.1f)));
        EXPECT_EQ(Shown(*a), c.shown) << c.what;
        EXPECT_EQ(a->isPlaying(), c.playing) << c.what;
    }

    auto a = Make(Frames(4));
    a->Play();
    // PlayFrame ends the running sequence and pins its frame, so ten more frames of time change
    // nothing.
    a->PlayFrame(2);
    EXPECT_EQ(Shown(*a), "2");
    EXPECT_FALSE(a->isPlaying());
    Step(0.1f, 10);
    EXPECT_EQ(Shown(*a), "2");
    a->PlayFrame(9);
    EXPECT_EQ(Shown(*a), "2") << "a frame past the end changes nothing";
    EXPECT_THROW(a->PlayFrame(-1), IndexOutOfRangeException);
    auto one = Make(Frames(1));
    // With one sprite the index is not looked at: -1 throws on four sprites but shows the whole
    // texture here.
    one->PlayFrame(-1);
    EXPECT_EQ(Shown(*one), "all");
    a->Stop();
    EXPECT_EQ(Shown(*a), "blank");
}

TEST_F(AnimateSpriteTest, PlayKeepsAColourThatIsNotFullyTransparentAndSizesToTheFirstSprite) {
    auto a = Make(Frames(4));
    a->SetColor(Color(1, 0, 0, 0.5f));
    a->Play();
    EXPECT_TRUE(a->color() == Color(1, 0, 0, 0.5f));
    auto rect = a->GetComponent<UIRect>();
    EXPECT_FLOAT_EQ(rect->rect().width, 10);
    // The other frames are 10 high, so a height of 8 can only come from the first.
    EXPECT_FLOAT_EQ(rect->rect().height, 8);

    auto fixed = Make(Frames(4));
    fixed->autoSize = false;
    fixed->Play();
    // With autoSize off the rectangle keeps the width it had before Play, 100 here.
    EXPECT_FLOAT_EQ(fixed->GetComponent<UIRect>()->rect().width, 100);

    auto none = Make(std::make_shared<AtlasInfo>());
    none->Play();
    EXPECT_FALSE(none->isPlaying()) << "no sprite list: Play does nothing";
    EXPECT_TRUE(none->color() == Color(0, 0, 0, 0));
}

TEST_F(AnimateSpriteTest, TheUVRectangleComesFromTheSpritesCornerPoints) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    auto info = std::make_shared<AtlasInfo>();
    info->texture = tex;
    info->AddSprites({Sprite::Create(tex, Rect(0, 0, 8, 8), Vector2()), Sprite::Create(tex, Rect(16, 8, 32, 16), Vector2())});
    auto a = Make(info);
    a->PlayFrame(1);
    // Corner 2 is bottom-left, 3 bottom-right and 0 top-left. For the second sprite that gives x
    // 16 / 64, y 8 / 32, width 32 / 64 and height 16 / 32.
    const auto& p = info->GetSprites()->at(1)->uv();
    EXPECT_TRUE(a->uvRect() == Rect(p[2].x, p[2].y, p[3].x - p[2].x, p[0].y - p[2].y));
    EXPECT_TRUE(a->uvRect() == Rect(0.25f, 0.25f, 0.5f, 0.5f));
}

TEST_F(AnimateSpriteTest, ARateOfZeroNeverStepsAndFrameRateStaysAfterANewRecord) {
    auto a = Make(Frames(4));
    a->SetFrameRate(0);
    a->Play();
    Step(0.1f, 50);
    EXPECT_EQ(Shown(*a), "0");
    // A negative rate leaves the choice to Play, which settles on 4 here; that rate then survives
    // the change to a record of two sprites.
    a->SetFrameRate(-1);
    a->Play();
    EXPECT_EQ(a->frameRate(), 4);
    a->SetAtlasInfo(Frames(2));
    EXPECT_EQ(a->frameRate(), 4);
}

TEST_F(AnimateSpriteTest, ARecordOfTwoSpritesAssignedWhileFrameThreePlays) {
    auto a = Make(Frames(4));
    a->Play();
    Step(0.1f, 9);
    ASSERT_EQ(Shown(*a), "3");
    // The position is kept when the record changes. It goes from 3 to 4, past the new end, so the
    // first step wraps without touching the image and the second shows frame 1.
    a->SetAtlasInfo(Frames(2));
    Step(0.1f, 3);
    EXPECT_EQ(Shown(*a), "3") << "frame 4 lies past the new list: the wrap keeps the image";
    Step(0.1f, 3);
    EXPECT_EQ(Shown(*a), "1");

    auto data = std::make_shared<AnimateFrameData>();
    data->frameInfoList = AnimateFrameData::FrameInfoList{std::make_shared<AnimateFrameInfo>("f0", 0.05f),
                                                          std::make_shared<AnimateFrameInfo>("f1", 0.05f),
                                                          std::make_shared<AnimateFrameInfo>("f2", 0.05f)};
    auto face = Make<FaceAnimateSprite>(Frames(4));
    face->frameData = data;
    face->Play();
    // Each entry lasts 0.05 s, so every 0.1 s frame moves one sprite on and three of them reach
    // f3.
    Step(0.1f, 3);
    ASSERT_EQ(face->currentFrame(), 3);
    face->SetAtlasInfo(Frames(2));
    Step(0.1f, 5);
    EXPECT_EQ(face->currentFrame(), 3) << "a frame past the list changes nothing";
    EXPECT_EQ(Shown(*face), "3");
}

TEST_F(AnimateSpriteTest, TheFaceAnimatorHoldsEachFrameForItsOwnDuration) {
    auto data = std::make_shared<AnimateFrameData>();
    // The 5 s entry f1 is a decoy: were the (Clone) suffix cut off before the lookup, the second
    // sprite would outlast the 1.2 s run.
    data->frameInfoList = AnimateFrameData::FrameInfoList{
        std::make_shared<AnimateFrameInfo>("f0", 0.15f), std::make_shared<AnimateFrameInfo>("f1(Clone)", 0.35f),
        std::make_shared<AnimateFrameInfo>("f1", 5.0f)};
    auto face = Make<FaceAnimateSprite>(Frames(3, {"f0", "f1(Clone)", "f2"}));
    face->frameData = data;
    face->Play();
    Strings shown;
    for (int i = 0; i < 12; ++i) {
        Step();
        shown.push_back(Shown(*face));
    }
    // f0 goes after 0.2 s (the first total over 0.15), f1(Clone) after 0.4 s, f2 has no entry.
    EXPECT_EQ(shown, (Strings{"0", "1", "1", "1", "1", "2", "2", "2", "2", "2", "2", "2"}));

    auto plain = Make<FaceAnimateSprite>(Frames(3));
    plain->Play();
    Step(0.1f, 10);
    EXPECT_EQ(Shown(*plain), "0") << "without frame data nothing advances";
}

TEST(AnimateFrameData, LookupKeepsTheFirstOfTwoEntriesAndBuildsItsMapOnce) {
    AnimateFrameData data;
    // Asking before there is a list must not build the map, or the entries added next would not be
    // found.
    EXPECT_FALSE(data.GetFrameInfoByName("a")) << "no list";
    auto first = std::make_shared<AnimateFrameInfo>("a", 1.0f);
    data.frameInfoList = AnimateFrameData::FrameInfoList{first, std::make_shared<AnimateFrameInfo>("a", 2.0f)};
    EXPECT_EQ(data.GetFrameInfoByName("a"), first);
    EXPECT_FALSE(data.GetFrameInfoByName("b"));
    data.frameInfoList->push_back(std::make_shared<AnimateFrameInfo>("b", 3.0f));
    EXPECT_FALSE(data.GetFrameInfoByName("b")) << "the map is built once";
    EXPECT_EQ(AnimateFrameData::SCRIPTABLE_PATH, "Config/FaceAnimateFrameData/FaceAnimateFrameData.asset");
}

TEST(AnimateFrameData, DecodesFromATypedDataAsset) {
    // Decode picks the class by the $type field, so the types have to be registered first.
    RegisterDataAssetTypes();
    auto& types = DataAssetTypes::Instance();
    auto data = std::dynamic_pointer_cast<AnimateFrameData>(
        types.Decode(R"({"$type": "AnimateFrameData", "frameInfoList": [{"name": "eye", "duration": 0.5}, {"name": "mouth"}]})"));
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->frameInfoList);
    ASSERT_EQ(data->frameInfoList->size(), 2u);
    EXPECT_FLOAT_EQ(data->GetFrameInfoByName("eye")->duration, 0.5f);
    // A left-out duration decodes as 0, while a name of the wrong type is refused with an
    // exception.
    EXPECT_FLOAT_EQ(data->GetFrameInfoByName("mouth")->duration, 0);
    auto empty = std::dynamic_pointer_cast<AnimateFrameData>(types.Decode(R"({"$type": "AnimateFrameData"})"));
    ASSERT_TRUE(empty && empty->frameInfoList);
    EXPECT_TRUE(empty->frameInfoList->empty()) << "a decoded asset always holds its list";
    EXPECT_THROW(types.Decode(R"({"$type": "AnimateFrameData", "frameInfoList": [{"name": 3}]})"), FormatException);
}

TEST_F(AnimateSpriteTest, DestructionStopsClearsAndDropsItsReferences) {
    auto face = Make<FaceAnimateSprite>(Frames(4));
    face->frameData = std::make_shared<AnimateFrameData>();
    face->Play();
    // The test's own pointer keeps the component alive past the destruction, so its cleared state
    // can be read.
    DestroyImmediate(face->gameObject());
    EXPECT_FALSE(face->isPlaying());
    EXPECT_EQ(Shown(*face), "blank");
    EXPECT_FALSE(face->atlasInfo());
    EXPECT_FALSE(face->frameData);
    EXPECT_FALSE(face->texture());
}

}  // namespace
