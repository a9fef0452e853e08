/*
 * Writes to standard output with a flush each time and remembers the last status line, so that a
 * log line can replace it and the status be drawn again below. Off a terminal status_ stays empty,
 * and message_ alone decides what is printed.
 */
#include "Terminal.h"

#include <unistd.h>

#include <cstdio>

namespace runner {

Terminal::Terminal() : tty_(::isatty(STDOUT_FILENO) == 1) {}

void Terminal::Write(const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
}

void Terminal::PrintLine(const std::string& line) {
    // The carriage return goes back to column one and the escape sequence erases to the end of the
    // line.
    if (tty_ && !status_.empty()) Write("\r\033[K" + line + "\n" + status_);
    else Write(line + "\n");
}

void Terminal::SetStatus(const std::string& line, const std::string& message) {
    if (!tty_) {
        // An empty message is remembered but not printed, so the same text after it prints again.
        if (message != message_ && !message.empty()) Write("[panel] " + message + "\n");
        message_ = message;
        return;
    }
    if (line == status_) return;
    status_ = line;
    Write("\r\033[K" + status_);
}

void Terminal::ClearStatus() {
    message_.clear();
    if (status_.empty()) return;
    status_.clear();
    if (tty_) Write("\r\033[K");
}

}  // namespace runner
