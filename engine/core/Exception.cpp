/*
 * Records raw frame addresses when an exception is built and turns them into text on the first
 * StackTrace call, which caches it.
 */
#include "engine/core/Exception.h"

#include <execinfo.h>

#include "engine/core/NativeStack.h"

namespace engine {

Exception::Exception(std::string message) : message_(std::move(message)) {
    void* buf[48];
    int n = ::backtrace(buf, 48);
    // Skip this constructor's own frame.
    if (n > 1) frames_.assign(buf + 1, buf + n);
}

const std::string& Exception::StackTrace() const {
    if (!symbolised_) {
        symbolised_ = true;
        stack_ = DescribeNativeFrames(frames_);
    }
    return stack_;
}

std::string DescribeException(const std::exception& e) { return e.what(); }

std::string StackOf(const std::exception& e) {
    // Tested first because a ScriptException is also an Exception, and would otherwise give its
    // native stack.
    if (auto* se = dynamic_cast<const ScriptException*>(&e)) return se->ScriptStack();
    if (auto* ee = dynamic_cast<const Exception*>(&e)) return ee->StackTrace();
    return {};
}

}  // namespace engine
