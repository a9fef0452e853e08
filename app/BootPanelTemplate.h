#pragma once
// The built-in object template "BootstrapPanel" that the start-up clones: a hot-update frame
// with the status line and the bar, and a dialog with its text and one OK button.
namespace runner {

struct PanelFlags {
    bool showDownLoadConfirmPanel = true;
    bool noNetCanEnter = false;
};

// Registers the template with the built-in resources.
void RegisterBootPanelTemplate(const PanelFlags& flags);

}  // namespace runner
