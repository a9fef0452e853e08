#pragma once
// A folder's bound types: script name and the registration that offers the type to an
// environment (usually Bind<T, Wrap>, see Bind.h). The registrar collects every folder's table
// and registers the entries in one fixed order.
#include <span>
#include <string_view>

namespace engine {

class ScriptEnv;

using BindingRegistration = void (*)(ScriptEnv& env, std::string_view fullName);

struct BindingEntry {
    std::string_view fullName;  // "EnterFrameTimer", "Rare.GFileManager"
    BindingRegistration registration;
};

// The entries of one folder, any order.
using BindingTable = std::span<const BindingEntry>;

}  // namespace engine
