// The catalogue manager's start-up tidy of the data folder.
#include <unistd.h>

#include <set>

#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "update/GFileManager.h"
#include "update/PendingUpdate.h"

namespace Rare {

// Works in two steps: first it finishes recorded renames, then it deletes leftovers. The order
// matters, since a staged file that a rename still needs would otherwise look like litter. An
// engine exception ends the tidy with a log line and does not reach the caller.
void GFileManager::TidyDataFolder() {
    namespace files = engine::files;
    const std::string folder = DOVoruruvod::Util::DataPath();
    if (!files::DirectoryExists(folder)) return;
    try {
        const std::string sidePath = Join(folder, PendingUpdate::FILENAME);
        PendingUpdate pending;
        if (files::FileExists(sidePath)) pending = PendingUpdate::Parse(files::ReadText(sidePath));
        if (!pending.moves.empty()) {
            // Every file of the new build is durable and the side record names the renames:
            // finishing them is the only way to a whole build.
            for (const auto& [from, to] : pending.moves)
                if (files::FileExists(Join(folder, from))) files::ReplaceWith(Join(folder, from), Join(folder, to));
            // The renames are synced before the record is deleted; the other way round, a crash
            // could lose both.
            files::SyncDirectory(folder);
            files::Delete(sidePath);
            engine::log::Info("GFileManager: finished the switch to the new build that the last launch began");
            pending = PendingUpdate{};
        }
        std::set<std::string> kept;
        // Arrived files stay for the update to resume from; after a finished switch this set is
        // empty.
        for (const auto& a : pending.arrived) kept.insert(a.file);
        const long self = static_cast<long>(::getpid());
        for (const std::string& name : files::ListFiles(folder)) {
            auto writer = files::InterruptedWriteProcess(name);
            // Temporary files of this process may still be being written, so only those of other
            // processes go. A staged file goes unless an arrival names it.
            const bool litter = (writer && *writer != self) || (PendingUpdate::IsStagedName(name) && !kept.count(name));
            if (!litter) continue;
            files::Delete(Join(folder, name));
            engine::log::Info("GFileManager: removed " + name + ", left by an interrupted write");
        }
    } catch (const engine::Exception& e) {
        engine::log::Error("GFileManager: cannot tidy the data folder " + folder + ": " + e.Message());
    }
}

}  // namespace Rare
