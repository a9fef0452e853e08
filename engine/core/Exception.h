#pragma once
// The failure family. Each exception carries its message and the stack text of where it was
// raised; the binding layer turns both into the scripts' "native exception:" texts.
#include <exception>
#include <string>
#include <vector>

namespace engine {

class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    // Symbolised lazily: capturing the frames is cheap, naming them is not.
    const std::string& StackTrace() const;
    virtual const char* TypeName() const { return "Exception"; }

protected:
    // For failures that come with their own stack text (another runtime's trace).
    Exception(std::string message, std::string stackText)
        : message_(std::move(message)), stack_(std::move(stackText)), symbolised_(true) {}

private:
    std::string message_;
    std::vector<void*> frames_;
    mutable std::string stack_;
    mutable bool symbolised_ = false;
};

#define QM_DECLARE_EXCEPTION(Name, Base, Default)                                   \
    class Name : public Base {                                                      \
    public:                                                                         \
        explicit Name(std::string message = Default) : Base(std::move(message)) {} \
        const char* TypeName() const override { return #Name; }                     \
    };

QM_DECLARE_EXCEPTION(NullReferenceException, Exception, "Object reference not set to an instance of an object.")
QM_DECLARE_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
QM_DECLARE_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.")
QM_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
QM_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "Specified argument was out of the range of valid values.")
QM_DECLARE_EXCEPTION(IOException, Exception, "I/O error occurred.")
QM_DECLARE_EXCEPTION(FileNotFoundException, IOException, "Unable to find the specified file.")
QM_DECLARE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
QM_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.")
QM_DECLARE_EXCEPTION(InvalidOperationException, Exception, "Operation is not valid due to the current state of the object.")
QM_DECLARE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
QM_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")
QM_DECLARE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
QM_DECLARE_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.")

// A script error that reached native code: the script's message and its stack.
class ScriptException : public Exception {
public:
    ScriptException(std::string message, std::string scriptStack)
        : Exception(std::move(message)), scriptStack_(std::move(scriptStack)) {}
    const std::string& ScriptStack() const { return scriptStack_; }
    const char* TypeName() const override { return "ScriptException"; }

private:
    std::string scriptStack_;
};

// Message and stack text of any exception, engine or standard.
std::string DescribeException(const std::exception& e);
std::string StackOf(const std::exception& e);

}  // namespace engine
