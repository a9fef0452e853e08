// The catalogue manager on the tick list.
#include "update/GFileManager.h"

namespace Rare {

void GFileManager::RegisterTicker() {}

}  // namespace Rare
