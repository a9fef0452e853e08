// The catalogue manager on the tick list.
#include "kernel/tick/TickRunner.h"
#include "update/GFileManager.h"

namespace Rare {

void GFileManager::RegisterTicker() {
    // AddTicker keeps one entry per ticker, so loading again never ticks the manager twice.
    TickRunner::GetInstance()->AddTicker(std::static_pointer_cast<GFileManager>(shared_from_this()), -1);
}

}  // namespace Rare
