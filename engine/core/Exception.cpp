#include "engine/core/Exception.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/core/Demangle.h"

namespace engine {

Exception::Exception(std::string message) : message_(std::move(message)) {
    void* buf[48];
    int n = ::backtrace(buf, 48);
    // Skip this constructor's own frame.
    if (n > 1) frames_.assign(buf + 1, buf + n);
}

static std::string DemangleFrame(const char* symbol) {
    // backtrace_symbols gives "module(mangled+0x12) [0xaddr]".
    std::string s(symbol);
    auto open = s.find('(');
    auto plus = s.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
    std::string mangled = s.substr(open + 1, plus - open - 1);
    std::string name = Demangle(mangled.c_str());
    return name == mangled ? s : name;
}

const std::string& Exception::StackTrace() const {
    if (!symbolised_) {
        symbolised_ = true;
        std::ostringstream os;
        if (!frames_.empty()) {
            std::unique_ptr<char*, void (*)(void*)> syms(::backtrace_symbols(frames_.data(), static_cast<int>(frames_.size())), std::free);
            for (size_t i = 0; syms && i < frames_.size(); ++i) os << "  at " << DemangleFrame(syms.get()[i]) << "\n";
        }
        stack_ = os.str();
    }
    return stack_;
}

std::string DescribeException(const std::exception& e) { return e.what(); }

std::string StackOf(const std::exception& e) {
    if (auto* se = dynamic_cast<const ScriptException*>(&e)) return se->ScriptStack();
    if (auto* ee = dynamic_cast<const Exception*>(&e)) return ee->StackTrace();
    return {};
}

}  // namespace engine
