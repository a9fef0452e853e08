// The marker components' bindings: a constructor each, and the one text field two of them carry.
#include "engine/script/BindingBuilder.h"
#include "ui/screen/ImageFind.h"
#include "ui/screen/UICustomComboBox.h"
#include "ui/screen/UICustomMagneticScrollList.h"
#include "ui/screen/UICustomNode.h"
#include "ui/screen/UICustomNodeIgnore.h"
#include "ui/screen/UICustomNodeRoot.h"
#include "ui/screen/UICustomNumberImage.h"
#include "ui/screen/UICustomProgressBar.h"
#include "ui/screen/UICustomStandaloneNode.h"
#include "ui/screen/UILocalizationComponent.h"
#include "ui/screen/UIScreenBindings.h"

namespace StaticBindings {

namespace {
// Holds the registration shared by the components that expose only a constructor taking no
// arguments. It names no base type, field or method.
template <class T>
engine::TypeBindingInfo Marker() {
    // Build ends the chain here, so a marker that gains a field needs a chain of its own, like the
    // two at the end.
    return engine::BindingBuilder<T>().Constructor(engine::Overloads<T()>()).Build();
}
}  // namespace

// These eight functions differ only in the type argument, which must match the wrapper's own type:
// a mismatch would still compile but describe a different component.
engine::TypeBindingInfo UICustomComboBox_Wrap::GetRegisterInfo() { return Marker<UICustomComboBox>(); }
engine::TypeBindingInfo UICustomMagneticScrollList_Wrap::GetRegisterInfo() { return Marker<UICustomMagneticScrollList>(); }
engine::TypeBindingInfo UICustomNode_Wrap::GetRegisterInfo() { return Marker<UICustomNode>(); }
engine::TypeBindingInfo UICustomNodeIgnore_Wrap::GetRegisterInfo() { return Marker<UICustomNodeIgnore>(); }
engine::TypeBindingInfo UICustomNodeRoot_Wrap::GetRegisterInfo() { return Marker<UICustomNodeRoot>(); }
engine::TypeBindingInfo UICustomNumberImage_Wrap::GetRegisterInfo() { return Marker<UICustomNumberImage>(); }
engine::TypeBindingInfo UICustomProgressBar_Wrap::GetRegisterInfo() { return Marker<UICustomProgressBar>(); }
engine::TypeBindingInfo ImageFind_Wrap::GetRegisterInfo() { return Marker<ImageFind>(); }

// Written out because the field has to be added before Build. The string is the name scripts see,
// so renaming the C++ member alone leaves that name unchanged.
engine::TypeBindingInfo UICustomStandaloneNode_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<UICustomStandaloneNode>()
        .Constructor(engine::Overloads<UICustomStandaloneNode()>())
        .Field("className", &UICustomStandaloneNode::className)
        .Build();
}

// Follows the same pattern, with `key` as the one field scripts reach.
engine::TypeBindingInfo UILocalizationComponent_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<UILocalizationComponent>()
        .Constructor(engine::Overloads<UILocalizationComponent()>())
        .Field("key", &UILocalizationComponent::key)
        .Build();
}

}  // namespace StaticBindings
