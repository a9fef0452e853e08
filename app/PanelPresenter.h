#pragma once
// Shows the boot panel on the terminal: its status line and bar, redrawn in place, and each
// dialog's text. A dialog's OK is read from the keyboard (Enter), or given at once when the
// runner was told --yes or standard input is no terminal.
#include <memory>
#include <string>

#include "engine/scene/SceneComponent.h"

class BootstrapPanel;

namespace runner {

class Terminal;

class PanelPresenter : public engine::SceneComponent {
public:
    PanelPresenter(Terminal& terminal, bool autoConfirm);
    void OnFrame() override;

    // "[#####-----]  50% Loading..." for a bar position from 0 to 1.
    static std::string StatusText(float progress, const std::string& status);

private:
    bool EnterPressed();
    Terminal& terminal_;
    bool autoConfirm_;
    std::weak_ptr<BootstrapPanel> panel_;
    bool dialogShown_ = false;
    bool seenPanel_ = false;
    bool finished_ = false;
};

}  // namespace runner
