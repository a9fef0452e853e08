// Matching drawn lines against named templates: scale and place do not matter, the shape does.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/input/GestureRecognizer.h"

namespace {

using engine::GestureRecognizer;
using engine::Vector2;
using Path = std::vector<Vector2>;

// The path moved by `offset` and scaled by `scale`.
Path Placed(const Path& p, Vector2 offset, float scale) {
    Path out;
    // Scaling comes first, so the offset itself is not scaled: (1, 0) at scale 300 and offset (40,
    // 700) lands on (340, 700).
    for (auto v : p) out.push_back(v * scale + offset);
    return out;
}

// Each call starts a new line and leaves earlier ones in place. The path must not be empty, as
// front() needs a point.
void Draw(GestureRecognizer& g, const Path& p) {
    g.BeginLine(p.front());
    for (size_t i = 1; i < p.size(); ++i) g.AddPoint(p[i]);
}

const Path kLine{{0, 0}, {1, 0}};
const Path kVee{{0, 1}, {0.5f, 0}, {1, 1}};
// The first point is repeated at the end, or the fourth side would be missing.
const Path kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

GestureRecognizer WithTemplates() {
    GestureRecognizer g;
    g.AddTemplate("line", kLine);
    g.AddTemplate("vee", kVee);
    g.AddTemplate("square", kSquare);
    return g;
}

TEST(GestureRecognizer, MatchesTheDrawnShapeWhateverItsScaleAndPlace) {
    struct Case { const char* what; Path drawn; const char* expected; };
    // This is the vee at scale 100, with its corner at (150, 100) cut into two points and its
    // right end 5 too high.
    Path wobblyVee{{100, 200}, {148, 102}, {152, 98}, {200, 205}};
    Path zigzag{{0, 0}, {1, 3}, {2, 0}, {3, 3}, {4, 0}};
    // An empty expected name means no match. A line drawn backwards has the template's shape but
    // not its direction, and one point has no length to compare.
    Case cases[] = {
        {"a long line", Placed(kLine, {40, 700}, 300), "line"},
        {"a small vee", Placed(kVee, {5, 5}, 20), "vee"},
        {"a wobbly vee", wobblyVee, "vee"},
        {"a square", Placed(kSquare, {200, 200}, 80), "square"},
        {"a zigzag", zigzag, ""},
        {"a line drawn backwards", {{1, 0}, {0, 0}}, ""},
        {"one point", {{3, 3}}, ""},
    };
    for (const auto& c : cases) {
        // A new recognizer for each case, since lines drawn earlier would join the next shape.
        auto g = WithTemplates();
        Draw(g, c.drawn);
        auto m = g.Match();
        EXPECT_EQ(m ? m->name : std::string(), c.expected) << c.what;
    }
}

TEST(GestureRecognizer, LinesJoinInDrawingOrderAndClear) {
    auto g = WithTemplates();
    // The vee is split at its corner, (25, 0) after scaling. Each half is just a straight stroke;
    // only the two joined in order give the shape.
    Draw(g, Placed({{0, 1}, {0.5f, 0}}, {0, 0}, 50));
    Draw(g, Placed({{0.5f, 0}, {1, 1}}, {0, 0}, 50));
    ASSERT_EQ(g.lines().size(), 2u);
    ASSERT_TRUE(g.Match());
    EXPECT_EQ(g.Match()->name, "vee");
    g.Clear();
    EXPECT_TRUE(g.lines().empty());
    EXPECT_FALSE(g.Match());
}

TEST(GestureRecognizer, PointsNeedALineAndRepeatsAreDropped) {
    GestureRecognizer g;
    EXPECT_FALSE(g.AddPoint({1, 1}));
    g.BeginLine({1, 1});
    EXPECT_FALSE(g.AddPoint({1, 1}));
    EXPECT_TRUE(g.AddPoint({2, 1}));
    // The starting point and (2, 1) remain; the refused points left no trace.
    EXPECT_EQ(g.lines()[0].size(), 2u);
    EXPECT_FALSE(g.Match());  // no templates
}

TEST(GestureRecognizer, TemplatesNeedLengthAndANameGivenAgainReplaces) {
    GestureRecognizer g;
    EXPECT_THROW(g.AddTemplate("dot", {{1, 1}}), engine::ArgumentException);
    // Two equal points span no length, so they are refused just as a single one is.
    EXPECT_THROW(g.AddTemplate("same", {{1, 1}, {1, 1}}), engine::ArgumentException);
    EXPECT_THROW(g.AddTemplate("none", {}), engine::ArgumentException);
    g.AddTemplate("shape", kLine);
    // The second call takes over the name: one template remains, and it is the vee that now
    // matches.
    g.AddTemplate("shape", kVee);
    ASSERT_EQ(g.templates().size(), 1u);
    Draw(g, kVee);
    ASSERT_TRUE(g.Match());
    EXPECT_EQ(g.Match()->name, "shape");
}

}  // namespace
