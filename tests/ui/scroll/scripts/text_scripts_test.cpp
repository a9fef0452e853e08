// Script tests of the text labels: a plain and a rich-text label built by the script under a
// pointer canvas, the canvas drawn into a PNG afterwards for a person to look at; a link-image
// label over a packed bundle of faces.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "tests/support/CanvasPng.h"
#include "tests/support/FixedMetricFace.h"
#include "tests/support/PackageWorld.h"
#include "tests/support/PackedFixture.h"
#include "tests/support/PointerCanvas.h"
#include "tests/support/ScriptHarness.h"

using namespace engine;

namespace {

struct TextScene : Object {};

void Register(ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    env.AddLazyBindingLoader(TypeOf<TextScene>("qmtest.TextScene"), [] {
        return BindingBuilder<TextScene>()
            .StaticMethod("Canvas", [] { return SceneObject::Find("Canvas"); })
            .StaticMethod("FixedFont", [] {
                static auto font = qmtest::MakeFixedFont();
                return font;
            })
            .Build();
    });
}

TEST(TextScripts, PlainAndRichLabelsWithColourLinkAndImage) {
    Player::Get().Reset();
    App().platform = RuntimePlatform::Android;
    auto canvas = qmtest::MakePointerCanvas();
    qmtest::ExpectScriptPasses("ui/scroll/rich_label.js", &Register);
    const auto png = std::filesystem::path(QM_BINARY_DIR) / "text_labels.png";
    EXPECT_TRUE(qmtest::DrawCanvasPng(canvas, png, 720, 720));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    Player::Get().Reset();
}

TEST(TextScripts, LinkImageTextWithALinkAndAnAnimatedFace) {
    const qmtest::PackedFixture package("faces");
    qmtest::PackageWorld world(package, "link_image_scripts");
    qmtest::MakePointerCanvas();
    qmtest::ExpectScriptPasses("ui/scroll/link_image_text.js", &Register);
}

}  // namespace
