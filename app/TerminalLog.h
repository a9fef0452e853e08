#pragma once
// Prints every engine log message on standard output as "[info] text", "[warning] text" or
// "[error] text", one line each (a message with line feeds prints as it is), while it lives.
namespace runner {

class Terminal;

class TerminalLog {
public:
    explicit TerminalLog(Terminal& terminal);
    ~TerminalLog();
    TerminalLog(const TerminalLog&) = delete;
    TerminalLog& operator=(const TerminalLog&) = delete;

private:
    int hook_ = 0;
};

}  // namespace runner
