#include "PanelPresenter.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "Terminal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITextLabel.h"
#include "update/BootstrapPanel.h"

namespace runner {

PanelPresenter::PanelPresenter(Terminal& terminal, bool autoConfirm)
    : terminal_(terminal), autoConfirm_(autoConfirm || ::isatty(STDIN_FILENO) != 1) {}

std::string PanelPresenter::StatusText(float progress, const std::string& status) {
    constexpr int kWidth = 30;
    float p = std::clamp(progress, 0.0f, 1.0f);
    int filled = static_cast<int>(std::lround(p * kWidth));
    std::string bar = "[";
    bar.append(static_cast<size_t>(filled), '#').append(static_cast<size_t>(kWidth - filled), '-').append("] ");
    std::string percent = std::to_string(static_cast<int>(std::lround(p * 100)));
    return bar + std::string(3 - std::min<size_t>(3, percent.size()), ' ') + percent + "% " + status;
}

bool PanelPresenter::EnterPressed() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (::poll(&in, 1, 0) <= 0 || !(in.revents & POLLIN)) return false;
    char buf[256];
    ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    return n > 0 && std::find(buf, buf + n, '\n') != buf + n;
}

void PanelPresenter::OnFrame() {
    // The panel exists once per launch: look for it until it appears, follow it while it lives,
    // and stop looking once it is gone, so the game's frames pay for no scene walk.
    auto panel = panel_.lock();
    if (!engine::IsAlive(panel)) {
        if (seenPanel_) {
            if (!finished_) terminal_.ClearStatus();
            finished_ = true;
            return;
        }
        panel = engine::FindObjectOfType<BootstrapPanel>();
        if (!panel) return;
        panel_ = panel;
        seenPanel_ = true;
    }
    std::string status = panel->progressText ? panel->progressText->text() : std::string();
    terminal_.SetStatus(StatusText(panel->currentProgress, status), status);

    const bool dialogUp = panel->confrim && panel->confrim->activeInHierarchy();
    if (!dialogUp) {
        dialogShown_ = false;
        return;
    }
    if (!dialogShown_) {
        dialogShown_ = true;
        std::string text = panel->confrimText ? panel->confrimText->text() : std::string();
        terminal_.PrintLine("[dialog] " + text + (autoConfirm_ ? "  (OK)" : "  (press Enter for OK)"));
        return;  // the OK comes on a later frame, as a tap would
    }
    if ((autoConfirm_ || EnterPressed()) && panel->confrimOKBtn) {
        panel->confrimOKBtn->Press();
        dialogShown_ = false;  // a dialog shown again before the next frame is printed again
    }
}

}  // namespace runner
