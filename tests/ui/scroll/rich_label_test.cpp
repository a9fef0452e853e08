/*
 * Exercises RichLabel on a real UITextLabel: markup goes in through SetText, and the tests read
 * back the label's text, the colour, link and image records, the mesh and the click events.
 * Setting text fills the records and the label's text; the label's mesh rebuild then runs
 * OnMeshRebuild, which hides a 16-character prefix, paints colour ranges, places images and adds
 * link boxes and underlines. Records and mesh share one numbering: character n of the label's text
 * owns vertices 6n to 6n + 5 of the triangle stream, prefix included, so the first visible
 * character is 16 and its vertices start at 96.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"
#include "tests/support/FixedMetricFace.h"
#include "ui/scroll/RichLabel.h"

using namespace engine;

namespace {

// A rich-text label at size 20 on the fixed face: glyphs advance 10 and are 15 high, the
// marker's block (size 4) advances 2. The label's pivot is its top-left corner at the origin.
struct RichFixture : ::testing::Test {
    std::shared_ptr<SceneObject> root, object;
    std::shared_ptr<UITextLabel> label;
    std::shared_ptr<RichLabel> rich;
    void SetUp() override {
        Player::Get().Reset();
        root = SceneObject::Create("Canvas");
        root->AddComponent<Canvas>();
        object = SceneObject::Create("Label", root->transformPtr());
        auto rect = object->AddComponent<UIRect>();
        // With this pivot x grows rightwards from 0 and lines run down from y = 0, so a 15-high
        // glyph on the first line spans -15 to 0.
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({400, 200});
        label = object->AddComponent<UITextLabel>();
        label->font = qmtest::MakeFixedFont();
        label->fontSize = 20;
        rich = object->AddComponent<RichLabel>();
    }
    // Flattens the indexed mesh to one vertex per index, so a quad takes six entries and a
    // character's vertices are found by arithmetic; underline quads come after those of the
    // characters.
    std::vector<UIVertex> Stream() const {
        std::vector<UIVertex> s;
        label->mesh().GetTriangleStream(s);
        return s;
    }
    // Drops the prefix that RichLabel puts ahead of the text. substr throws std::out_of_range if
    // the label's text is shorter than 16.
    std::u16string Output() const { return label->text16().substr(16); }
    // A click at a point of the label's plane (an overlay canvas: screen = world).
    void Click(Vector2 local) {
        auto e = std::make_shared<UIPointerEvent>();
        Vector3 world = object->transformPtr()->TransformPoint({local.x, local.y, 0});
        e->position = {world.x, world.y};
        rich->OnPointerClicked(e);
    }
};

std::string Narrow(const std::u16string& s) {
    return text::FromUtf16(s);
}

}  // namespace

TEST_F(RichFixture, MarkupBecomesOutputTextRangesAndVertexColours) {
    // Blue is the label's own colour, so a range painted blue shows that an unknown colour name
    // falls back to it.
    label->SetColor({0, 0, 1, 1});
    // Half-open, and counted with the prefix: in the output xredy, x is 16 and red runs from 17 up
    // to, but not including, 20.
    struct Range {
        int start, end;
    };
    // An opening tag pairs with the first closing tag after it. In the nested colour case the
    // outer range therefore covers a, the 12 characters of the inner opening tag and b, so it ends
    // at 16 + 14 = 30, and the inner tags stay in the output.
    struct Case {
        std::u16string markup, output;
        // Colours are resolved before links, and removing a link's tag shifts the ranges already
        // recorded. In the last case x first sits at 16 + 12 = 28; taking out the 34-character
        // opening tag moves it to 28 - 34 = -6.
        std::vector<Range> colors;
        std::vector<Range> links;
        // Runs parallel to links: the check reads both with the same index, so a case needs one
        // parameter per link.
        std::vector<std::string> params;
        Color32 painted;  // the colour of every vertex of the first colour range inside the stream
    } cases[] = {
        {u"ab", u"ab", {}, {}, {}, {}},
        {u"x<color=#FF0000>red</color>y", u"xredy", {{17, 20}}, {}, {}, {255, 0, 0, 255}},
        {u"<color=nope>z</color>", u"z", {{16, 17}}, {}, {}, {0, 0, 255, 255}},
        {u"<color=red>a<color=blue>b</color>c</color>", u"a<color=blue>bc</color>", {{16, 30}}, {}, {}, {255, 0, 0, 255}},
        {u"<href param=a>x<href param=b>y</href>z</href>", u"x<href param=b>yz</href>", {}, {{16, 32}}, {"a"}, {}},
        {u"<href param=a>b>c</href>", u"b>c", {}, {{16, 19}}, {"a"}, {}},
        {u"<href param=>x</href>", u"x", {}, {{16, 17}}, {""}, {}},
        {u"<href param=p><color=red>ab</color></href>", u"ab", {{16, 18}}, {{16, 18}}, {"p"}, {255, 0, 0, 255}},
        {u"<href param=p>ab</href><color=red>c</color>", u"abc", {{18, 19}}, {{16, 18}}, {"p"}, {255, 0, 0, 255}},
        {u"<href param= 42 >go</href>", u"go", {}, {{16, 18}}, {"42"}, {}},
        {u"<href param=\u00A0q\u3000>go</href>", u"go", {}, {{16, 18}}, {"q"}, {}},  // Unicode white space trimmed
        // A colour inside a link's parameter moves below 0: the tables keep it, no vertex is painted.
        {u"<href param=<color=red>x</color>bbbbbbbbbbbbbbbbbbbb>y</href>", u"y", {{-6, -5}}, {{16, 17}}, {"xbbbbbbbbbbbbbbbbbbbb"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.markup));
        // One label serves all the cases, so records left over from the case before would fail the
        // size checks below.
        rich->SetText(c.markup);
        EXPECT_EQ(Narrow(Output()), Narrow(c.output));
        ASSERT_EQ(rich->colorInfos().size(), c.colors.size());
        for (size_t i = 0; i < c.colors.size(); ++i) {
            EXPECT_EQ(rich->colorInfos()[i].StartIndex, c.colors[i].start);
            EXPECT_EQ(rich->colorInfos()[i].EndIndex, c.colors[i].end);
        }
        ASSERT_EQ(rich->hrefInfos().size(), c.links.size());
        for (size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(rich->hrefInfos()[i].StartIndex, c.links[i].start);
            EXPECT_EQ(rich->hrefInfos()[i].EndIndex, c.links[i].end);
            EXPECT_EQ(rich->hrefInfos()[i].Param, c.params[i]);
        }
        auto s = Stream();
        // At least, not exactly: links append underline quads behind the characters.
        ASSERT_GE(s.size(), 6 * label->text16().size());
        // The prefix must be fully transparent and also pulled to vertex 0's x, which leaves its
        // quads without width.
        for (int i = 0; i < 96; ++i) {
            EXPECT_EQ(s[i].color, (Color32{0, 0, 0, 0}));
            EXPECT_EQ(s[i].position.x, s[0].position.x);
        }
        EXPECT_NE(s[96].color.a, 0);
        // A negative start would index before the beginning of the stream, so that case only
        // checks that y keeps the label's blue.
        if (!c.colors.empty() && c.colors[0].start >= 0) {
            for (int i = 6 * c.colors[0].start; i < 6 * c.colors[0].end; ++i) EXPECT_EQ(s[i].color, c.painted) << i;
        } else if (!c.colors.empty()) {
            EXPECT_EQ(s[96].color, (Color32{0, 0, 255, 255}));
        }
    }
}

TEST_F(RichFixture, StreamLayoutSizeAndShortStreams) {
    rich->SetText(u"ab");
    auto s = Stream();
    // The prefix plus a and b is 18 characters, and 18 * 6 = 108.
    ASSERT_EQ(s.size(), 108u);
    EXPECT_EQ(s[96].position.x, 2);  // a follows the block's advance
    EXPECT_FLOAT_EQ(rich->TextWidth(), 24);   // from vertex 0 at the pen (0) to b's right edge (22), plus 2
    EXPECT_FLOAT_EQ(rich->TextHeight(), 20);  // max(20, 15 + 2)

    UIVertexBuffer empty;
    // With no vertices to measure, the width is still 20, and the hook adds no vertices of its
    // own.
    rich->OnMeshRebuild(empty);
    EXPECT_FLOAT_EQ(rich->TextWidth(), 20);
    EXPECT_EQ(empty.vertexCount(), 0);

    UIVertexBuffer shortStream;  // fewer than 96 vertices: nothing hidden
    // The quad is 30 by 25, so the margin of 2 gives 32 and 27. Here 25 + 2 exceeds 20, which
    // tests the other side of the height's maximum.
    const Vector3 corners[4] = {{0, 0, 0}, {30, 0, 0}, {30, -25, 0}, {0, -25, 0}};
    UIVertex q[4];
    for (int i = 0; i < 4; ++i) q[i].position = corners[i], q[i].uv0 = {0.5f, 0.5f, 0, 0};
    shortStream.AddQuad(q);
    rich->OnMeshRebuild(shortStream);
    EXPECT_EQ(shortStream.GetVertex(0).color.a, 255);
    EXPECT_FLOAT_EQ(rich->TextWidth(), 32);
    EXPECT_FLOAT_EQ(rich->TextHeight(), 27);

    // A text never set through the rich label still loses its first 16 characters' quads.
    label->SetText("abcdefghijklmnopq");
    // SetText's parsing is bypassed, so hiding goes by vertex position and not by content: of
    // these 17 letters only q, from vertex 96 on, stays opaque.
    label->RebuildImmediately();
    s = Stream();
    EXPECT_EQ(s[95].color.a, 0);
    EXPECT_EQ(s[96].color.a, 255);
}

TEST_F(RichFixture, ImagesArePlacedOverTheirPlaceholders) {
    // size governs the placeholder glyph in the text, while width and height govern the image's
    // rect; 30 against 40 keeps the two apart.
    rich->SetText(u"a<quad name=Icons/coin size=30 width=40 height=40 />b");
    ASSERT_EQ(rich->imageInfos().size(), 1u);
    // The record counts the whole tag as one character: a is 16 and the placeholder 17, so its
    // vertices are 102 to 107.
    EXPECT_EQ(rich->imageInfos()[0].StartIndex, 17);
    EXPECT_EQ(rich->imageInfos()[0].EndIndex, 18);
    auto s = Stream();
    Vector2 sum{0, 0};
    // The six vertices name two opposite corners twice, which leaves their mean at the quad's
    // centre.
    for (int i = 102; i < 108; ++i) {
        EXPECT_EQ(s[i].color, (Color32{0, 0, 0, 0}));
        sum = sum + Vector2{s[i].position.x, s[i].position.y};
    }
    ASSERT_EQ(rich->images().size(), 1u);
    auto image = rich->images()[0];
    EXPECT_EQ(image->sceneObject()->GetName(), "Icons/coin");  // named though the sprite is unknown
    EXPECT_EQ(image->sprite, nullptr);
    auto rect = image->GetComponent<UIRect>();
    EXPECT_EQ(rect->sizeDelta(), (Vector2{40, 40}));
    EXPECT_EQ(rect->anchoredPosition(), sum / 6.0f);
    // The block (2) and a (10) put the placeholder's left edge at 12, and it stands on -15; adding
    // half of 30 to each gives (27, 0).
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{12 + 15, -15 + 15}));  // the 30 x 30 placeholder's centre
    EXPECT_EQ(rich->imageInfos()[0].Position, rect->anchoredPosition());

    rich->SetText(u"<quad name=a size=1 width=1 height=1 /><quad name=b size=1 width=1 height=1 /><quad name=c size=1 width=1 height=1 />");
    // Images are reused by index: this text needs one, so the other two are disabled but stay in
    // the list.
    rich->SetText(u"<quad name=a size=1 width=2 height=3 />");
    ASSERT_EQ(rich->images().size(), 3u);
    EXPECT_TRUE(rich->images()[0]->enabled());
    EXPECT_FALSE(rich->images()[1]->enabled());
    EXPECT_FALSE(rich->images()[2]->enabled());
}

TEST_F(RichFixture, ABadImageNumberRaisesBeforeAnythingChanges) {
    // Leaves one record of each kind, so that a failing text which got halfway would show up in
    // one of them.
    rich->SetText(u"<color=red>old</color><href param=p>x</href><quad name=a size=1 width=1 height=1 />");
    const auto before = label->text16();
    const int changes = label->textChangeCount();
    // The first tag has no digits for size; the second has a width above the 32-bit integer
    // maximum of 2147483647. The valid colour appended to each must not get through either.
    for (std::u16string bad : {u"<quad name=b size= width=1 height=1 />", u"<quad name=b size=1 width=99999999999 height=1 />"}) {
        EXPECT_ANY_THROW(rich->SetText(bad + u"<color=blue>n</color>"));
        // The stored text has to stay the old one too: setting an equal text does nothing, so a
        // stored bad text would hide the error on a second try.
        EXPECT_EQ(Narrow(rich->text()), "<color=red>old</color><href param=p>x</href><quad name=a size=1 width=1 height=1 />");
        EXPECT_EQ(label->text16(), before);
        EXPECT_EQ(label->textChangeCount(), changes);
        EXPECT_EQ(rich->colorInfos()[0].StartIndex, 16);
        EXPECT_EQ(rich->hrefInfos().size(), 1u);
        EXPECT_EQ(rich->imageInfos().size(), 1u);
    }
    // The loop accepts any exception type; this pins the empty number to FormatException.
    EXPECT_THROW(rich->SetText(u"<quad name=b size= width=1 height=1 />"), FormatException);
    // Called on its own, the image stage has added the bad tag's record before reading its numbers.
    EXPECT_THROW(rich->ParseImage(u"<quad name=a size=1 width=1 height=1 /><quad name=b size=1 width= height=1 />"), FormatException);
    // Two and not three: the record left by the earlier SetText does not survive next to the new
    // ones.
    EXPECT_EQ(rich->imageInfos().size(), 2u);
}

TEST_F(RichFixture, TheSameTextDoesNothingAnOrdinallyDifferentOneRebuilds) {
    rich->SetText(u"ab");
    const int changes = label->textChangeCount();
    rich->SetText(u"ab");
    EXPECT_EQ(label->textChangeCount(), changes);
    // A culture-aware comparison ignores U+00AD and would call this equal to ab; an ordinal one
    // compares code units.
    rich->SetText(u"a\u00ADb");  // a soft hyphen: a different text
    EXPECT_EQ(label->textChangeCount(), changes + 1);
    EXPECT_EQ(Output(), u"a\u00ADb");
}

TEST_F(RichFixture, WithoutATextLabelSettingTextRaises) {
    auto bare = SceneObject::Create("Bare", root->transformPtr());
    bare->AddComponent<UIRect>();
    // Adding the component without a label is accepted; the error comes when it is used.
    auto r = bare->AddComponent<RichLabel>();
    EXPECT_THROW(r->SetText(u"x"), NullReferenceException);
    EXPECT_THROW(r->Rebuild(), NullReferenceException);
}

TEST_F(RichFixture, LinksGetOneBoxAndUnderlinePerLine) {
    rich->SetText(u"<href param=a>go</href>");
    auto s = Stream();
    // The characters fill 108 vertices, and the link's single underline adds one quad of six
    // behind them.
    ASSERT_EQ(s.size(), 108u + 6u);
    ASSERT_EQ(rich->hrefInfos()[0].Boxes.size(), 1u);
    const Rect box = rich->hrefInfos()[0].Boxes[0];
    // The link starts after the block at 2, is 2 * 10 wide and stands on -15 with height 15.
    EXPECT_EQ(box, (Rect{2, -15, 20, 15}));
    // The underline hangs one unit below the box, from -15 to -16, as two triangles that start and
    // end on the same corner.
    const Vector3 under[6] = {{2, -15, 0}, {22, -15, 0}, {22, -16, 0}, {22, -16, 0}, {2, -16, 0}, {2, -15, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[108 + i].position, under[i]) << i;
    // Underlines sample the block glyph's middle.
    Vector2 uv{0, 0};
    for (int i = 48; i < 54; ++i) uv = uv + Vector2{s[i].uv0.x, s[i].uv0.y};
    EXPECT_NE(s[108].uv0.x, 0);

    // A link that wraps: two boxes, two underlines; a coloured first character colours them.
    object->GetComponent<UIRect>()->SetSizeDelta({60, 200});
    // aaaa ends at 42 and the blank at 52; bbbb would reach 92, past the width of 60, so it wraps.
    rich->SetText(u"<href param=w><color=#00FF00>a</color>aaa bbbb</href>");
    const auto& boxes = rich->hrefInfos()[0].Boxes;
    ASSERT_EQ(boxes.size(), 2u);
    // Ends at 42, so the blank at the line break is not part of the box.
    EXPECT_EQ(boxes[0], (Rect{2, -15, 40, 15}));
    // The block shifts only the first line, so this one starts at 0, one line height of 20 lower.
    EXPECT_EQ(boxes[1], (Rect{0, -35, 40, 15}));
    s = Stream();
    EXPECT_EQ(s[s.size() - 1].position, (Vector3{0, -35, 0}));
    // The second line begins with an uncoloured b, so green shows that the colour comes from the
    // link's first character, not the line's.
    EXPECT_EQ(s[s.size() - 1].color, (Color32{0, 255, 0, 255}));
}

// The mesh hook edits the label's quads into a stream in place; the mesh must be the one its
// passes give over a copied-out stream (a buffer already in stream form, or one whose indices
// read vertices backwards) for colours, wrapped links and images together.
TEST_F(RichFixture, TheMeshEqualsThePassesOverACopiedStream) {
    object->GetComponent<UIRect>()->SetSizeDelta({120, 400});
    rich->SetText(u"a<color=#FF0000>red <href param=p>lin<color=#00FF00>k wr</color>aps</href></color> x"
                  u"<quad name=Icons/coin size=30 width=40 height=40 /><href param=q>b</href>\n"
                  u"<color=#0000FF>c<quad name=Icons/gem size=20 width=20 height=20 /></color>");
    // These checks guard the input: without a wrapped link and both images the comparison below
    // would pass while covering less.
    ASSERT_EQ(rich->hrefInfos().size(), 2u);
    ASSERT_EQ(rich->hrefInfos()[0].Boxes.size(), 2u) << "the first link wraps";
    ASSERT_EQ(rich->imageInfos().size(), 2u);
    // A copy, because the direct OnMeshRebuild calls below write the image positions again.
    const auto images = rich->imageInfos();
    const UIVertexBuffer& mesh = label->mesh();

    UIVertexBuffer quads;
    // Asks the label alone for its geometry, so quads holds the text before RichLabel's edits.
    label->OnMeshRebuild(quads);
    std::vector<UIVertex> stream;
    quads.GetTriangleStream(stream);
    UIVertexBuffer asStream, backwards;
    asStream.AddTriangleStream(stream);
    std::vector<int> reversed(stream.size());
    // Index p reads entry n - 1 - p of the reversed vertices, which is original vertex p. Both
    // buffers thus describe the same triangles and differ only in storage.
    for (size_t p = 0; p < stream.size(); ++p) reversed[p] = static_cast<int>(stream.size() - 1 - p);
    backwards.SetVerticesAndIndices(std::vector<UIVertex>(stream.rbegin(), stream.rend()), reversed);
    for (UIVertexBuffer* vb : {&asStream, &backwards}) {
        rich->OnMeshRebuild(*vb);
        // Equal indices and counts come first, so that the vertices can then be compared one by
        // one.
        ASSERT_EQ(vb->indices(), mesh.indices());
        ASSERT_EQ(vb->vertexCount(), mesh.vertexCount());
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            const UIVertex &a = vb->vertices()[i], &b = mesh.vertices()[i];
            EXPECT_TRUE(a.position == b.position && a.normal == b.normal && a.tangent == b.tangent && a.color == b.color &&
                        a.uv0 == b.uv0 && a.uv1 == b.uv1 && a.uv2 == b.uv2 && a.uv3 == b.uv3)
                << i;
        }
        for (size_t k = 0; k < images.size(); ++k) EXPECT_EQ(rich->imageInfos()[k].Position, images[k].Position);
    }
}

TEST_F(RichFixture, ClicksRaiseTheLinkParameterOrEmpty) {
    std::vector<std::string> got;
    rich->OnHrefClick()->AddListener([&](std::string p) { got.push_back(p); });
    rich->SetText(u"<href param=one>aa</href> <href param=two>bb</href>");
    // one: 2..22, blank 22..32, two: 32..52; glyphs from -15 to 0
    Click({40, -5});
    Click({10, -5});
    Click({26, -5});   // the blank between them
    Click({40, -15.5f});  // on the underline, below the box
    // A click beside the links still raises the event, with an empty string, so listeners must
    // expect one.
    EXPECT_EQ(got, (std::vector<std::string>{"two", "one", "", ""}));

    // A failed conversion is a click beside every link, even one over the origin.
    got.clear();
    label->alignment = TextAnchor::MiddleCenter;
    // Centred text around a centred pivot puts the link over (0, 0), as the first click confirms.
    // The empty result of the second click can then only come from the failed conversion.
    object->GetComponent<UIRect>()->SetPivot({0.5f, 0.5f});
    rich->SetText(u"<href param=origin>gogogo</href>");
    Click({0, 0});
    object->transformPtr()->SetLocalEulerAngles({0, 90, 0});  // edge-on: no point of the plane
    Click({0, 0});
    EXPECT_EQ(got, (std::vector<std::string>{"origin", ""}));

    rich->SetOnHrefClick(nullptr);
    Click({0, 0});  // raises nothing
    EXPECT_EQ(got.size(), 2u);
}

TEST(RichLabelParams, GetParamStrTakesTheFirstNonEmptyParameter) {
    // A blank parameter trims to nothing and is passed over here, whereas SetText keeps a link
    // with an empty parameter in its records.
    EXPECT_EQ(RichLabel::GetParamStr(u"<href param= >a</href><href param=x>b</href>"), "x");
    EXPECT_EQ(RichLabel::GetParamStr(u"plain"), "");
}
