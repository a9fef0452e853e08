/*
 * Gathers the folders' binding tables and registers their entries with a script environment in one
 * fixed order. Register fetches the tables and the order and hands both to RegisterTables, which
 * first has Faults compare them. Tables and order meet only through the full type name, which must
 * match exactly.
 */
#include "kernel/AutoStaticCodeRegister.h"

#include <unordered_map>
#include <unordered_set>

#include "common/CommonBindings.h"
#include "engine/bindings/EngineBindings.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "hud/HudBindings.h"
#include "kernel/BindingOrder.h"
#include "kernel/DataAssetRegistration.h"
#include "kernel/KernelBindings.h"
#include "motion/MotionBindings.h"
#include "net/NetBindings.h"
#include "platform/PlatformBindings.h"
#include "resources/ResourcesBindings.h"
#include "ui/screen/UIScreenBindings.h"
#include "update/UpdateBindings.h"

namespace StaticBindings {

// Each table is called by name: a table that nothing calls would not be linked from its
// folder's static library.
std::vector<FolderBindings> AutoStaticCodeRegister::Tables() {
    // The folder string serves only as a label in fault texts. The sequence of the tables decides
    // which one holds the first claim on a name.
    return {
        {"engine", EngineBindings()},
        {"kernel", KernelBindings()},
        {"common", CommonBindings()},
        {"resources", ResourcesBindings()},
        {"ui/screen", UIScreenBindings()},
        {"update", UpdateBindings()},
        {"net", NetBindings()},
        {"platform", PlatformBindings()},
        {"hud", HudBindings()},
        {"motion", MotionBindings()},
    };
}

std::vector<std::string_view> AutoStaticCodeRegister::Order() {
    // Works on a copy, because EngineTypeOrder returns a shared constant list that must not grow.
    std::vector<std::string_view> order = EngineTypeOrder();
    order.insert(order.end(), OwnTypeOrder().begin(), OwnTypeOrder().end());
    return order;
}

// Checks in one direction only: a listed name that no table binds is not a fault.
std::vector<std::string> AutoStaticCodeRegister::Faults(std::span<const FolderBindings> tables,
                                                        std::span<const std::string_view> order) {
    const std::unordered_set<std::string_view> listed(order.begin(), order.end());
    std::unordered_map<std::string_view, std::string_view> claimedBy;
    std::vector<std::string> faults;
    for (const FolderBindings& table : tables) {
        for (const engine::BindingEntry& entry : table.entries) {
            const std::string name(entry.fullName);
            // try_emplace keeps the first claim. If the net and hud tables both bind one name, net
            // comes first in Tables, so the text reads "bound in both the net and the hud table".
            // A repeated name is reported as a repeat only; its missing place was already reported
            // at the first claim.
            auto [first, fresh] = claimedBy.try_emplace(entry.fullName, table.folder);
            if (!fresh && first->second == table.folder)
                faults.push_back(name + " is bound twice in the " + std::string(table.folder) + " table");
            else if (!fresh)
                faults.push_back(name + " is bound in both the " + std::string(first->second) + " and the " +
                                 std::string(table.folder) + " table");
            else if (!listed.contains(entry.fullName))
                faults.push_back(name + " is bound in the " + std::string(table.folder) +
                                 " table but has no place in the binding order");
        }
    }
    return faults;
}

void AutoStaticCodeRegister::RegisterTables(engine::ScriptEnv& env, std::span<const FolderBindings> tables,
                                            std::span<const std::string_view> order) {
    if (auto faults = Faults(tables, order); !faults.empty()) {
        std::string text = "binding tables disagree with the binding order:";
        for (const std::string& fault : faults) text += "\n  " + fault;
#ifndef NDEBUG
        // Thrown before the first registration, so nothing is left half registered.
        throw engine::InvalidOperationException(text);
#else
        engine::log::Error(text);
#endif
    }
    std::unordered_map<std::string_view, engine::BindingRegistration> byName;
    // Keeps the first claim on a name, in line with what Faults reports.
    for (const FolderBindings& table : tables)
        for (const engine::BindingEntry& entry : table.entries) byName.try_emplace(entry.fullName, entry.registration);
    // Walking the order and not the tables is what fixes the sequence. An entry whose name is not
    // listed is never reached here.
    for (std::string_view name : order)
        if (auto it = byName.find(name); it != byName.end()) it->second(env, name);
}

void AutoStaticCodeRegister::Register(engine::ScriptEnv& env) {
    // Runs ahead of the bound types and does not depend on the tables or the order.
    RegisterDataAssetTypes();
    const auto tables = Tables();
    const auto order = Order();
    RegisterTables(env, tables, order);
}

}  // namespace StaticBindings
