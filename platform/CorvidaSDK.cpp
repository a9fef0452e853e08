/*
 * Carries log entries to a script callback and offers a few local services beside that. Each Init
 * adds a log hook whose id is kept in hooks_. The hook filters by thread, LogTypeOf turns the
 * entry into a number, and ExceptionCallback delivers it unless no callback is set or one is
 * already running. Clear and the destructor take the hooks away again. WriteFile is separate and
 * checks its target path before writing.
 */
#include "platform/CorvidaSDK.h"

#include <filesystem>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "kernel/state/KernelState.h"

int32_t CorvidaSDK::LogTypeOf(const engine::LogEntry& entry) {
    // An attached exception outranks the level: an Error entry gives 4 with an exception and 0
    // without one.
    if (entry.exception) return kLogException;
    switch (entry.level) {
        case engine::LogLevel::Error: return kLogError;
        case engine::LogLevel::Warning: return kLogWarning;
        case engine::LogLevel::Info: return kLogInformation;
    }
    // Reached only by a level value outside the three cases, which counts as information.
    return kLogInformation;
}

// The hooks capture this, so they must be removed before the object goes away.
CorvidaSDK::~CorvidaSDK() { ReleaseSubscriptions(); }

void CorvidaSDK::Init() {
    const std::thread::id frameThread = std::this_thread::get_id();
    // Calling Init twice adds two hooks, so each message then reaches the callback twice until
    // Clear removes one.
    hooks_.push_back(engine::log::AddHook([this, frameThread](const engine::LogEntry& entry) {
        if (std::this_thread::get_id() != frameThread) return;
        ExceptionCallback(entry.message, entry.stack, LogTypeOf(entry));
    }));
}

void CorvidaSDK::Clear() {
    if (hooks_.empty()) return;
    const int id = hooks_.back();
    hooks_.pop_back();
    engine::log::RemoveHook(id);
}

void CorvidaSDK::ReleaseSubscriptions() {
    while (!hooks_.empty()) Clear();
}

void CorvidaSDK::ExceptionCallback(const std::string& condition, const std::string& trace, int32_t type) {
    // A callback that logs would otherwise call itself again through the hook without end.
    if (!exceptionBack || forwarding_) return;
    forwarding_ = true;
    // Keeps the callback alive if it replaces itself while it runs.
    const std::shared_ptr<const ExceptionBack> back = exceptionBack;
    try {
        (*back)(condition, trace, type);
    } catch (const std::exception& e) {
        // Logged while still forwarding, so the failure does not come back into the callback.
        engine::log::Exception(e, "log forwarding");
    }
    forwarding_ = false;
}

void CorvidaSDK::SetExceptionBack(ExceptionBack back) {
    // An empty delegate becomes a null pointer, so ExceptionCallback needs only one test to see
    // that forwarding is off.
    exceptionBack = back ? std::make_shared<const ExceptionBack>(std::move(back)) : nullptr;
}

void CorvidaSDK::ShowDebugBtn() {
    if (corvidaSdkCallBack) corvidaSdkCallBack(1, std::string());
}

std::string CorvidaSDK::GetResVersion() {
    // With online version 5, streaming 3 and persistent 4 the text is "线上5包体3包外4".
    return "线上" + KernelState::onlineBuildVersion + "包体" + KernelState::streamingBuildVersion + "包外" +
           KernelState::persistentBuildVersion;
}

bool CorvidaSDK::IsDebug() { return KernelState::isDebugEnvironment; }

void CorvidaSDK::WriteFile(const std::string& path, const std::string& fileName, const std::string& filecontent) {
    namespace fs = std::filesystem;
    const std::string& dataPath = engine::App().dataPath;
    const std::string target = dataPath + path + fileName + ".txt";
    fs::path root = fs::path(dataPath).lexically_normal();
    // A data path ending in a slash normalises to a path with an empty last part; dropping it lets
    // the comparison below work on the folder itself.
    if (!root.has_filename()) root = root.parent_path();
    const fs::path rel = fs::path(target).lexically_normal().lexically_relative(root);
    // The test compares path text and does not resolve links. With data folder /d/app, the target
    // /d/app/logs/a.txt gives logs/a.txt and passes, while /d/appx.txt gives ../appx.txt and is
    // refused. That second case arises when neither dataPath nor path supplies the slash between
    // them.
    const bool inside = target.find('\0') == std::string::npos && !rel.empty() && rel != "." && *rel.begin() != "..";
    if (!inside) throw engine::IOException("Access to the path \"" + target + "\" is denied: it lies outside the data folder");
    engine::files::WriteText(target, filecontent);
}
