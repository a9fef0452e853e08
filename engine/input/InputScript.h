#pragma once
// Timed input read from text, one event a line: seconds since the start, then one of
//   press X Y [ID] | move X Y [ID] | release [ID] | scroll DY | key NAME down|up | axis NAME V
// NAME may hold spaces ("axis Mouse X 0.5"). Blank lines and lines starting with '#' are
// skipped. Times never go back. A bad line raises InputScriptError with its number.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace engine {

struct TimedInputEvent {
    double seconds = 0;
    InputEvent event;
};

class InputScriptError : public std::runtime_error {
public:
    InputScriptError(size_t line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    size_t line() const { return line_; }

private:
    size_t line_;
};

std::vector<TimedInputEvent> ParseInputScript(std::string_view text);

// Hands the events whose time has come to the input, in order.
class InputPlayback {
public:
    explicit InputPlayback(std::vector<TimedInputEvent> events) : events_(std::move(events)) {}
    void Feed(double now, Input& input);
    bool Done() const { return next_ == events_.size(); }
    // The time of the last event, 0 for none.
    double EndSeconds() const { return events_.empty() ? 0 : events_.back().seconds; }

private:
    std::vector<TimedInputEvent> events_;
    size_t next_ = 0;
};

}  // namespace engine
