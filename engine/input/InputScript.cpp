/*
 * Parses a text script into timed input events and later replays them into an Input.
 * ParseInputScript splits off one line at a time, checks its time and passes the words to
 * ParseEvent, which builds the event or throws with the line number. The first bad line ends the
 * parse, so no partial list is returned. InputPlayback then walks the list once, relying on the
 * time order the parser enforces.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// The words are views into the caller's text, so they are usable only while that text lives. Runs
// of blanks yield no empty words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be consumed, so "1.5x" fails, as does a leading plus sign. The finite check
// is needed because from_chars accepts "inf" and "nan".
std::optional<double> Number(std::string_view w) {
    double v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> PointerId(std::string_view w) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size() || v < 0) return std::nullopt;
    return v;
}

// The words between the command and the last word, joined by single spaces.
std::string MiddleName(const std::vector<std::string_view>& w) {
    std::string name;
    // Runs of blanks inside a name have already been lost in Words, so a name with two spaces in a
    // row comes out with one.
    for (size_t i = 2; i + 1 < w.size(); ++i) {
        if (!name.empty()) name += ' ';
        name += w[i];
    }
    return name;
}

// Needs at least two words, which ParseInputScript checks first. For "2 axis Mouse X 0.5" there
// are five words and args is 3; the value is word 4 and words 2 and 3 form the name "Mouse X".
InputEvent ParseEvent(const std::vector<std::string_view>& w, size_t line) {
    auto fail = [line](const std::string& why) { return InputScriptError(line, why); };
    const std::string_view cmd = w[1];
    const size_t args = w.size() - 2;
    auto number = [&](size_t i, const char* what) {
        auto v = Number(w[i]);
        if (!v) throw fail(std::string("bad ") + what + " '" + std::string(w[i]) + "'");
        return static_cast<float>(*v);
    };
    auto pointer = [&](size_t i) {
        // An omitted id means pointer 0, which Input also treats as the mouse.
        if (i >= w.size()) return 0;
        auto id = PointerId(w[i]);
        if (!id) throw fail("bad pointer id '" + std::string(w[i]) + "'");
        return *id;
    };
    InputEvent e;
    if (cmd == "press" || cmd == "move") {
        if (args != 2 && args != 3) throw fail(std::string(cmd) + " takes X Y [ID]");
        e.kind = cmd == "press" ? InputEvent::Kind::Press : InputEvent::Kind::Move;
        e.position = {number(2, "x"), number(3, "y")};
        e.pointerId = pointer(4);
    } else if (cmd == "release") {
        if (args > 1) throw fail("release takes [ID]");
        e.kind = InputEvent::Kind::Release;
        e.pointerId = pointer(2);
    } else if (cmd == "scroll") {
        if (args != 1) throw fail("scroll takes DY");
        e.kind = InputEvent::Kind::Scroll;
        e.value = number(2, "scroll amount");
    } else if (cmd == "key") {
        // Requiring two arguments keeps "key down" from passing with an empty name; "key down
        // down" presses a key called "down".
        if (args < 2 || (w.back() != "down" && w.back() != "up")) throw fail("key takes NAME down|up");
        e.kind = w.back() == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.name = MiddleName(w);
    } else if (cmd == "axis") {
        if (args < 2) throw fail("axis takes NAME V");
        e.kind = InputEvent::Kind::Axis;
        e.value = number(w.size() - 1, "axis value");
        e.name = MiddleName(w);
    } else {
        throw fail("unknown command '" + std::string(cmd) + "'");
    }
    return e;
}

}  // namespace

std::vector<TimedInputEvent> ParseInputScript(std::string_view text) {
    std::vector<TimedInputEvent> events;
    size_t lineNo = 0;
    double last = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so reported numbers match the text.
        ++lineNo;
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Accepts CRLF text; otherwise the carriage return would stick to the last word and spoil
        // a number or "down".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto w = Words(line);
        if (w.empty() || w[0].front() == '#') continue;
        auto seconds = Number(w[0]);
        if (!seconds || *seconds < 0) throw InputScriptError(lineNo, "bad time '" + std::string(w[0]) + "'");
        // Equal times are allowed, and such events keep their order in the text.
        if (*seconds < last) throw InputScriptError(lineNo, "time goes back");
        if (w.size() < 2) throw InputScriptError(lineNo, "no command after the time");
        last = *seconds;
        events.push_back({*seconds, ParseEvent(w, lineNo)});
    }
    return events;
}

// With events at 0.1, 0.2 and 0.5, a now of 0.2 injects the first two. Injection only queues them,
// so Feed has to run before BeginFrame for them to count in that frame. An earlier now repeats
// nothing, because next_ only advances.
void InputPlayback::Feed(double now, Input& input) {
    while (next_ < events_.size() && events_[next_].seconds <= now) input.Inject(events_[next_++].event);
}

}  // namespace engine
