/*
 * Checks a label that turns href and quad mark-up into a stored output text, link records with
 * clickable boxes, and child images that play face animations. One packed fixture serves the whole
 * suite, while each test gets its own world, canvas and label. Text goes in through SetText, which
 * fills the records and the image pool; boxes and image positions are read after Stream, which
 * rebuilds the mesh. Text indices count the 16-character prefix the setter puts before the output,
 * and a character takes four quad vertices or six stream vertices, tag characters included.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/core/OverflowException.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "hud/AnimateFrameData.h"
#include "hud/FaceAnimateSprite.h"
#include "tests/support/FixedMetricFace.h"
#include "tests/support/PackageWorld.h"
#include "tests/support/PackedFixture.h"
#include "ui/scroll/LinkImageText.h"

using namespace engine;

namespace {

// Four sprites of 16 x 16, 0.1 s each (the durations name the atlas's sprite clones).
constexpr const char16_t* kSmile = u"Faces/smile.spriteatlas";
constexpr const char16_t* kCoin = u"Faces/coin.png";            // one texture of 20 x 20

// The offsets are strings while the sizes are ints, so that a test can pass an offset no int could
// hold or that is no number, such as "-", "" or "-2147483649". An unreadable size or width has to
// be written out as a whole tag.
std::u16string Quad(std::u16string name, int size, int w, int h, std::u16string ofx, std::u16string ofy, std::u16string type) {
    auto n = [](int v) { return text::ToUtf16(std::to_string(v)); };
    return u"<quad name=" + name + u" size=" + n(size) + u" width=" + n(w) + u" height=" + n(h) + u" ofx=" + ofx + u" ofy=" + ofy +
           u" type=" + type + u" />";
}

// Appended, not added: GCC 12 at -O3 misreads a literal added to a temporary.
std::u16string After(std::u16string_view text, const std::u16string& tag) {
    std::u16string s(text);
    s += tag;
    return s;
}

// Gives failure messages readable text and lets a UTF-16 path be compared with an image's
// std::string faceName.
std::string Narrow(const std::u16string& s) {
    return text::FromUtf16(s);
}

// A link-image label at size 20 on the fixed face over the packed "faces" package: glyphs
// advance 10 and are 15 high, the marker's block (size 4) advances 2. The label's pivot is its
// top-left corner at the origin of an overlay canvas (screen = world).
struct LinkImageFixture : ::testing::Test {
    // The package is built once and shared by all tests of the suite; SetUp makes a new world over
    // it, so that tests do not see each other's objects.
    static void SetUpTestSuite() { package_ = std::make_unique<qmtest::PackedFixture>("faces"); }
    static void TearDownTestSuite() { package_.reset(); }

    void SetUp() override {
        world_ = std::make_unique<qmtest::PackageWorld>(*package_, "link_image");
        root = SceneObject::Create("Canvas");
        root->AddComponent<Canvas>();
        object = SceneObject::Create("Label", root->transformPtr());
        rect = object->AddComponent<UIRect>();
        // With the top-left pivot, local x grows from 0 to the right and y falls from 0, which is
        // why the glyph boxes below run from -15 to 0.
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({400, 200});
        label = object->AddComponent<LinkImageText>();
        label->font = qmtest::MakeFixedFont();
        label->fontSize = 20;
    }
    void TearDown() override {
        // The handles are dropped from child to parent, and all of them before the world that the
        // objects were made in.
        label.reset(), rect.reset(), object.reset(), root.reset();
        world_.reset();
    }

    // Rebuilds first, so the vertices, link boxes and image places match the latest text and size.
    // A quad's corners 0 to 3 come out as 0, 1, 2, 2, 3, 0, so corner c of character k is found
    // from 6 * k.
    std::vector<UIVertex> Stream() const {
        label->RebuildImmediately();
        std::vector<UIVertex> s;
        label->mesh().GetTriangleStream(s);
        return s;
    }
    // Drops the prefix: "<size=4>" is 8 characters, the block 1 and "</size>" 7, 16 together. An
    // emptied label has no prefix, and substr would throw std::out_of_range on it.
    std::u16string Output() const { return label->text16().substr(16); }
    Vector2 Screen(Vector2 local) const {
        Vector3 world = object->transformPtr()->TransformPoint({local.x, local.y, 0});
        return {world.x, world.y};
    }
    // Calls the handler directly, with no event system or raycast between, so a click that misses
    // the links still reaches the label and has to be turned down there.
    void Click(Vector2 local) {
        auto e = std::make_shared<UIPointerEvent>();
        e->position = Screen(local);
        label->OnPointerClicked(e);
    }
    bool Hits(Vector2 local) { return label->OnHitTest(Screen(local), nullptr); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Frame();
    }

    std::shared_ptr<SceneObject> root, object;
    std::shared_ptr<UIRect> rect;
    std::shared_ptr<LinkImageText> label;

private:
    static inline std::unique_ptr<qmtest::PackedFixture> package_;
    std::unique_ptr<qmtest::PackageWorld> world_;
};

}  // namespace

TEST_F(LinkImageFixture, MarkupBecomesTheStoredOutputTextWithLinkRecords) {
    // Blue differs from the red and green of the tags, so a link that falls back to the label's
    // colour can be told from one that took a tag's.
    label->SetColor({0, 0, 1, 1});
    // Start and end index the stored text with its prefix, and end is exclusive. In "ab<href
    // param=go>here</href>" the link text follows "ab", so it starts at 16 + 2 = 18 and ends at 18
    // + 4 = 22. Colour tags inside a link count too: "<color=#00FF00>x</color>" is 24 characters,
    // which gives 16 to 40.
    struct Link {
        int start, end;
        std::string param, name;
        Color32 color;
    };
    const Color32 blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    struct Case {
        std::u16string markup, output;
        std::vector<Link> links;
    } cases[] = {
        {u"ab<href param=go>here</href>", u"abhere", {{18, 22, "go", "here", blue}}},
        {u"<href param=p><color=#00FF00>x</color></href>", u"<color=#00FF00>x</color>", {{16, 40, "p", "<color=#00FF00>x</color>", green}}},
        {u"<href param= p >a</href>", u"a", {{16, 17, " p ", "a", blue}}},
        // The last colour tag of the link decides; one that is no colour gives the label's.
        {u"<href param=q><color=red>a</color><color=#00FF00>b</color></href>", u"<color=red>a</color><color=#00FF00>b</color>",
         {{16, 60, "q", "<color=red>a</color><color=#00FF00>b</color>", green}}},
        {u"<href param=n><color=nope>a</color></href>x<href param=m>y</href>", u"<color=nope>a</color>xy",
         {{16, 37, "n", "<color=nope>a</color>", blue}, {38, 39, "m", "y", blue}}},
    };
    // The same label takes all the cases in turn, so the record count also shows that the links of
    // the previous text are replaced and not added to.
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.markup));
        label->SetText(c.markup);
        EXPECT_EQ(label->text16().substr(0, 16), u"<size=4>\u2588</size>");
        EXPECT_EQ(Narrow(Output()), Narrow(c.output));
        ASSERT_EQ(label->hrefInfos().size(), c.links.size());
        for (size_t i = 0; i < c.links.size(); ++i) {
            const auto& got = label->hrefInfos()[i];
            EXPECT_EQ(got.startIndex, c.links[i].start);
            EXPECT_EQ(got.endIndex, c.links[i].end);
            EXPECT_EQ(got.param, c.links[i].param);
            EXPECT_EQ(got.name, c.links[i].name);
            EXPECT_EQ(got.color, c.links[i].color);
        }
    }
}

// The setter's argument counts as unchanged when it equals the stored output, not when it equals
// the mark-up given last. The stored text here is the prefix and "go"; the mark-up differs from
// it, so giving it again counts as a change although the output comes out the same.
TEST_F(LinkImageFixture, SettingTheStoredTextOrEmptyTwiceDoesNothing) {
    const int initial = label->textChangeCount();
    label->SetText(u"");
    EXPECT_EQ(label->textChangeCount(), initial);  // already empty
    label->SetText(u"<href param=a>go</href>");
    const std::u16string stored = label->text16();
    const int changes = label->textChangeCount();
    label->SetText(std::u16string(stored));  // the output text given back
    EXPECT_EQ(label->textChangeCount(), changes);
    label->SetText(u"<href param=a>go</href>");  // the same mark-up is processed again
    EXPECT_EQ(label->textChangeCount(), changes + 1);
    EXPECT_EQ(label->text16(), stored);
    label->SetText(u"");
    // Clearing stores a truly empty text, without the prefix. It is the second change since the
    // count was taken, after the repeated mark-up.
    EXPECT_EQ(label->text16(), u"");
    EXPECT_EQ(label->textChangeCount(), changes + 2);
}

TEST_F(LinkImageFixture, PrefixHiddenLinksBoxedAndUnderlinedInTheirColour) {
    label->SetText(u"<href param=a>go</href>");
    auto s = Stream();
    // Prefix and "go" are 18 characters, 18 * 6 = 108 vertices, and the underline adds one quad of
    // 6. The first 16 * 6 = 96 belong to the prefix and must be fully transparent.
    ASSERT_EQ(s.size(), 108u + 6u);
    for (int i = 0; i < 96; ++i) EXPECT_EQ(s[i].color, (Color32{0, 0, 0, 0})) << i;
    ASSERT_EQ(label->hrefInfos()[0].boxes.size(), 1u);
    // The link starts after the block's advance of 2 and is two glyphs of 10 wide. The underline
    // hangs from the box's lower edge at -15 down to -17, outside the box.
    EXPECT_EQ(label->hrefInfos()[0].boxes[0], (Rect{2, -15, 20, 15}));
    const Vector3 under[6] = {{2, -15, 0}, {22, -15, 0}, {22, -17, 0}, {22, -17, 0}, {2, -17, 0}, {2, -15, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[108 + i].position, under[i]) << i;
    EXPECT_NE(s[108].uv0.x, 0);  // the block glyph's solid texel

    label->SetText(u"<href param=g><color=#00FF00>x</color></href>");
    s = Stream();
    // The underline comes after the text in the stream, so the last vertex carries the link's
    // colour.
    EXPECT_EQ(s.back().color, (Color32{0, 255, 0, 255}));
}

TEST_F(LinkImageFixture, HitTestAndClicksAnswerOnlyOverLinks) {
    std::vector<std::string> got;
    label->OnHrefClick()->AddListener([&](std::string p) { got.push_back(p); });
    label->SetText(u"<href param=one>aa</href> <href param=two>bb</href>");
    // The boxes come from laid-out glyphs, so the label is rebuilt before it is probed.
    Stream();
    // one: 2..22, blank 22..32, two: 32..52; glyphs from -15 to 0
    EXPECT_TRUE(Hits({10, -5}));
    EXPECT_TRUE(Hits({40, -5}));
    EXPECT_FALSE(Hits({26, -5}));
    EXPECT_FALSE(Hits({40, -16}));  // on the underline, below the box
    // Clicked in the reverse of the text order, so the result shows that the parameter follows the
    // point. The clicks on the blank and far outside add nothing.
    Click({40, -5});
    Click({10, -5});
    Click({26, -5});
    Click({200, -100});
    EXPECT_EQ(got, (std::vector<std::string>{"two", "one"}));

    // Taking the event away altogether must leave a click on a link harmless; the count stays at
    // 2.
    label->SetOnHrefClick(nullptr);
    Click({10, -5});  // raises nothing
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(LinkImageFixture, AClickWhosePointCannotBeConvertedRaisesNothing) {
    std::vector<std::string> got;
    label->OnHrefClick()->AddListener([&](std::string p) { got.push_back(p); });
    // Centred, the line of 2 + 60 = 62 units runs from -31 to 31, so the link covers x 0. The
    // probe point is also the pivot, which the rotation below leaves in place; the second click
    // therefore fails because of the plane's angle, not because the link moved away.
    label->alignment = TextAnchor::MiddleCenter;
    rect->SetPivot({0.5f, 0.5f});
    label->SetText(u"<href param=origin>gogogo</href>");
    Stream();
    Click({0, 0});
    EXPECT_EQ(got, (std::vector<std::string>{"origin"}));
    object->transformPtr()->SetLocalEulerAngles({0, 90, 0});  // edge-on: no point of the plane
    Click({0, 0});
    EXPECT_FALSE(Hits({0, 0}));
    EXPECT_EQ(got, (std::vector<std::string>{"origin"}));
}

TEST_F(LinkImageFixture, LinksBeyondTheShownCharactersHaveNoBoxes) {
    label->SetText(u"aaaa<href param=x>bb</href> cccc<href param=late>dd</href>");
    Stream();
    ASSERT_EQ(label->hrefInfos()[1].boxes.size(), 1u);
    // Eleven glyphs precede "dd", so its box starts at 2 + 110 = 112 and the probe stands at x
    // 113, inside it.
    const Vector2 late{label->hrefInfos()[1].boxes[0].x + 1, -5};
    EXPECT_TRUE(Hits(late));
    // One line of 70 units: " ccccdd" wraps onto a line the truncating overflow drops.
    rect->SetSizeDelta({70, 20});
    // The block and "aaaabb" take 62 of the 70 units and stay, so the first link keeps its box.
    // The second link keeps its record but has no boxes, and the old point no longer answers.
    Stream();
    EXPECT_EQ(label->hrefInfos()[0].boxes.size(), 1u);
    EXPECT_TRUE(label->hrefInfos()[1].boxes.empty());
    EXPECT_FALSE(Hits(late));
    // An emptied label keeps no boxes of its last text.
    label->SetText(u"");
    // x 50 lay in the first link, whose "bb" ran from 42 to 62.
    Stream();
    EXPECT_FALSE(Hits({50, -5}));
}

TEST_F(LinkImageFixture, ImagesSitOnTheirPlaceholdersCornerMovedByTheOffsets) {
    // The tag is the output's 21st character (position 20): quad vertices 80 to 83.
    label->SetText(After(u"abcd", Quad(kSmile, 20, 30, 30, u"5", u"-3", u"face")));
    ASSERT_EQ(label->imageInfos().size(), 1u);
    // Records count quad vertices, four to a character: 20 * 4 = 80. The triangle stream has six
    // to a character, so the same placeholder is found at 120 to 125 below, hidden because the
    // image is drawn in its place.
    EXPECT_EQ(label->imageInfos()[0].startIdx, 80);
    EXPECT_EQ(label->imageInfos()[0].endIdx, 83);
    auto s = Stream();
    for (int i = 120; i < 126; ++i) EXPECT_EQ(s[i].color, (Color32{0, 0, 0, 0})) << i;
    const Vector3 corner = s[6 * 20 + 4].position;  // quad vertex 3, the lower-left corner
    EXPECT_EQ(corner, (Vector3{42, -15, 0}));
    ASSERT_EQ(label->images().size(), 1u);
    auto image = label->images()[0];
    auto imageRect = image->GetComponent<UIRect>();
    EXPECT_EQ(imageRect->sizeDelta(), (Vector2{30, 30}));  // the tag's size over the first sprite's
    // From the corner at (42, -15) the image's middle lies half its size, 15, to the right and up;
    // y then drops by a fixed 2 before the tag's offsets 5 and -3 are added. That gives (62, -5).
    EXPECT_EQ(imageRect->anchoredPosition(), (Vector2{42 + 15 + 5, -15 + 15 - 2 - 3}));
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->faceName, Narrow(kSmile));
    EXPECT_EQ(image->offsetX, 5);
    EXPECT_EQ(image->offsetY, -3);
    EXPECT_TRUE(image->isPlaying());
    ASSERT_TRUE(image->atlasInfo());
    EXPECT_EQ(image->atlasInfo()->GetSpriteNum(), 4);
    ASSERT_TRUE(image->frameData);
    EXPECT_TRUE(image->frameData->GetFrameInfoByName("smile_2(Clone)"));
}

TEST_F(LinkImageFixture, CreateImageMakesAFaceChildAtTheLabelsOrigin) {
    // Layer and scale get values other than the defaults: the child must take over the layer,
    // while its own local scale stays 1 under a parent scaled by 2.
    object->SetLayer(5);
    object->transformPtr()->SetLocalScale({2, 2, 2});
    auto image = label->CreateImage();
    EXPECT_EQ(image->transform()->parentPtr(), object->transformPtr());
    EXPECT_EQ(image->sceneObject()->layer(), 5);
    EXPECT_EQ(image->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(image->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(image->GetComponent<UIRect>());
    EXPECT_FALSE(image->raycastTarget);  // an image never takes the pointer from the links
    EXPECT_TRUE(label->images().empty());  // the pool takes images only for tags
    EXPECT_THROW(std::make_shared<LinkImageText>()->CreateImage(), NullReferenceException);  // on no object
}

TEST_F(LinkImageFixture, ATextureTagLoadsAOneSpriteAtlasAnyOtherTypeAnAtlas) {
    // The type alone picks the loader: "texture" wraps the picture as a single sprite, while an
    // unknown word is handled as an atlas. Images follow the order of the tags.
    label->SetText(Quad(kCoin, 20, 20, 20, u"0", u"0", u"texture") + Quad(kSmile, 20, 20, 20, u"0", u"0", u"anything"));
    ASSERT_EQ(label->images().size(), 2u);
    ASSERT_TRUE(label->images()[0]->atlasInfo());
    EXPECT_EQ(label->images()[0]->atlasInfo()->GetSpriteNum(), 1);
    EXPECT_EQ(label->images()[0]->atlasInfo()->texture->width(), 20);
    ASSERT_TRUE(label->images()[1]->atlasInfo());
    EXPECT_EQ(label->images()[1]->atlasInfo()->GetSpriteNum(), 4);
}

TEST_F(LinkImageFixture, TheSameFaceTakesTheNewOffsetsAndKeepsItsAnimation) {
    label->SetText(Quad(kSmile, 20, 30, 30, u"5", u"-3", u"face"));
    auto image = label->images()[0];
    Frames(8);  // past the first frame's 0.1 s
    const int frame = image->currentFrame();
    // Needed for the check below: at frame 0 a restarted animation would look the same as one that
    // went on.
    ASSERT_GT(frame, 0);
    const auto atlas = image->atlasInfo();

    // The added "x" moves the tag from character 16 to 17, hence the vertex index 6 * 17 + 4. The
    // same pooled image must serve the tag, with its name and atlas untouched. Its corner is at x
    // 12, so it ends at (12 + 15 - 4, -15 + 15 - 2 + 6) = (23, 4).
    label->SetText(After(u"x", Quad(kSmile, 20, 30, 30, u"-4", u"6", u"face")));
    EXPECT_EQ(image->offsetX, -4);
    EXPECT_EQ(image->offsetY, 6);
    EXPECT_EQ(image->currentFrame(), frame);  // not restarted
    EXPECT_TRUE(image->isPlaying());
    EXPECT_EQ(image->atlasInfo(), atlas);
    auto s = Stream();
    const Vector3 corner = s[6 * 17 + 4].position;
    EXPECT_EQ(image->GetComponent<UIRect>()->anchoredPosition(), (Vector2{corner.x + 15 - 4, corner.y + 15 - 2 + 6}));
}

TEST_F(LinkImageFixture, AFaceThatCannotBeLoadedKeepsThePreviousOne) {
    label->SetText(Quad(kSmile, 20, 30, 30, u"5", u"-3", u"face"));
    auto image = label->images()[0];
    Frames(8);
    const int frame = image->currentFrame();
    const auto atlas = image->atlasInfo();
    // One missing path for each loader. The tag's offsets of 9 must not be taken, since name,
    // offsets, atlas and frame change together or not at all; the size 24 x 26 is applied
    // regardless.
    for (std::u16string missing : {u"Faces/none.spriteatlas", u"Faces/none.png"}) {
        SCOPED_TRACE(Narrow(missing));
        label->SetText(Quad(missing, 20, 24, 26, u"9", u"9", missing.ends_with(u".png") ? u"texture" : u"face"));
        EXPECT_EQ(image->faceName, Narrow(kSmile));
        EXPECT_EQ(image->offsetX, 5);
        EXPECT_EQ(image->offsetY, -3);
        EXPECT_EQ(image->atlasInfo(), atlas);
        EXPECT_EQ(image->currentFrame(), frame);
        EXPECT_EQ(image->GetComponent<UIRect>()->sizeDelta(), (Vector2{24, 26}));  // size and state still set
        EXPECT_TRUE(image->enabled());
    }
    // Without the frame-duration asset a new face does not load either.
    const std::string path = AnimateFrameData::SCRIPTABLE_PATH;
    AnimateFrameData::SCRIPTABLE_PATH = "Config/none.asset";
    label->SetText(Quad(kCoin, 20, 20, 20, u"0", u"0", u"texture"));
    AnimateFrameData::SCRIPTABLE_PATH = path;
    EXPECT_EQ(image->faceName, Narrow(kSmile));
    EXPECT_EQ(image->atlasInfo(), atlas);
}

TEST_F(LinkImageFixture, SpareImagesAreDisabled) {
    label->SetText(Quad(kCoin, 20, 1, 1, u"0", u"0", u"texture") + Quad(kCoin, 20, 1, 1, u"0", u"0", u"texture") +
                   Quad(kCoin, 20, 1, 1, u"0", u"0", u"texture"));
    // The pool does not shrink: the first image is reused for the single tag and the other two
    // stay as disabled children, so the child count remains 3.
    label->SetText(Quad(kCoin, 20, 2, 3, u"0", u"0", u"texture"));
    ASSERT_EQ(label->images().size(), 3u);
    EXPECT_TRUE(label->images()[0]->enabled());
    EXPECT_FALSE(label->images()[1]->enabled());
    EXPECT_FALSE(label->images()[2]->enabled());
    EXPECT_EQ(object->transformPtr()->childCount(), 3);
}

TEST_F(LinkImageFixture, ABadTagNumberRaisesFromTheSetterBeforeAnythingChanges) {
    label->SetText(After(u"<href param=p>x</href>", Quad(kCoin, 20, 20, 20, u"0", u"0", u"texture")));
    const auto before = label->text16();
    const int changes = label->textChangeCount();
    const std::u16string bad[] = {
        u"<quad name=a size= width=1 height=1 ofx=0 ofy=0 type=face />",
        Quad(kCoin, 20, 20, 20, u"-", u"0", u"face"),
        Quad(kCoin, 20, 20, 20, u"0", u"", u"face"),
        u"<quad name=a size=1 width=99999999999 height=1 ofx=0 ofy=0 type=face />",
        Quad(kCoin, 20, 20, 20, u"-2147483649", u"0", u"face"),
    };
    for (const auto& tag : bad) {
        SCOPED_TRACE(Narrow(tag));
        // Two good links stand before the bad tag. Had the setter stored records while still
        // reading, there would be two links with "q" first, instead of the one "p" from the
        // earlier text.
        EXPECT_ANY_THROW(label->SetText(u"<href param=q>a</href><href param=r>b</href>" + tag));
        EXPECT_EQ(label->text16(), before);
        EXPECT_EQ(label->textChangeCount(), changes);
        ASSERT_EQ(label->hrefInfos().size(), 1u);
        EXPECT_EQ(label->hrefInfos()[0].param, "p");
        EXPECT_EQ(label->imageInfos().size(), 1u);
    }
    // An empty number is a format error; 99999999999 is well formed but exceeds 2147483647, so it
    // overflows.
    EXPECT_THROW(label->SetText(bad[0]), FormatException);
    EXPECT_THROW(label->SetText(bad[3]), OverflowException);
    label->SetText(Quad(kCoin, 20, 20, 20, u"-2147483648", u"0", u"texture"));  // the least 32-bit number fits
    // Written as a difference because 2147483648 is no int literal, so the least int cannot be
    // written directly as an int.
    EXPECT_EQ(label->images()[0]->offsetX, -2147483647 - 1);
}

TEST_F(LinkImageFixture, TheImageUpdateNeverRaisesOnATextTheSetterDidNotCheck) {
    // A text given as the template gives it: stored without the setter's checks.
    label->engine::UITextLabel::SetText(u"<quad name=a size= width=1 height=1 ofx=0 ofy=0 type=face />" +
                                        Quad(kSmile, 20, 30, 30, u"1", u"2", u"face"));
    // Keeping the record of the unread tag keeps records and images in step: the second tag still
    // belongs to images()[1], and only the first image is switched off.
    ASSERT_EQ(label->imageInfos().size(), 2u);  // the unread tag keeps its record
    ASSERT_EQ(label->images().size(), 2u);
    EXPECT_FALSE(label->images()[0]->enabled());
    EXPECT_TRUE(label->images()[1]->enabled());
    EXPECT_EQ(label->images()[1]->faceName, Narrow(kSmile));
    EXPECT_EQ(label->images()[1]->offsetY, 2);
    EXPECT_NO_THROW(label->SetColor({1, 0, 0, 1}));  // a later vertex-dirtying change
    EXPECT_NO_THROW(Stream());
    EXPECT_FALSE(label->images()[0]->enabled());
}

TEST_F(LinkImageFixture, AClonedTemplateWithAnUnreadableTagShowsItsOtherFaces) {
    auto proto = ObjectTemplate::Create("Label");
    proto->root()->AddComponent<UIRect>();
    auto protoLabel = proto->root()->AddComponent<LinkImageText>();
    // The base setter leaves the raw text on the prototype, without prefix or checks, so the clone
    // meets the empty width when it brings up its images.
    protoLabel->engine::UITextLabel::SetText(u"<quad name=a size=1 width= height=1 ofx=0 ofy=0 type=face />" +
                                             Quad(kSmile, 20, 30, 30, u"0", u"0", u"face"));
    std::shared_ptr<SceneObject> clone;
    ASSERT_NO_THROW(clone = Instantiate(*proto, root->transformPtr()));
    auto cloned = clone->GetComponent<LinkImageText>();
    EXPECT_EQ(cloned->text16(), protoLabel->text16());  // shown unchanged
    ASSERT_EQ(cloned->images().size(), 2u);
    EXPECT_FALSE(cloned->images()[0]->enabled());
    EXPECT_TRUE(cloned->images()[1]->enabled());
    EXPECT_EQ(cloned->images()[1]->faceName, Narrow(kSmile));
}

TEST_F(LinkImageFixture, PreferredSizesMeasureTheStoredTextWhenGivenNone) {
    label->SetText(u"abcd");
    EXPECT_FLOAT_EQ(label->GetPreferredWidth(u""), 42);  // the block (2) and four glyphs
    EXPECT_FLOAT_EQ(label->GetPreferredWidth(u"ab"), 20);
    // A text that is passed in is not parsed: the mark-up's 14 + 2 + 7 = 23 characters count as
    // glyphs of 10.
    EXPECT_FLOAT_EQ(label->GetPreferredWidth(u"<href param=x>ab</href>"), 230);  // measured unchanged
    // Two lines of 20: at width 30 "a a" fills a line, and the rest wraps to the next.
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(u"a a a a", 30), 40);
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(u"a a a a"), 20);  // 312 wide
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(u"", 1000), label->GetPreferredHeight(std::u16string_view(label->text16()), 1000));
}
