/*
 * Describes BootstrapPanel to the script layer: one builder chain pairs string names with the
 * panel's constructor, methods, static field and fields, and Build turns the result into the
 * returned type description.
 */
#include "update/UpdateBindings.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITextLabel.h"
#include "update/BootstrapPanel.h"

namespace StaticBindings {

engine::TypeBindingInfo BootstrapPanel_Wrap::GetRegisterInfo() {
    using P = BootstrapPanel;
    // The compiler checks the member pointers but not the strings, so a renamed member must keep
    // its old string, "confrim" spelling included, or scripts lose it.
    return engine::BindingBuilder<P>()
        .Constructor(engine::Overloads<P()>())
        .Method("Boot", &P::Boot)
        .Method("OnEnterGame", &P::OnEnterGame)
        .Method("SetProgressBar", &P::SetProgressBar)
        .Method("HideAll", &P::HideAll)
        .StaticField("MaxProgress", &P::MaxProgress)
        .Field("hotUpdateFrame", &P::hotUpdateFrame)
        .Field("progressText", &P::progressText)
        .Field("progressBar", &P::progressBar)
        .Field("confrim", &P::confrim)
        .Field("confrimText", &P::confrimText)
        .Field("confrimOKBtn", &P::confrimOKBtn)
        .Field("onCompleteBootStrap", &P::onCompleteBootStrap)
        .Field("showDownLoadConfirmPanel", &P::showDownLoadConfirmPanel)
        .Field("noNetCanEnter", &P::noNetCanEnter)
        .Build();
}

}  // namespace StaticBindings
