/*
 * Builds a small object tree, a frame with text and bar beside a dialog, and adds the panel
 * component to the root once those children exist. The component gets its children as direct
 * references, so nothing is looked up by name here. Both flags are copied into it before the
 * finished template is registered.
 */
#include "BootPanelTemplate.h"

#include "engine/scene/BuiltinResources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"
#include "update/BootstrapPanel.h"

namespace runner {

void RegisterBootPanelTemplate(const PanelFlags& flags) {
    using engine::SceneObject;
    auto tmpl = engine::ObjectTemplate::Create("BootstrapPanel");
    auto root = tmpl->root();
    root->AddComponent<engine::UIRect>();
    auto frame = SceneObject::Create("HotUpdateFrame", root->transformPtr());
    auto text = SceneObject::Create("ProgressText", frame->transformPtr())->AddComponent<engine::UITextLabel>();
    auto bar = SceneObject::Create("ProgressBar", frame->transformPtr())->AddComponent<engine::UIImage>();
    // The filled type goes with the fill amount below: at 0 the bar starts empty.
    bar->type = engine::ImageType::Filled;
    bar->SetFillAmount(0);
    auto dialog = SceneObject::Create("Confirm", root->transformPtr());
    auto dialogText = SceneObject::Create("ConfirmText", dialog->transformPtr())->AddComponent<engine::UITextLabel>();
    auto ok = SceneObject::Create("OKButton", dialog->transformPtr())->AddComponent<engine::UIButton>();
    // PanelPresenter prints a dialog as soon as it finds it active, so this one must start
    // inactive or it would be announced before anything asked for it.
    dialog->SetActive(false);

    auto panel = root->AddComponent<BootstrapPanel>();
    panel->hotUpdateFrame = frame;
    panel->progressText = text;
    panel->progressBar = bar;
    panel->confrim = dialog;
    panel->confrimText = dialogText;
    panel->confrimOKBtn = ok;
    panel->showDownLoadConfirmPanel = flags.showDownLoadConfirmPanel;
    panel->noNetCanEnter = flags.noNetCanEnter;
    engine::BuiltinResources::Register("BootstrapPanel", tmpl);
}

}  // namespace runner
