#pragma once
// Offers every bound type to a script environment. Each folder lists its bound types in its
// own table (<Folder>Bindings.cpp); Register collects the tables and registers each entry, as a
// lazy loader, at its place in the one order of BindingOrder.cpp, so no record is built before
// a script touches its type. Register runs once while an environment is created; it also
// registers the data-asset types (kernel/DataAssetRegistration.h).
//
// A table entry the order does not list, or a name two entries claim, is a fault: it is logged
// as an error, and a debug build then registers nothing, so the environment starts without
// types. Other builds register the rest; a name claimed twice goes to its first claim.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/BindingTable.h"

namespace StaticBindings {

// One folder's table, named for the fault texts.
struct FolderBindings {
    std::string_view folder;
    engine::BindingTable entries;
};

class AutoStaticCodeRegister {
public:
    static void Register(engine::ScriptEnv& env);

    // Every folder's table.
    static std::vector<FolderBindings> Tables();
    // The engine's types, then the own ones.
    static std::vector<std::string_view> Order();
    // One text per fault between tables and order; empty when they agree.
    static std::vector<std::string> Faults(std::span<const FolderBindings> tables,
                                           std::span<const std::string_view> order);
    // Register over the given tables and order.
    static void RegisterTables(engine::ScriptEnv& env, std::span<const FolderBindings> tables,
                               std::span<const std::string_view> order);
};

}  // namespace StaticBindings
