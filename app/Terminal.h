#pragma once
// Standard output as the runner shows it: log lines, and on a terminal one status line (the
// boot panel's bar) that redraws in place below them.
#include <string>

namespace runner {

class Terminal {
public:
    Terminal();
    bool interactive() const { return tty_; }
    // A whole line; on a terminal the status line is cleared first and drawn again after it.
    void PrintLine(const std::string& line);
    // The status line: on a terminal `line` redrawn in place; elsewhere "[panel] message" as a
    // line of its own whenever the message changes.
    void SetStatus(const std::string& line, const std::string& message);
    void ClearStatus();

private:
    void Write(const std::string& s);
    bool tty_;
    std::string status_;
    std::string message_;
};

}  // namespace runner
