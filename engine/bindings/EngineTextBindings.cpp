// Bindings of text labels and of the vertex buffer that mesh hooks take.
#include <type_traits>

#include "engine/bindings/EngineBindings.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIVertexBuffer.h"
#include "engine/ui/UITextLabel.h"

using engine::BindingBuilder;

namespace StaticBindings {

namespace {
// A label setting: reading it, and writing it with a rebuild asked for.
template <auto Member>
auto LabelGet() {
    // The lambda returns by value, so a script gets a copy of the setting and can change the label
    // only through the setter. Member is a template argument, so nothing needs capturing.
    return [](engine::UITextLabel& l) { return l.*Member; };
}
template <auto Member>
auto LabelSet() {
    using V = std::remove_cvref_t<decltype(std::declval<engine::UITextLabel&>().*Member)>;
    // V is the member's type without const or reference, so the setter owns its argument and can
    // move it into the label.
    return [](engine::UITextLabel& l, V v) {
        l.*Member = std::move(v);
        // Comes after the assignment so that the request is made with the new value in place. It
        // is made on every write, even when the value did not change.
        l.SetVerticesDirty();
    };
}
}  // namespace

// Most writable settings use the LabelGet and LabelSet pair, so that writing one also asks for new
// vertices. text goes through SetText instead, and ignoreAtlasRebuilds is a plain field whose
// writes ask for nothing. The preferred sizes and pixelsPerUnit have getters alone. A new setting
// that affects the drawn text should use the pair.
engine::TypeBindingInfo engine_UITextLabel_Wrap::GetRegisterInfo() {
    using engine::UITextLabel;
    using L = UITextLabel;
    return BindingBuilder<UITextLabel>()
        .Base<engine::UIGraphic>()
        .NoConstructor()
        .Property("text", [](L& l) { return l.text(); }, [](L& l, std::string t) { l.SetText(std::string_view(t)); })
        .Property("font", LabelGet<&L::font>(), LabelSet<&L::font>())
        .Property("fontSize", LabelGet<&L::fontSize>(), LabelSet<&L::fontSize>())
        .Property("fontStyle", LabelGet<&L::fontStyle>(), LabelSet<&L::fontStyle>())
        .Property("alignment", LabelGet<&L::alignment>(), LabelSet<&L::alignment>())
        .Property("supportRichText", LabelGet<&L::supportRichText>(), LabelSet<&L::supportRichText>())
        .Property("lineSpacing", LabelGet<&L::lineSpacing>(), LabelSet<&L::lineSpacing>())
        .Property("horizontalOverflow", LabelGet<&L::horizontalOverflow>(), LabelSet<&L::horizontalOverflow>())
        .Property("verticalOverflow", LabelGet<&L::verticalOverflow>(), LabelSet<&L::verticalOverflow>())
        .Property("pixelsPerUnit", &L::pixelsPerUnit)
        .Property("preferredWidth", &L::preferredWidth)
        .Property("preferredHeight", &L::preferredHeight)
        .Field("ignoreAtlasRebuilds", &L::ignoreAtlasRebuilds)
        .Build();
}

// Lets a script build an empty buffer or work on one it is handed. Scripts see colours as Color
// while the buffer keeps Color32, so AddVert and GetColor convert in opposite directions. Both
// counts are read-only and change through the add and clear calls.
engine::TypeBindingInfo engine_UIVertexBuffer_Wrap::GetRegisterInfo() {
    using B = engine::UIVertexBuffer;
    return BindingBuilder<B>()
        .Constructor(engine::Overloads<B()>())
        .Method("AddVert", [](B& b, engine::Vector3 position, engine::Color color, engine::Vector4 uv0) {
            b.AddVertex(position, static_cast<engine::Color32>(color), uv0);
        })
        .Method("AddTriangle", [](B& b, int32_t i0, int32_t i1, int32_t i2) { b.AddTriangle(i0, i1, i2); })
        .Method("Clear", [](B& b) { b.Clear(); })
        .Method("GetPosition", [](B& b, int32_t i) { return b.GetVertex(i).position; })
        .Method("GetColor", [](B& b, int32_t i) { return static_cast<engine::Color>(b.GetVertex(i).color); })
        .Property("currentVertCount", [](B& b) { return b.vertexCount(); })
        .Property("currentIndexCount", [](B& b) { return b.indexCount(); })
        .Build();
}

}  // namespace StaticBindings
